#pragma once

#include "engine/core/vector.h"

namespace engine {

// One pointer event as the UI delivers it; positions in screen pixels.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the last event
};

// Components that take pointer presses implement this. Down and up reach
// every handler on the object pressed, whether or not it is interactable;
// click follows an up over the same object when no drag took the pointer.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

// Components that follow a dragging pointer (scroll views) implement this.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace engine
