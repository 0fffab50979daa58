/*
 * Builds and merges reward groups, and works out what a reward holds from its quantity and seed
 * alone. Grants, counter changes and claims all draw through here, so a change to the seeds or to
 * the merging changes what players receive as well as what they see.
 */
#include <string>

#include "events/reward_manager.h"
#include "frame/debug_console.h"

void RewardManager::AppendToRewardItemGroup(RewardItemGroup& group, const std::shared_ptr<RewardItem>& item) const {
    if (!group.rewardItems) group.rewardItems.emplace();
    const RewardStringEnum* kind = item->itemType();
    for (std::shared_ptr<RewardItem>& entry : *group.rewardItems) {
        // Kinds are compared by address, seeds by text.
        if (entry->itemType() != kind || entry->rngSeed != item->rngSeed) continue;
        // A new object: whoever else holds the old entry keeps its quantity.
        entry = std::make_shared<RewardItem>(entry->itemTypeString, entry->quantity + item->quantity, item->rngSeed);
        return;
    }
    // The group now shares this object with the caller.
    group.rewardItems->push_back(item);
}

RewardItemGroup RewardManager::RewardItemToGroup(const std::shared_ptr<RewardItem>& item) const {
    RewardItemGroup group;
    AppendToRewardItemGroup(group, item);
    return group;
}

RewardItemGroup RewardManager::WrappedContents(int quantity, const std::string& seed) const {
    RewardItemGroup group;
    group.rewardItems.emplace();
    for (int i = 0; i < quantity; ++i) {
        // Each unit has its own seed: quantity 2 with seed "abc" draws from "abc0" and "abc1".
        const std::shared_ptr<RewardItem> pick = PickRandomRewardItem(seed + std::to_string(i), 100, false, -1, false);
        // The common seed "default" lets equal kinds merge: draws of Spin x2, Laser x1 and Spin x3
        // become Spin x5 and Laser x1, in order of first appearance.
        AppendToRewardItemGroup(group, std::make_shared<RewardItem>(pick->itemTypeString, pick->quantity, "default"));
    }
    return group;
}

RewardItemGroup RewardManager::GetRewardContents(const RewardItem& reward) const {
    const RewardDefinition* definition = GetRewardDefinition(reward.itemType());
    if (definition == nullptr) return {};
    return definition->GetContentsGroup(reward.quantity, reward.rngSeed);
}

void RewardManager::DebugLogRewardContents(const RewardItem& reward) const {
    std::string line = "rewardType: " + reward.itemTypeString + ", quantity: " + std::to_string(reward.quantity) +
                       ", seed: " + reward.rngSeed + ": \n --> ";
    const RewardItemGroup contents = GetRewardContents(reward);
    if (contents.rewardItems) {
        for (const std::shared_ptr<RewardItem>& item : *contents.rewardItems) {
            line += "(" + item->itemTypeString + ", x" + std::to_string(item->quantity) + ")  ";
        }
    }
    DebugConsole::Log(line);
}
