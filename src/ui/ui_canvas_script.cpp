/*
 * Holds the safe area's vertical insets to two target margins. Awake and SetSafeMargin jump
 * straight to the target, while HideEverythingFromSafeMargins only sets targets and lets Update
 * ease there frame by frame. The top inset is stored negated, so a margin of 100 is +100 at the
 * bottom and -100 at the top.
 */
#include "ui/ui_canvas_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "frame/helper.h"

void UICanvasScript::Awake() {
    const float d = Helper::GetSafeMarginHeightInPixels();
    yOffset = d;
    targetBottomSafeMargin = d;
    targetTopSafeMargin = d;
    SetInsets(d, -d);
}

void UICanvasScript::SetSafeMargin(float safeMargin) {
    // The device margin is the lower limit; a smaller request is raised to it.
    const float margin = std::max(Helper::GetSafeMarginHeightInPixels(), safeMargin);
    targetBottomSafeMargin = margin;
    targetTopSafeMargin = margin;
    SetInsets(margin, -margin);
}

void UICanvasScript::HideEverythingFromSafeMargins() {
    targetBottomSafeMargin = kHiddenMargin;
    targetTopSafeMargin = kHiddenMargin;
    // Wakes Update, which does nothing once the insets have settled.
    isStatic = false;
}

void UICanvasScript::Update() {
    if (isStatic) return;
    // From a margin of 100 towards -750, the first frame gives 90 - 75 = 15 at the bottom and -15
    // at the top.
    const float bottom = BottomInset() * 0.9f + targetBottomSafeMargin * 0.1f;
    const float top = TopInset() * 0.9f + -targetTopSafeMargin * 0.1f;
    SetInsets(bottom, top);
    if (std::abs(bottom - targetBottomSafeMargin) < kSettledWithin &&
        std::abs(top + targetTopSafeMargin) < kSettledWithin) {
        isStatic = true;
    }
}

float UICanvasScript::BottomInset() const {
    const engine::RectTransform* area = safeArea.Get();
    return area != nullptr ? area->offsetMin().y : 0;
}

float UICanvasScript::TopInset() const {
    const engine::RectTransform* area = safeArea.Get();
    return area != nullptr ? area->offsetMax().y : 0;
}

void UICanvasScript::SetInsets(float bottom, float top) {
    engine::RectTransform* area = safeArea.Get();
    if (area == nullptr) return;
    // The horizontal offsets are written back unchanged.
    area->SetOffsetMin({area->offsetMin().x, bottom});
    area->SetOffsetMax({area->offsetMax().x, top});
}

float UICanvasScript::CanvasHeight() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->rect().height : 0;
}

float UICanvasScript::GetTopSafeMarginScreenPct() const {
    const float height = CanvasHeight();
    // A canvas without a rectangle or height reports 0 instead of dividing by zero.
    return height > 0 ? targetTopSafeMargin / height : 0;
}

float UICanvasScript::GetCurrentTopSafeMarginScreenPct() const {
    const float height = CanvasHeight();
    return height > 0 ? TopInset() / height : 0;
}
