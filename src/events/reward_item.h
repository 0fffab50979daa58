#pragma once

#include <string>
#include <utility>

// One grantable reward: a reward kind (the text of a RewardStringEnum
// member), a quantity and the seed text its contents are drawn from.
struct RewardItem {
    std::string itemTypeString;
    int quantity = 0;
    std::string rngSeed = "default";

    RewardItem() = default;
    RewardItem(std::string itemTypeString, int quantity, std::string rngSeed)
        : itemTypeString(std::move(itemTypeString)), quantity(quantity), rngSeed(std::move(rngSeed)) {}
};
