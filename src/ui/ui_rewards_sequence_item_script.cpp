/*
 * Draws one ladder stage by comparing its index with the active one, which sorts it into done, in
 * progress or locked. The status widgets, rays and animation follow from that comparison, and
 * progress numbers are written just for the stage in progress.
 */
#include "ui/ui_rewards_sequence_item_script.h"

#include "engine/core/game_object.h"
#include "ui/ui_extensions.h"
#include "ui/ui_reward_item_script.h"

void UIRewardsSequenceItemScript::Setup(const UIRewardsSequencePanel& sequence, int i) {
    const std::shared_ptr<RewardItem> reward = sequence.rewardItems[static_cast<std::size_t>(i)];
    UIRewardItemScript::LogContentsOnTap(itemSymbol, reward);
    itemSymbol->SetSprite(UIRewardItemScript::SpriteOf(*reward));
    itemMultiplier->SetText(UIRewardItemScript::QuantityTextOf(*reward));

    // With 2 active, stages 0 and 1 are done, 2 is in progress and 3 onwards are locked.
    const int active = sequence.activeRewardIndex;
    const bool done = i < active;
    const bool inProgress = i == active;
    statusLockSymbol->SetActive(i > active);
    statusCheckmarkSymbol->SetActive(done);
    statusProgressBar->SetActive(inProgress);
    itemSymbol->gameObject()->SetActive(!done);
    if (inProgress) {
        progressItemSymbol->SetSprite(sequence.progressItemSprite.value_or(""));
        progressText->SetText(std::to_string(sequence.progressItemCount) + " / " +
                              std::to_string(sequence.progressItemMax));
        UIExtensions::SetMeter(progressMeter, UIExtensions::MeterFill(sequence.progressItemCount,
                                                                      sequence.progressItemMin,
                                                                      sequence.progressItemMax));
    }
    // The line leads on to a next stage, so the last one has none.
    horizontalLine->SetActive(i + 1 < static_cast<int>(sequence.rewardItems.size()));
    rays->SetActive(inProgress);
    if (animator != nullptr) animator->SetEnabled(inProgress);
}
