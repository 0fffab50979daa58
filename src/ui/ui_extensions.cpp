/*
 * Shared helpers for scroll views, sibling order, meters, countdown texts and layout refreshes.
 * They hold no state and act directly on the objects passed in, or on all root canvases in the
 * case of ForceUpdateCanvases.
 */
#include "ui/ui_extensions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "frame/helper.h"
#include "ui/ui_text_fitter.h"

namespace {

// The bounds of a rectangle's four world corners in the view's local space.
engine::Rect BoundsInView(const engine::RectTransform& view, const engine::RectTransform& rect) {
    // Starts inside out so that the first corner replaces both limits. The upper one needs
    // lowest(), because min() for a float is the smallest positive value.
    engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const engine::Vec3& corner : rect.GetWorldCorners()) {
        const engine::Vec3 local = view.transform()->InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return engine::Rect::MinMax(low, high);
}

}  // namespace

void UIExtensions::ScrollToCenter(engine::ScrollRect* scrollRect, engine::RectTransform* target, engine::Axis axis) {
    if (scrollRect == nullptr || target == nullptr) return;
    engine::RectTransform* view = scrollRect->viewRect();
    if (view == nullptr) return;
    view->SyncAncestry();
    target->SyncAncestry();
    const engine::Rect viewRect = view->rect();
    const engine::Rect targetBounds = BoundsInView(*view, *target);
    const engine::RectTransform* content = scrollRect->content();
    // Missing content yields an empty rectangle, which the check on room below then turns away.
    const engine::Rect contentBounds = content != nullptr ? BoundsInView(*view, *content) : engine::Rect{};
    const float room = engine::Along(contentBounds.size(), axis) - engine::Along(viewRect.size(), axis);
    // Content that fits (or nothing at all) has nowhere to scroll to.
    if (room <= 0) return;
    // Content 1000 high in a view of 400 has 600 of room. A target 150 below the view's centre
    // gives an offset of 150, a quarter of the room, so a position of 1 (the top) becomes 0.75.
    const float offset = engine::Along(viewRect.center(), axis) - engine::Along(targetBounds.center(), axis);
    const bool vertical = axis == engine::Axis::Vertical;
    const float current = vertical ? scrollRect->verticalNormalizedPosition() : scrollRect->horizontalNormalizedPosition();
    // Near either end the clamp wins, and the target ends up as close to the centre as the content
    // allows.
    const float next = std::clamp(current - offset / room, 0.0f, 1.0f);
    if (vertical) {
        scrollRect->SetVerticalNormalizedPosition(next);
    } else {
        scrollRect->SetHorizontalNormalizedPosition(next);
    }
}

void UIExtensions::SetAfterSibling(engine::Transform* transform, const engine::Transform* siblingTransform) {
    if (transform == nullptr || siblingTransform == nullptr) return;
    int index = siblingTransform->GetSiblingIndex();
    // Taking this object out first shifts the later siblings down by one.
    if (transform->parent() == siblingTransform->parent() && transform->GetSiblingIndex() < index) --index;
    // In the order A, B, C, moving A after C lowers the index from 2 to 1 and places A at 2;
    // moving C after A needs no shift and places C at 1.
    transform->SetSiblingIndex(index + 1);
}

void UIExtensions::SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) image->SetAlpha(alpha);
}

float UIExtensions::MeterFill(int count, int min, int max) {
    // An empty or reversed range would divide by zero or run backwards, so the meter is simply
    // full from max upwards and empty below it.
    if (max <= min) return count >= max ? 1.0f : 0.0f;
    // The casts keep the fraction: a count of 7 between 5 and 9 gives 0.5, where integer division
    // would give 0.
    const float fraction = static_cast<float>(count - min) / static_cast<float>(max - min);
    return std::clamp(fraction, 0.0f, 1.0f);
}

void UIExtensions::SetMeter(engine::RectTransform* fill, float fraction) {
    // The fill's right edge follows the anchor: 0.5 puts it at half the parent's width. The
    // fraction is not clamped here; MeterFill already returns 0 to 1.
    if (fill != nullptr) fill->SetAnchorMax({fraction, 1});
}

// Inactive children survive as well as keep, so hidden samples are left in place. Callers run this
// before adding new rows, which would otherwise be removed too once active.
void UIExtensions::DestroyActiveChildren(engine::Transform* parent, const engine::GameObject* keep) {
    if (parent == nullptr) return;
    for (engine::Transform* child : parent->children()) {
        engine::GameObject* object = child->gameObject();
        if (object != keep && object->activeSelf() && !object->destroyRequested()) engine::Object::Destroy(object);
    }
}

std::string UIExtensions::CountdownText(int secondsRemaining) {
    return Helper::GetFormattedTimeRemaining(secondsRemaining, "Finished", true);
}

void UIExtensions::ForceUpdateCanvases() {
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        // The placement comes first so that the rebuild lays out against the canvas's current
        // rectangle.
        canvas->UpdatePlacement();
        if (engine::RectTransform* rect = canvas->rectTransform()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        }
    }
}

void UIExtensions::FitTextToWidth(engine::Text* text, float size) {
    // The text is dereferenced here, so it must not be null.
    UITextFitter::Fit(*text, size);
}
