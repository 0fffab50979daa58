#pragma once

#include <memory>
#include <vector>

#include "events/reward_item.h"

// The layout of the gift wheel carried into its popup: entry i is drawn on
// sector i of the eight.
struct GiftWheelDefinition {
    std::vector<std::shared_ptr<RewardItem>> sectors;
};
