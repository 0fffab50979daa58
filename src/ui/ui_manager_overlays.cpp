/*
 * Shows the short-lived helpers that float above a screen: a message overlay, a notification and
 * the tutorial hand. The overlay and the notification are created on first use and then reused
 * through handles, being built again if the earlier object is gone. The hand works the other way
 * round, with a fresh one for each placement after the previous one is sent away.
 */
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "ui/ui_manager.h"
#include "ui/ui_notification_script.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_tutorial_hand_script.h"

// The overlay is instantiated at the origin with no parent, so it works even when no UI canvas
// exists, unlike the notification.
void UIManager::ShowOverlayMessage(const std::string& message) {
    engine::GameObject* overlay = uiOverlayMessage.Get();
    if (overlay == nullptr) {
        overlay = engine::Templates::Instantiate(uiOverlayMessagePrefab, engine::Vec3{});
        if (overlay == nullptr) return;
        uiOverlayMessage = engine::HandleOf(overlay);
    }
    if (auto* script = overlay->GetComponent<UIOverlayMessageScript>()) script->ShowMessage(message);
}

// The canvas matters only while creating the hint; a hint that is still alive is reused without
// looking at the canvas.
void UIManager::ShowNotification(const std::string& text, engine::Vec3 position, float duration,
                                 const std::string& symbol) {
    engine::GameObject* hint = uiNotification.Get();
    if (hint == nullptr) {
        engine::Canvas* canvas = uiCanvas.Get();
        if (canvas == nullptr) return;
        hint = engine::Templates::Instantiate(uiNotificationPrefab, canvas->transform());
        if (hint == nullptr) return;
        uiNotification = engine::HandleOf(hint);
    }
    if (auto* script = hint->GetComponent<UINotificationScript>()) script->ShowNotification(text, position, duration, symbol);
}

// The old hand is dismissed before anything can fail, so a call that finds no canvas still leaves
// the screen without a tracked hand. The parent finally chosen is also passed to PointFinger,
// which needs it along with the viewport position.
void UIManager::PlaceTutorialHand(engine::Vec3 viewportPosition, engine::Transform* parent, bool autoRotateFinger) {
    RemoveTutorialHand();
    if (parent == nullptr) {
        engine::Canvas* canvas = uiCanvas.Get();
        if (canvas == nullptr) return;
        parent = canvas->transform();
    }
    engine::GameObject* hand = engine::Templates::Instantiate(uiTutorialHandPrefab, parent);
    if (hand == nullptr) return;
    uiTutorialHand = engine::HandleOf(hand);
    if (auto* script = hand->GetComponent<UITutorialHandScript>()) script->PointFinger(viewportPosition, parent, autoRotateFinger);
}

void UIManager::RemoveTutorialHand() {
    engine::GameObject* hand = uiTutorialHand.Get();
    // Forgotten at once: the hand shrinks away on its own, and later calls
    // find nothing to remove.
    uiTutorialHand = {};
    if (hand == nullptr) return;
    if (auto* script = hand->GetComponent<UITutorialHandScript>()) script->HideFinger();
}
