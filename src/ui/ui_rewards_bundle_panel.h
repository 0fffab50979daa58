#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/reward_item.h"

// A fixed set of rewards sold or granted together.
struct UIRewardsBundlePanel {
    std::optional<std::string> title;
    // Above 0 when the section is built: a countdown refreshed every frame.
    std::function<int()> GetSecondsRemaining;
    std::vector<std::shared_ptr<RewardItem>> rewardItems;
};
