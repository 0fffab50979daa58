#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The one pointer router of the UI. Raycasts find the graphics under a
// screen point that take pointers (raycast targets on active objects, not
// under a canvas group that lets pointers through, inside the rect masks
// above them), topmost first. A press goes to the nearest object, from the
// topmost graphic upwards, that has a pointer handler; a drag to the nearest
// that has a drag handler. Once the pointer moves past the drag threshold a
// drag handler takes it, and the pressed object gets its up without a click.
class EventSystem {
public:
    // Pixels a press may move before it becomes a drag.
    static constexpr float kDragThreshold = 10;

    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    // Whether a graphic of this canvas (null: of any canvas) is under the point.
    static bool IsPointerOverUI(const Canvas* canvas, Vec2 screen);

    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);

    // The object that took the current press, or null.
    static GameObject* pressedObject();
    static bool dragging();

    // Forgets the press in progress.
    static void Reset();
};

}  // namespace engine
