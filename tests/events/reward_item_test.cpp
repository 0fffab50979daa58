/*
 * Tests single reward items and the groups that collect them. A group starts without a list, and
 * appending either adds an entry or merges into one with the same kind and seed. An item stores
 * its kind as text and resolves it to a definition on request, so the item tests change that text
 * and watch both the result and the error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "events/reward_item_group.h"
#include "reward_fixture.h"

namespace {

using reward_testing::RewardTest;

// A value copy of one item. Group entries are shared pointers, which compare by address, so the
// tests need this to compare contents.
struct Entry {
    std::string kind;
    int quantity;
    std::string seed;
    bool operator==(const Entry&) const = default;
};

// Dereferences the optional list, so the group must have had at least one append.
std::vector<Entry> Entries(const RewardItemGroup& group) {
    std::vector<Entry> entries;
    for (const auto& item : *group.rewardItems) entries.push_back({item->itemTypeString, item->quantity, item->rngSeed});
    return entries;
}

using RewardItemGroupTest = RewardTest;

TEST_F(RewardItemGroupTest, EntriesMergeByKindAndSeedInOrderOfFirstAppearance) {
    struct Case {
        const char* name;
        std::vector<Entry> appended;
        std::vector<Entry> expected;
    };
    // The third case shows that the seed is part of the key: gift A, gift B, gift A gives A with 1
    // + 2 = 3 in first place and B with 1 after it.
    const std::vector<Case> cases = {
        {"equal plain kinds merge", {{"spin", 2, "default"}, {"spin", 3, "default"}}, {{"spin", 5, "default"}}},
        {"different kinds stay apart",
         {{"laser", 1, "default"}, {"spin", 1, "default"}, {"laser", 2, "default"}},
         {{"laser", 3, "default"}, {"spin", 1, "default"}}},
        {"wrapped rewards with other seeds stay apart",
         {{"gift", 1, "A"}, {"gift", 1, "B"}, {"gift", 2, "A"}},
         {{"gift", 3, "A"}, {"gift", 1, "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardItemGroup group;
        for (const Entry& e : c.appended)
            manager->AppendToRewardItemGroup(group, std::make_shared<RewardItem>(e.kind, e.quantity, e.seed));
        EXPECT_EQ(Entries(group), c.expected);
    }
}

TEST_F(RewardItemGroupTest, MergingReplacesTheEntryAndLeavesTheHeldItemAlone) {
    // The test and the group hold the same object, which the pointer comparison below confirms. A
    // merge that added to it in place would change the quantity seen by its other holders.
    auto first = std::make_shared<RewardItem>(RewardStringEnum::Spin, 2);
    RewardItemGroup group = manager->RewardItemToGroup(first);
    ASSERT_TRUE(group.rewardItems.has_value());
    EXPECT_EQ(group.rewardItems->front(), first);

    manager->AppendToRewardItemGroup(group, std::make_shared<RewardItem>(RewardStringEnum::Spin, 3));
    EXPECT_EQ(first->quantity, 2);
    // The sum 2 + 3 = 5 lives in a new item, while the first still reads 2.
    EXPECT_NE(group.rewardItems->front(), first);
    EXPECT_EQ(group.rewardItems->front()->quantity, 5);
}

TEST_F(RewardItemGroupTest, ANewGroupHasNoListUntilTheFirstAppend) {
    RewardItemGroup group;
    EXPECT_FALSE(group.rewardItems.has_value());
    manager->AppendToRewardItemGroup(group, std::make_shared<RewardItem>(RewardStringEnum::Laser, 1));
    ASSERT_TRUE(group.rewardItems.has_value());
    EXPECT_EQ(group.rewardItems->size(), 1u);
}

using RewardItemTest = RewardTest;

TEST_F(RewardItemTest, AWrappedKindWithoutASeedIsLoggedAndStillMade) {
    // The capture must exist before the item does, because the message comes from the constructor.
    engine::testing::LogCapture log;
    const RewardItem chest(RewardStringEnum::Chest, 1);
    EXPECT_EQ(chest.rngSeed, "default");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error),
              std::vector<std::string>{
                  "WARNING: Creating a wrapped reward without specifying the random seed (rngSeed)"});

    // Drops the chest's message, so the next check covers just the unwrapped spin and the seeded
    // gift.
    log.Clear();
    const RewardItem spin(RewardStringEnum::Spin, 1);
    const RewardItem seeded(RewardStringEnum::Gift, 1, "seed");
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
    EXPECT_EQ(seeded.rngSeed, "seed");
}

TEST_F(RewardItemTest, TheKindIsReadFromTheTextEachTime) {
    RewardItem item("laser", 1, "default");
    EXPECT_EQ(item.itemType(), &RewardStringEnum::Laser);
    // Writing the text directly is enough to change the kind, as no resolved pointer is kept from
    // the earlier call.
    item.itemTypeString = "infiniteLaser";
    EXPECT_EQ(item.itemType(), &RewardStringEnum::InfiniteLaser);

    engine::testing::LogCapture log;
    item.itemTypeString = "Laser";  // kinds compare case-sensitively
    EXPECT_EQ(item.itemType(), nullptr);
    EXPECT_TRUE(log.Contains("ERROR: itemTypeString Laser is not defined. Should never end up here."));
}

TEST_F(RewardItemTest, SetItemTypeByStringOnlyTakesDefinedKinds) {
    engine::testing::LogCapture log;
    RewardItem item(RewardStringEnum::Spin, 1);
    // An undefined kind is refused and the old text stays, unlike a direct write to the field,
    // which is noticed when the kind is next read.
    item.SetItemTypeByString("meteor");
    EXPECT_EQ(item.itemTypeString, "spin");
    EXPECT_TRUE(log.Contains("ERROR: itemTypeString meteor is not defined. Did not do anything."));

    item.SetItemTypeByString("colorBomb");
    EXPECT_EQ(item.itemType(), &RewardStringEnum::ColorBomb);
}

}  // namespace
