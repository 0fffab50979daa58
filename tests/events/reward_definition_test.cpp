/*
 * Checks what the reward manager derives from a reward kind: its quantity text, its sprites, the
 * items it contains and its log line, and which of two managers survives. The tests share one
 * setup, a fresh run with levels 1 to 30 completed. Expected contents are built through the
 * manager's own pick and append calls, so that test pins the seeds and merging used by
 * GetRewardContents, not particular kinds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "reward_fixture.h"

namespace {

using reward_testing::RewardTest;

class RewardDefinitionTest : public RewardTest {
  protected:
    RewardDefinitionTest() { CompleteLevels(30); }
};

TEST_F(RewardDefinitionTest, QuantityTextsAndSpritesComeFromTheKind) {
    struct Case {
        const RewardStringEnum* kind;
        int quantity;
        std::optional<std::string> text;
        std::optional<std::string> sprite;
    };
    // Infinite kinds show a duration instead of a count: two laser units of 45 minutes make 90,
    // shown as 1 h 30 m. A null kind yields neither text nor sprite.
    const std::vector<Case> cases = {
        {&RewardStringEnum::Spin, 3, "x3", "ui_reward_spin"},
        {&RewardStringEnum::Gift, 1, "x1", "ui_reward_gift"},
        {&RewardStringEnum::InfiniteLaser, 2, "<smallcaps>1 h 30 m</smallcaps>", "ui_reward_infinite_laser"},
        {&RewardStringEnum::InfiniteColorBomb, 1, "<smallcaps>45 min</smallcaps>", "ui_booster_infinite_color_bomb"},
        {nullptr, 1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The last case has a null kind, so the label must not read through the pointer.
        SCOPED_TRACE(c.kind != nullptr ? c.kind->StringValue : "no kind");
        EXPECT_EQ(manager->GetRewardQuantityString(c.kind, c.quantity), c.text);
        EXPECT_EQ(manager->GetRewardSprite(c.kind), c.sprite);
    }
    EXPECT_EQ(manager->GetWrappedRewardTopSprite(&RewardStringEnum::Chest), "ui_reward_chest_top");
    EXPECT_EQ(manager->GetWrappedRewardBottomSprite(&RewardStringEnum::Spin), std::nullopt);
}

TEST_F(RewardDefinitionTest, ALongerInfiniteUnitChangesTheDurationText) {
    manager->infiniteLaserDurationMinutes = 90;
    EXPECT_EQ(manager->GetRewardQuantityString(&RewardStringEnum::InfiniteLaser, 1), "<smallcaps>1 h 30 m</smallcaps>");
}

TEST_F(RewardDefinitionTest, WrappedContentsAreSingleDrawsFromTheSeedFollowedByTheirIndex) {
    const RewardItem gift(RewardStringEnum::Gift, 3, "Box");
    RewardItemGroup expected;
    for (int i = 0; i < 3; ++i) {
        // The index follows the seed directly, giving Box0, Box1 and Box2. Each pick supplies just
        // a kind; the appended item has quantity 1 and seed "default", so equal kinds merge and
        // the list may hold fewer than three entries.
        const auto pick = manager->PickRandomRewardItem("Box" + std::to_string(i), 100, false, -1.0f, false);
        manager->AppendToRewardItemGroup(expected, std::make_shared<RewardItem>(pick->itemTypeString, 1, "default"));
    }
    const RewardItemGroup contents = manager->GetRewardContents(gift);
    ASSERT_TRUE(contents.rewardItems.has_value());
    ASSERT_EQ(contents.rewardItems->size(), expected.rewardItems->size());
    for (std::size_t i = 0; i < contents.rewardItems->size(); ++i) {
        EXPECT_EQ((*contents.rewardItems)[i]->itemTypeString, (*expected.rewardItems)[i]->itemTypeString);
        EXPECT_EQ((*contents.rewardItems)[i]->quantity, (*expected.rewardItems)[i]->quantity);
        EXPECT_EQ((*contents.rewardItems)[i]->rngSeed, "default");
    }

    // A wrapped reward of quantity 0 gives a list that exists but is empty.
    const RewardItemGroup empty = manager->GetRewardContents(RewardItem(RewardStringEnum::Chest, 0, "Box"));
    ASSERT_TRUE(empty.rewardItems.has_value());
    EXPECT_TRUE(empty.rewardItems->empty());
    // An unwrapped reward comes back as its own single content, with quantity 4 kept and seed "x"
    // replaced by "default".
    const RewardItemGroup plain = manager->GetRewardContents(RewardItem(RewardStringEnum::Laser, 4, "x"));
    ASSERT_EQ(plain.rewardItems->size(), 1u);
    EXPECT_EQ(plain.rewardItems->front()->quantity, 4);
    EXPECT_EQ(plain.rewardItems->front()->rngSeed, "default");
}

TEST_F(RewardDefinitionTest, TheContentsLineNamesTheRewardAndEachItem) {
    engine::testing::LogCapture log;
    manager->DebugLogRewardContents(RewardItem(RewardStringEnum::Spin, 2, "S"));
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              std::vector<std::string>{"rewardType: spin, quantity: 2, seed: S: \n --> (spin, x2)  "});
}

TEST_F(RewardDefinitionTest, ASecondManagerRemovesItselfAndTheFirstStays) {
    auto* second = engine::GameObject::Create("Another")->AddComponent<RewardManager>();
    EXPECT_EQ(RewardManager::instance, manager);
    // The first manager holds the instance as soon as the second is added, but the second's object
    // is only checked as gone after a step.
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
    (void)second;
}

}  // namespace
