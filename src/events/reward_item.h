#pragma once

#include <string>
#include <utility>

class RewardStringEnum;

// One grantable reward: a reward kind (the text of a RewardStringEnum
// member), a quantity and the seed text its contents are drawn from.
struct RewardItem {
    std::string itemTypeString;
    int quantity = 0;
    std::string rngSeed = "default";

    RewardItem() = default;
    RewardItem(std::string itemTypeString, int quantity, std::string rngSeed)
        : itemTypeString(std::move(itemTypeString)), quantity(quantity), rngSeed(std::move(rngSeed)) {}
    // Seed "default". A wrapped kind made so is logged: every such box holds
    // the same contents.
    RewardItem(const RewardStringEnum& kind, int quantity);
    RewardItem(const RewardStringEnum& kind, int quantity, std::string rngSeed);

    // The kind of the first reward definition whose text is itemTypeString;
    // null (logged) when none is. Needs the reward manager's table.
    const RewardStringEnum* itemType() const;
    void SetItemType(const RewardStringEnum& kind);
    // Keeps the item unchanged (logged) when the text names no defined kind.
    void SetItemTypeByString(const std::string& text);
};
