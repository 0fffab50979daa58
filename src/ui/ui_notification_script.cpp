/*
 * Shows one speech bubble at a time, popping it in, holding it and shrinking it away again. The
 * isHidden flag is the gate: Awake sets it, ShowNotification clears it, and the last step of
 * PopIn's sequence sets it again. refPosition keeps the point the bubble grows from and returns
 * to.
 */
#include "ui/ui_notification_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"

void UINotificationScript::Awake() {
    if (cartoonBubble == nullptr && transform()->childCount() > 0) cartoonBubble = transform()->GetChild(0);
    refPosition = {};
    SetSymbol("");
    if (cartoonBubble != nullptr) cartoonBubble->gameObject()->SetActive(false);
    isHidden = true;
}

void UINotificationScript::SetSymbol(const std::string& symbol) {
    // Clearing all marks first leaves at most one visible; an unknown name leaves none.
    for (engine::GameObject* mark : {lockSymbol, laserSymbol, tutorialSymbol}) {
        if (mark != nullptr) mark->SetActive(false);
    }
    engine::GameObject* shown = symbol == "lock" ? lockSymbol : symbol == "tutorial" ? tutorialSymbol
                                : symbol == "laser"                             ? laserSymbol
                                                                                : nullptr;
    if (shown != nullptr) shown->SetActive(true);
}

void UINotificationScript::ShowNotification(const std::string& message, engine::Vec3 position, float duration,
                                            const std::string& symbol) {
    // A request that comes while a bubble is up is dropped, not queued.
    if (!isHidden || cartoonBubble == nullptr) return;
    const auto* canvas = GetComponent<engine::RectTransform>();
    const engine::Vec2 size = canvas != nullptr ? canvas->rect().size() : engine::Vec2{};
    isHidden = false;
    cartoonBubble->gameObject()->SetActive(true);
    cartoonBubble->SetLocalScale({0, 0, 1});
    // The position is a fraction of the canvas, with 0.5 as the centre: (0.75, 0.5) on a 1000 by
    // 2000 canvas becomes (250, 0).
    refPosition = {(position.x - 0.5f) * size.x, (position.y - 0.5f) * size.y, 0};
    cartoonBubble->SetLocalPosition(refPosition);
    if (text != nullptr) text->SetText(message);
    SetSymbol(symbol);
    PopIn(duration);
}

void UINotificationScript::PopIn(float duration) {
    const auto* bubbleRect = cartoonBubble->gameObject()->GetComponent<engine::RectTransform>();
    const float height = bubbleRect != nullptr ? bubbleRect->rect().height : 0;
    // The bubble moves one height towards the middle: with a height of 200, y = 600 goes to 400
    // and y = -600 to -400. Its x goes to 0.
    const float y = refPosition.y > 0 ? refPosition.y - height : refPosition.y + height;
    const engine::Handle<UINotificationScript> self = engine::HandleOf(this);
    engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
    sequence.Append(engine::TweenScale(cartoonBubble, 1.0f, 0.5f).SetEase(engine::Ease::OutExpo))
        .Join(engine::TweenLocalMove(cartoonBubble, {0, y, 0}, 0.5f).SetEase(engine::Ease::OutExpo))
        .AppendInterval(duration)
        .Append(engine::TweenScale(cartoonBubble, 0.0f, 0.3f).SetEase(engine::Ease::OutExpo))
        .Join(engine::TweenLocalMove(cartoonBubble, refPosition, 0.3f).SetEase(engine::Ease::OutExpo))
        .AppendCallback([self] {
            // Runs 0.8 s plus the duration after the start, when the script may be gone. Setting
            // isHidden here lets the next notification through.
            UINotificationScript* hint = self.Get();
            if (hint == nullptr) return;
            hint->cartoonBubble->gameObject()->SetActive(false);
            hint->isHidden = true;
        });
    sequence.SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
}
