#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/reward_item.h"

// A ladder of stage rewards with the progress of the stage under way.
struct UIRewardsSequencePanel {
    std::optional<std::string> title;
    // Shown when there is no end time.
    std::optional<std::string> subtitle;
    // Local-clock Unix seconds at which the current stage started.
    int lastRestartLocalTimestamp = 0;
    // Local-clock Unix seconds at which the event ends; above 0 shows a countdown.
    int endTimestamp = 0;
    int progressItemCount = 0;
    int progressItemMin = 0;
    int progressItemMax = 0;
    std::optional<std::string> progressItemSprite;
    // Stages before it are done.
    int activeRewardIndex = 0;
    std::vector<std::shared_ptr<RewardItem>> rewardItems;
    // Items just collected, counted in by the event bodies.
    int animateAddToProgressItemCount = 0;
};
