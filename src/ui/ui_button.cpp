/*
 * Gates presses through the object's canvas group: pointer down switches it off to refuse a press
 * or on to accept one, and pointer up reads that state to decide whether to respond.
 */
#include "ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "frame/helper.h"
#include "frame/vibration_manager.h"
#include "ui/ui_manager.h"

void UIButton::Awake() {
    buttonComponent = GetComponent<engine::Button>();
    if (buttonComponent == nullptr) buttonComponent = gameObject()->AddComponent<engine::Button>();
    blockerComponent = GetComponent<engine::CanvasGroup>();
    if (blockerComponent == nullptr) blockerComponent = gameObject()->AddComponent<engine::CanvasGroup>();
}

void UIButton::OnPointerDown(const engine::PointerEventData&) {
    const double now = Helper::getUTCTimeStampMilliseconds();
    const double sinceLast = now - lastClickTimestampInMilliseconds;
    // A clock turned back gives a negative gap, which never refuses.
    if ((sinceLast >= 0 && sinceLast < kClickTimeoutMilliseconds) || isDisabled) {
        // A refused press leaves the shared time alone. After a press accepted at 10000, one at
        // 10300 is refused and one at 10500 passes.
        blockerComponent->SetInteractable(false);
        return;
    }
    engine::TweenScale(transform(), 0.9f, 0.1f).SetEase(engine::Ease::OutExpo);
    blockerComponent->SetInteractable(true);
    // An excluded button starts no timeout for others, yet is still held to the one they started.
    if (!excludeFromClickTimeouts) lastClickTimestampInMilliseconds = Helper::getUTCTimeStampMilliseconds();
}

void UIButton::OnPointerUp(const engine::PointerEventData&) {
    if (!blockerComponent->interactable()) return;
    engine::TweenScale(transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    if (UIManager::instance != nullptr) UIManager::instance->PlayClickSound();
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(0, 0);
}
