#pragma once

#include <optional>
#include <span>
#include <string_view>

// The play scene's backgrounds: one template per band of levels and one
// each for the daily puzzle and the champions league. Each template is a
// full-screen sprite behind the board, named by its template, drawn from
// assets/sprites/<sprite>.svg; the light ones go with the light bubble set.
class LevelBackgrounds {
  public:
    LevelBackgrounds() = delete;

    struct Background {
        std::string_view templateName;
        std::string_view sprite;
        bool light;
    };

    // Every background, each once.
    static std::span<const Background> All();

    // Registers the templates unless they are registered already (a run
    // reset drops every template).
    static void RegisterAll();

    // The template of a level by the first rule that applies: the special
    // levels, then the first two bands, the forced light background, no
    // level number, then the bands from the highest down.
    static std::string_view ForLevel(bool dailyPuzzle, bool championsLeague, std::optional<int> level,
                                     bool forcedLightBackground);

    // Drawn behind everything else on the board's layer.
    static constexpr int kSortingOrder = -1000;
};
