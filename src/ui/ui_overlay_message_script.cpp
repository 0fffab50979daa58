/*
 * Pops a text in, drifts it up or down, fades it and then switches its container off. ShowMessage
 * ends the previous run, resets the start state and asks PathClearOfPopup where to begin and how
 * far to travel. That answer depends on the text already being set, because the box is measured
 * from it. LateUpdate ties the plate's opacity to the text's, so the sequence fades the text
 * alone.
 */
#include "ui/ui_overlay_message_script.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "frame/scene_transition_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kRise = 200;
constexpr float kGapToPopup = 30;

}  // namespace

void UIOverlayMessageScript::ShowMessage(const std::string& message) {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    container->gameObject()->SetActive(true);
    // The sequence below has this script as its target. Left running, an earlier one would reach
    // its last callback and hide the new message too soon.
    tweens.KillTarget(this);
    tweens.KillTarget(container);
    tweens.KillTarget(text);
    container->SetLocalScale({0, 0, 1});
    text->SetAlpha(1);
    text->SetText(message);
    const Path path = PathClearOfPopup();
    container->SetLocalPosition({0, path.start, 0});
    engine::GameObject* shown = container->gameObject();
    // The steps run in turn: 0.1 s growing, 2.5 s moving and 1 s fading, so the container goes off
    // after 3.6 s.
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(engine::TweenScale(container, 1.0f, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenLocalMoveY(container, path.start + path.rise, 2.5f).SetEase(engine::Ease::OutQuad))
        .Append(engine::TweenFade(text, 0, 1).SetEase(engine::Ease::OutQuad))
        .AppendCallback([shown] { shown->SetActive(false); });
    sequence.SetId(SceneTransitionManager::kDestroyOnSceneChangeId).SetTarget(this).SetLink(engine::HandleOf(static_cast<engine::Object*>(shown)));
}

void UIOverlayMessageScript::LateUpdate() {
    if (background != nullptr && text != nullptr) background->SetAlpha(text->alpha() * 0.8f);
}

UIOverlayMessageScript::Path UIOverlayMessageScript::PathClearOfPopup() const {
    const UIPopupScript* popup = UIPopupScript::Instance();
    const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    auto* box = container->gameObject()->GetComponent<engine::RectTransform>();
    if (popup == nullptr || !popup->IsPopupOpen() || popup->popupPanel == nullptr || canvas == nullptr || box == nullptr ||
        !popup->popupPanel->gameObject()->activeInHierarchy()) {
        return {0, kRise};
    }
    const engine::Canvas* popupCanvas = popup->popupPanel->gameObject()->GetComponentInParent<engine::Canvas>();
    if (popupCanvas == nullptr) return {0, kRise};
    popupCanvas = popupCanvas->rootCanvas();
    // The panel's top and bottom in this canvas's units.
    const auto local = [&](engine::Vec3 world) {
        const engine::Vec2 screen = popupCanvas->WorldToScreen(world);
        return transform()->InverseTransformPoint(canvas->ScreenToWorld(screen)).y;
    };
    const std::array<engine::Vec3, 4> corners = popup->popupPanel->GetWorldCorners();
    const float panelBottom = std::min(local(corners[0]), local(corners[1]));
    const float panelTop = std::max(local(corners[1]), local(corners[2]));
    // The text has just changed, so the height is read after a rebuild; otherwise half could still
    // belong to the old text.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    const float half = box->rect().height / 2;
    const float screenTop = canvas->rectTransform()->rect().height / 2;
    const float above = panelTop + kGapToPopup + half;
    // With screenTop 1000, half 50 and panelTop 300, the start is 380 and the top edge ends at
    // 630, which fits. With panelTop 800 it would end at 1130, so the message goes below: for
    // panelBottom -800 it starts at -880 and sinks 70, its lower edge stopping at -1000.
    if (above + half + kRise <= screenTop) return {above, kRise};
    // No room above: under the panel, sinking away from it.
    return {panelBottom - kGapToPopup - half, -std::min(kRise, std::max(0.0f, panelBottom - kGapToPopup - 2 * half + screenTop))};
}
