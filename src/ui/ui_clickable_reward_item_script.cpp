/*
 * Adds a content bubble to the plain reward icon. Setup fills the icon, rebuilds the bubble's rows
 * for a wrapped reward and leaves the bubble closed; the button then calls Toggle, which flips
 * isExpanded and animates the scale to match.
 */
#include "ui/ui_clickable_reward_item_script.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "events/reward_manager.h"
#include "ui/ui_extensions.h"

void UIClickableRewardItemScript::Setup(const RewardItem& item, bool hideMultiplierForWrappedRewards) {
    UIRewardItemScript::Setup(item);
    // Undoes the hiding that an earlier Setup with hideMultiplierForWrappedRewards may have done.
    multiplier->gameObject()->SetActive(true);
    isExpanded = false;
    const RewardManager* manager = RewardManager::instance;
    if (manager == nullptr || !manager->IsWrappedReward(item.itemType())) {
        contentBubble->SetActive(false);
        return;
    }
    contentBubble->SetActive(true);
    const RewardItemGroup contents = manager->GetRewardContents(item);
    if (hideMultiplierForWrappedRewards) multiplier->gameObject()->SetActive(false);
    engine::GameObject* sample = contentRewardItemSample->gameObject();
    sample->SetActive(false);
    engine::Transform* rows = sample->transform()->parent();
    // Clears the rows of an earlier Setup; the sample is kept because its parent is where new rows
    // go.
    UIExtensions::DestroyActiveChildren(rows, sample);
    if (contents.rewardItems) {
        for (const auto& content : *contents.rewardItems) {
            engine::GameObject* row = engine::Templates::Instantiate(contentRowTemplate, rows);
            if (row == nullptr) break;
            row->SetActive(true);
            if (auto* icon = row->GetComponent<UIRewardItemScript>()) icon->Setup(*content);
        }
    }
    // Zero scale is the closed state that goes with isExpanded being false.
    contentBubble->transform()->SetLocalScale({0, 0, 1});
    const engine::Handle<UIClickableRewardItemScript> self = engine::HandleOf(this);
    // Replacing matters when Setup runs again: two listeners would open and close the bubble in
    // one tap. The handle covers an icon destroyed before the tap.
    button->onClick().ReplaceListeners([self] {
        if (UIClickableRewardItemScript* icon = self.Get()) icon->Toggle();
    });
}

void UIClickableRewardItemScript::Toggle() {
    engine::Transform* bubble = contentBubble->transform();
    // Stops a half-finished animation so that it cannot pull against the new one after a quick
    // second tap.
    engine::TweenManager::Instance().KillTarget(bubble);
    const bool wasOpen = isExpanded;
    isExpanded = !isExpanded;
    if (wasOpen) {
        engine::TweenScale(bubble, 0.0f, kBubbleSeconds).SetEase(engine::Ease::InBack);
    } else {
        engine::TweenScale(bubble, 1.0f, kBubbleSeconds).SetEase(engine::Ease::OutBack);
    }
}
