#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/display.h"

namespace engine {
class Canvas;
class GameObject;
class Graphic;
}  // namespace engine

namespace screen_audit {

// One graphic a frame shows, where the player sees it.
struct Element {
    engine::GameObject* object = nullptr;
    const engine::Graphic* graphic = nullptr;
    const engine::Canvas* canvas = nullptr;
    int drawOrder = 0;  // back to front over all canvases
    engine::ScreenRect rect;  // screen pixels, y up
    std::optional<engine::ScreenRect> clip;
    float alpha = 1;  // the graphic's own alpha times its canvas groups'
    // The object whose click a tap here reaches; none when the graphic does
    // not take taps or nothing above it handles them.
    engine::GameObject* tapTarget = nullptr;
    bool takesTaps = false;  // a raycast target that stops the pointer
    bool isText = false;
    bool inHud = false;
    // On a canvas of the world: the map, which scrolls under the HUD by design.
    bool scrolls = false;
    // Part of what the screen brings into view for the player (the map's
    // current level button, its callout): kept clear of the HUD even on
    // content that scrolls.
    bool inFocus = false;
    // The popup, overlay or screen part it belongs to: the object under its
    // root canvas (or under the canvas's safe area) that holds it.
    engine::GameObject* owner = nullptr;
    std::string path;  // names from the canvas down, for the report
};

// Every shown graphic of every root canvas, in drawing order. The HUD is
// the objects with these names and what lies under them.
std::vector<Element> TakeCensus(const std::vector<std::string>& hudNames,
                                const std::vector<const engine::GameObject*>& focus);

// Whether the rectangle covers (nearly) the whole screen: a dimmer or blocker.
bool CoversScreen(const engine::ScreenRect& rect);

}  // namespace screen_audit
