/*
 * Keeps the panel's scale matched to the main canvas size. Start takes a handle to the canvas and
 * applies the first scale, and Update rescales when the size differs from the one Rescale last
 * stored. Without a canvas both leave the scale alone.
 */
#include "ui/ui_scale_popup_script.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "ui/ui_manager.h"

float UIScalePopupScript::ScaleFor(float width, float height) {
    if (height <= 0) return 0.95f;
    // Takes the smaller of the two ratios, which meet at 0.75: 1080 by 1920 gives 0.95 * 1080 /
    // 1536, about 0.67.
    return 0.95f * (width / height < 0.75f ? width / 1536.0f : height / 2048.0f);
}

void UIScalePopupScript::Start() {
    if (UIManager::instance != nullptr) uiCanvas = engine::HandleOf(UIManager::instance->GetUICanvas());
    Rescale();
}

void UIScalePopupScript::Rescale() {
    const engine::Canvas* canvas = uiCanvas.Get();
    const engine::RectTransform* rect = canvas != nullptr ? canvas->rectTransform() : nullptr;
    if (rect == nullptr) return;
    uiCanvasWidth = rect->rect().width;
    uiCanvasHeight = rect->rect().height;
    const float scale = ScaleFor(uiCanvasWidth, uiCanvasHeight);
    transform()->SetLocalScale({scale, scale, 1});
}

void UIScalePopupScript::Update() {
    const engine::Canvas* canvas = uiCanvas.Get();
    const engine::RectTransform* rect = canvas != nullptr ? canvas->rectTransform() : nullptr;
    if (rect == nullptr) return;
    // The smallest positive float, so practically any size change counts.
    constexpr float kChanged = std::numeric_limits<float>::denorm_min();
    if (std::abs(rect->rect().height - uiCanvasHeight) > kChanged ||
        std::abs(rect->rect().width - uiCanvasWidth) > kChanged) {
        Rescale();
    }
}
