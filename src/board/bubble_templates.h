#pragma once

#include <string>
#include <string_view>
#include <vector>

// The object templates of the board. Each template is one object with a
// sprite at its root, named after that sprite; the colour templates also
// carry a bubbleComponent of their colour. Two are built differently: the
// empty container of layered bubbles (a bubbleComponent and a sprite that
// draws nothing) and the butterfly (its picture and wing beat on a child).
class BubbleTemplates {
  public:
    BubbleTemplates() = delete;

    static constexpr std::string_view container = "bubble_container";

    // Registers the templates unless they are registered already (a run
    // reset drops every template).
    static void RegisterAll();

    // Template names by kind (50 entries, empty where a kind has none) for
    // the light and the space bubble set.
    static std::vector<std::string> LightSheets();
    static std::vector<std::string> SpaceSheets();
};
