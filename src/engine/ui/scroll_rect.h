#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scroll view: its content (a child of the viewport) moves inside the
// viewport on the axes allowed, by dragging or by setting the normalised
// position, and is kept from leaving it. The viewport clips what it shows.
// After a drag the content glides on and slows down.
class ScrollRect final : public Component, public DragHandler {
public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = HandleOf(content); }
    // Without a viewport the scroll view's own rectangle is the view.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition() const { return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)}; }
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Horizontal, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Vertical, value); }

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // The view's rectangle and the content's bounds, both in the view's space.
    RectTransform* viewRect() const;
    Rect ContentBoundsInView() const;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float value);
    // What moving the content by `delta` would need to stay in the view.
    Vec2 ClampOffset(Vec2 delta) const;
    bool Moves(Axis axis) const { return axis == Axis::Horizontal ? horizontal_ : vertical_; }
    Vec2 ViewPoint(Vec2 screen) const;
    void MoveContentTo(Vec2 position);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 previousContent_;
};

}  // namespace engine
