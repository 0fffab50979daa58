/*
 * Fills one bundle cell from the reward at the given index, passing it through the shared reward
 * helpers for tap logging, sprite and quantity text.
 */
#include "ui/ui_rewards_bundle_item_script.h"

#include "engine/core/game_object.h"
#include "ui/ui_reward_item_script.h"

void UIRewardsBundleItemScript::Setup(const UIRewardsBundlePanel& bundle, int i) {
    const std::shared_ptr<RewardItem> reward = bundle.rewardItems[static_cast<std::size_t>(i)];
    UIRewardItemScript::LogContentsOnTap(itemSymbol, reward);
    itemSymbol->SetSprite(UIRewardItemScript::SpriteOf(*reward));
    itemMultiplier->SetText(UIRewardItemScript::QuantityTextOf(*reward));
}
