#pragma once

#include <functional>
#include <optional>

#include "engine/core/vector.h"
#include "engine/device/display.h"

namespace engine {

class Canvas;
class GameObject;

// What the objects above a UI object impose on it.
struct UIWalkState {
    float alpha = 1;              // product of the canvas groups' alphas
    bool blocksRaycasts = true;   // false when a canvas group lets pointers through
    std::optional<ScreenRect> clip;  // the rect masks' screen area
};

// Visits the canvas's object and every active object below it, parents
// before children, siblings in order: the order in which they draw.
void WalkCanvas(const Canvas& canvas, const std::function<void(GameObject&, const UIWalkState&)>& visit);

// Whether a screen point lies in a clip (no clip: everywhere).
bool InsideClip(const std::optional<ScreenRect>& clip, Vec2 point);

}  // namespace engine
