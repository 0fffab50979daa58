/*
 * Moves a content rectangle inside a view, directly during a drag or from a normalised position,
 * and frame by frame in LateUpdate while it glides. Bounds are measured in the view's own space.
 * Dragging and gliding both ask ClampOffset for a correction, then go through MoveContentTo, which
 * leaves locked axes alone. While a drag lasts, LateUpdate measures the content's speed, and the
 * glide starts from that speed once OnEndDrag clears the flag. OnBeginDrag has to come first,
 * since OnDrag works from the start points it stores.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

// Below this speed (canvas units per second) a gliding content stops.
constexpr float kStopSpeed = 1;
// How fast the measured drag speed follows the pointer.
constexpr float kVelocitySmoothing = 10;
// Gaps this small count as none; otherwise rounding would keep ClampOffset non-zero and LateUpdate
// nudging content that is already at rest.
constexpr float kClampTolerance = 0.001f;
constexpr float kMoveTolerance = 0.01f;

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

}  // namespace

// Gives the speed measurement a real starting point, so a drag in the first frame doesn't read the
// content's distance from the origin as movement.
void ScrollRect::Awake() { previousContent_ = content_ ? content_.Get()->anchoredPosition() : Vec2{}; }

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = HandleOf(viewport);
    // The mask is added only when the viewport has none, so setting the same viewport twice
    // doesn't stack them.
    if (viewport != nullptr && viewport->GetComponent<RectMask>() == nullptr) {
        viewport->gameObject()->AddComponent<RectMask>();
    }
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport_.Get()) return view;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBoundsInView() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = viewRect();
    if (content == nullptr || view == nullptr) return {};
    // Inverted start values, so the first corner replaces both. Taking the extremes of the corners
    // keeps the box right when content and view differ in scale or rotation.
    Vec2 low{1e30f, 1e30f};
    Vec2 high{-1e30f, -1e30f};
    for (const Vec3& corner : content->GetWorldCorners()) {
        const Vec2 local = view->transform()->InverseTransformPoint(corner).xy();
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return Rect::MinMax(low, high);
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
    const RectTransform* view = viewRect();
    if (view == nullptr || content_.Get() == nullptr) return {};
    const Rect viewBounds = view->rect();
    Rect bounds = ContentBoundsInView();
    const Vec2 pivot = content_.Get()->pivot();
    Vec2 offset;
    for (const Axis axis : kAxes) {
        if (!Moves(axis)) continue;
        float low = Along(bounds.min(), axis) + Along(delta, axis);
        float high = Along(bounds.max(), axis) + Along(delta, axis);
        // Content smaller than the view stays where its pivot puts it.
        const float excess = Along(viewBounds.size(), axis) - (high - low);
        // Pads the span to the view's size, shared out by the pivot. Content 60 high in a view of
        // 100 leaves 40: pivot y 1 puts it all below and pins the content to the top, 0.5 puts 20
        // on each side and centres it.
        if (excess > 0) {
            low -= excess * Along(pivot, axis);
            high += excess * (1 - Along(pivot, axis));
        }
        // A negative low gap or a positive high gap is empty space inside the view. With a view of
        // 0 to 100 and content moved to 20 to 220, the low gap is -20, and that is the correction.
        const float lowGap = Along(viewBounds.min(), axis) - low;
        const float highGap = Along(viewBounds.max(), axis) - high;
        if (axis == Axis::Horizontal) {
            if (lowGap < -kClampTolerance) SetAlong(offset, axis, lowGap);
            else if (highGap > kClampTolerance) SetAlong(offset, axis, highGap);
        } else {
            if (highGap > kClampTolerance) SetAlong(offset, axis, highGap);
            else if (lowGap < -kClampTolerance) SetAlong(offset, axis, lowGap);
        }
    }
    return offset;
}

float ScrollRect::NormalizedPosition(Axis axis) const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return 0;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBoundsInView();
    const float hidden = Along(bounds.size(), axis) - Along(viewBounds.size(), axis);
    const float viewMin = Along(viewBounds.min(), axis);
    const float contentMin = Along(bounds.min(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0) return viewMin > contentMin ? 1 : 0;
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.x);
    SetNormalizedPosition(Axis::Vertical, position.y);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    RectTransform* content = content_.Get();
    const RectTransform* view = viewRect();
    if (content == nullptr || view == nullptr) return;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBoundsInView();
    const float hidden = std::max(0.0f, Along(bounds.size(), axis) - Along(viewBounds.size(), axis));
    // With the view starting at 0 and 100 units hidden, a value of 0.25 puts the content's low
    // edge at -25. The value isn't limited to 0..1 here; on an axis that moves, LateUpdate pulls
    // an overshoot back.
    const float targetMin = Along(viewBounds.min(), axis) - value * hidden;
    Vec2 position = content->anchoredPosition();
    const float moved = Along(position, axis) + targetMin - Along(bounds.min(), axis);
    if (std::fabs(moved - Along(position, axis)) > kMoveTolerance) {
        SetAlong(position, axis, moved);
        content->SetAnchoredPosition(position);
    }
    // Stops the glide on this axis even if the content was already in place, so it can't drift off
    // the position just set.
    SetAlong(velocity_, axis, 0);
}

Vec2 ScrollRect::ViewPoint(Vec2 screen) const {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const RectTransform* view = viewRect();
    if (canvas == nullptr || view == nullptr) return screen;
    return view->transform()->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
}

void ScrollRect::MoveContentTo(Vec2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    Vec2 next = content->anchoredPosition();
    for (const Axis axis : kAxes) {
        if (Moves(axis)) SetAlong(next, axis, Along(position, axis));
    }
    if (next != content->anchoredPosition()) content->SetAnchoredPosition(next);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (content_.Get() == nullptr) return;
    dragging_ = true;
    velocity_ = {};
    // From where the press began, so the content stays under the finger.
    dragStartPointer_ = ViewPoint(event.pressPosition);
    dragStartContent_ = content_.Get()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr) return;
    // Worked out from the start of the drag rather than the last event, so errors don't add up,
    // and a pointer that went past an end picks the content up again at the same spot.
    Vec2 position = dragStartContent_ + (ViewPoint(event.position) - dragStartPointer_);
    // ClampOffset measures the content where it stands now, so it needs the step from there, not
    // the target itself.
    position += ClampOffset(position - content->anchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    const float dt = Time::unscaledDeltaTime();
    // The measured speed below divides by dt, so a frame without time has to stop here.
    if (content == nullptr || dt <= 0) return;
    if (!dragging_ && (ClampOffset({}) != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (const Axis axis : kAxes) {
            // The rate is the share of speed left after one second: at 0.135, 1000 drops to 135,
            // then to about 18. Raising it to dt makes the slowdown the same at any frame rate.
            float speed = inertia_ ? Along(velocity_, axis) * std::pow(decelerationRate_, dt) : 0;
            if (std::fabs(speed) < kStopSpeed) speed = 0;
            SetAlong(velocity_, axis, speed);
            SetAlong(position, axis, Along(position, axis) + speed * dt);
        }
        const Vec2 offset = ClampOffset(position - content->anchoredPosition());
        for (const Axis axis : kAxes) {
            // An axis that had to be corrected has reached its end and loses its speed; the other
            // one glides on.
            if (Along(offset, axis) != 0) SetAlong(velocity_, axis, 0);
        }
        MoveContentTo(position + offset);
    }
    if (dragging_ && inertia_) {
        const Vec2 measured = (content->anchoredPosition() - previousContent_) / dt;
        // Blends towards the newest speed, by 0.2 for a frame of 0.02 seconds and fully from 0.1
        // seconds up. Holding the pointer still before release lets the speed fade, so the content
        // doesn't shoot off.
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * kVelocitySmoothing));
    }
    previousContent_ = content->anchoredPosition();
}

}  // namespace engine
