#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "events/reward_item.h"

// The contents of a reward as they are shown and granted: items in the order
// their (kind, seed) first appeared. Items are shared with whoever else holds
// them; merging replaces an entry rather than changing it.
struct RewardItemGroup {
    // Absent until the first append.
    std::optional<std::vector<std::shared_ptr<RewardItem>>> rewardItems;
};
