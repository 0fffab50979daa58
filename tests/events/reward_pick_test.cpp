/*
 * Tests how the reward manager draws a kind from a seed, turns a value into a quantity, limits the
 * choice by completed levels and builds whole sequences. The exact tests recompute each weighted
 * draw with the same generator and compare kind by kind; another counts shares over many seeds.
 * Levels 1 to 30 are completed at the start, and tests about locked kinds clear that progress
 * first. Sequence tests build on single picks, since position i draws from the base seed followed
 * by an underscore and i.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "frame/xx_hash_rng.h"
#include "reward_fixture.h"

namespace {

using reward_testing::RewardTest;

class RewardPickTest : public RewardTest {
  protected:
    RewardPickTest() { CompleteLevels(30); }

    // The kind the weighted pick must give for a seed: the first running sum
    // of the weights, in single precision, above u times their total.
    static std::string ExpectedKind(const std::string& seed, const std::vector<std::pair<std::string, float>>& table) {
        // One generator per seed and one float from it decide the kind; a further draw before this
        // one would shift the outcome.
        Quillmoor::XXHashRNG generator(seed);
        float total = 0;
        for (const auto& [kind, weight] : table) total += weight;
        // With the plain weights totalling about 1.0 and a draw of 0.6, the threshold is 0.6: spin
        // brings the sum to 0.5, laser to 0.75, so laser is returned.
        const float threshold = total * generator.NextFloat();
        float running = 0;
        for (const auto& [kind, weight] : table) {
            running += weight;
            // The comparison is strict, so a kind of weight 0 can't be chosen even when the draw
            // is 0.
            if (running > threshold) return kind;
        }
        // Reached if rounding leaves no running sum above the threshold.
        return table.back().first;
    }

    // The weights of every kind with the default remote values.
    static std::vector<std::pair<std::string, float>> DefaultWeights(bool withGift, float spinWeight = 0.5f) {
        const float p = 0.5f;
        const float third = 0.33333334f;
        // What the other three shares leave, about 0.05, is split evenly among the three infinite
        // boosters.
        const float rest = 1.0f - 0.5f - 0.4f - 0.05f;
        // The order of entries decides which kind a draw falls on, so it must match the manager's
        // order. Regrouping the factors could change the last bits of a weight and move a
        // boundary.
        std::vector<std::pair<std::string, float>> table = {
            {"spin", spinWeight},
            {"laser", 0.5f * (1.0f - p)},
            {"infiniteLaser", 0.4f * (1.0f - p)},
            {"bomb", 0.05f * third * (1.0f - p)},
            {"flashBomb", 0.05f * third * (1.0f - p)},
            {"colorBomb", 0.05f * third * (1.0f - p)},
            {"infiniteBomb", (1.0f - p) * (rest * third)},
            {"infiniteFlashBomb", (1.0f - p) * (rest * third)},
            {"infiniteColorBomb", (1.0f - p) * (rest * third)},
        };
        // Adds 0.25 at the end of the table, raising the total from about 1.0 to 1.25. The other
        // wrapped kinds have no entry here.
        if (withGift) table.push_back({"gift", (1.0f - p) * 0.5f});
        return table;
    }
};

TEST_F(RewardPickTest, PicksFollowTheSeededWeightsExactly) {
    struct Case {
        const char* name;
        bool allowWrapped;
        float overrideSpin;
        std::vector<std::pair<std::string, float>> weights;
    };
    // With override 0.3 spin's weight becomes 0.3 / 0.7 times the others' sum.
    const float totalWithoutGift = [] {
        float sum = 0;
        for (const auto& [kind, weight] : DefaultWeights(false)) sum += weight;
        return sum;
    }();
    // In the override case the other kinds sum to about 0.5, so spin weighs 0.3 / 0.7 * 0.5 =
    // 0.214, which is 0.3 of the new total 0.714.
    const std::vector<Case> cases = {
        {"plain kinds", false, -1.0f, DefaultWeights(false)},
        {"wrapped kinds allowed", true, -1.0f, DefaultWeights(true)},
        {"spin overridden", false, 0.3f, DefaultWeights(false, 0.3f / (1.0f - 0.3f) * (totalWithoutGift - 0.5f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 300; ++k) {
            const std::string seed = "PickTest_" + std::to_string(k);
            const auto item = manager->PickRandomRewardItem(seed, 100, c.allowWrapped, c.overrideSpin, false);
            // A mismatch ends the whole test at once, with the seed in the message.
            ASSERT_EQ(item->itemTypeString, ExpectedKind(seed, c.weights)) << seed;
            EXPECT_EQ(item->quantity, 1);
            EXPECT_EQ(item->rngSeed, seed);
        }
    }
}

TEST_F(RewardPickTest, DefaultWeightsGiveTheStatedShares) {
    std::map<std::string, int> counts;
    // For a share of 0.4 over 4000 picks the standard deviation is about 0.008, so the tolerance
    // of 0.03 is wide. The seeds are fixed, so the counts repeat on each run.
    constexpr int kPicks = 4000;
    for (int k = 0; k < kPicks; ++k)
        ++counts[manager->PickRandomRewardItem("Share_" + std::to_string(k), 100, true, -1.0f, false)->itemTypeString];
    const auto share = [&](const char* kind) { return static_cast<double>(counts[kind]) / kPicks; };
    // Out of a total weight of 1.25.
    EXPECT_NEAR(share("spin"), 0.4, 0.03);
    // Weights of 0.25, 0.2 and 0.25 over 1.25 give the shares for laser, infinite laser and gift.
    EXPECT_NEAR(share("laser"), 0.2, 0.03);
    EXPECT_NEAR(share("infiniteLaser"), 0.16, 0.03);
    EXPECT_NEAR(share("gift"), 0.2, 0.03);
    // Both kinds count as allowed at this level, yet the default weights never draw them.
    EXPECT_EQ(counts["levelCompletionReward"] + counts["chest"], 0);
}

TEST_F(RewardPickTest, OverrideOneGivesSpinAndKeepsTheSeedEvenForUserSeeds) {
    for (int k = 0; k < 20; ++k) {
        const std::string seed = "Always_" + std::to_string(k);
        // An override of 1 can't go through the weight formula, whose divisor 1 - 1 is zero. The
        // outcome is spin for any seed, with 300 cents giving quantity 3, and the player's id is
        // not added to the seed despite the last argument.
        const auto item = manager->PickRandomRewardItem(seed, 300, true, 1.0f, true);
        EXPECT_EQ(item->itemTypeString, "spin");
        EXPECT_EQ(item->quantity, 3);
        EXPECT_EQ(item->rngSeed, seed);
    }
}

TEST_F(RewardPickTest, UserSpecificSeedsChangeOnlyTheOutcomeSeed) {
    const std::int64_t id = ProgressManager::Instance()->GetProgressId();
    for (int k = 0; k < 20; ++k) {
        const std::string seed = "Player_" + std::to_string(k);
        const auto plain = manager->PickRandomRewardItem(seed, 100, true, -1.0f, false);
        const auto personal = manager->PickRandomRewardItem(seed, 100, true, -1.0f, true);
        // The kind is drawn from the plain seed, so players agree on it. The id is added to the
        // item's seed afterwards, and that seed decides what a wrapped reward contains.
        EXPECT_EQ(personal->itemTypeString, plain->itemTypeString);
        EXPECT_EQ(personal->rngSeed, seed + "_" + std::to_string(id));
    }
}

TEST_F(RewardPickTest, QuantitiesAreWholeUnitsOfTheValue) {
    // Cents are divided by 100 and rounded down, so 199 gives 1 and 250 gives 2, but the result
    // doesn't fall below 1, as 40 shows.
    const std::vector<std::pair<int, int>> cases = {{100, 1}, {199, 1}, {250, 2}, {1000, 10}, {40, 1}};
    for (const auto& [cents, quantity] : cases) {
        SCOPED_TRACE(cents);
        EXPECT_EQ(manager->UsdCentValueToQuantity(RewardStringEnum::Laser, cents), quantity);
    }
}

TEST_F(RewardPickTest, UnlocksFollowTheHighestCompletedLevel) {
    const auto allowed = [&](bool wrapped) {
        std::vector<std::string> kinds;
        for (const auto* definition : manager->GetAllowedRewards(100, wrapped))
            kinds.push_back(definition->itemType->StringValue);
        return kinds;
    };
    // Removes the 30 levels completed by the constructor, which would have unlocked everything
    // tested here.
    ProgressManager::Instance()->ClearProgressAndDeleteProgressFile();
    struct Step {
        int completed;
        std::vector<std::string> plain;
        std::vector<std::string> withWrapped;
    };
    // Steps must ascend, because completed levels accumulate. Neighbouring steps pin the
    // thresholds: spin and the wrapped kinds appear between 4 and 5, infinite bomb between 14 and
    // 15.
    const std::vector<Step> steps = {
        {4, {"laser", "infiniteLaser"}, {"laser", "infiniteLaser"}},
        {5, {"spin", "laser", "infiniteLaser"}, {"spin", "laser", "infiniteLaser", "gift", "levelCompletionReward", "chest"}},
        {14, {"spin", "laser", "infiniteLaser", "bomb"}, {"spin", "laser", "infiniteLaser", "bomb", "gift", "levelCompletionReward", "chest"}},
        {15, {"spin", "laser", "infiniteLaser", "bomb", "infiniteBomb"}, {"spin", "laser", "infiniteLaser", "bomb", "infiniteBomb", "gift", "levelCompletionReward", "chest"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.completed);
        CompleteLevels(step.completed);
        EXPECT_EQ(allowed(false), step.plain);
        EXPECT_EQ(allowed(true), step.withWrapped);
    }
    // Below 100 cents nothing is allowed, whatever the level.
    EXPECT_TRUE(manager->GetAllowedRewards(99, true).empty());
}

TEST_F(RewardPickTest, WithNothingAllowedThePickFallsBackToSpinAndSaysSo) {
    ProgressManager::Instance()->ClearProgressAndDeleteProgressFile();
    engine::testing::LogCapture log;
    // With no level completed even spin is locked, yet the caller still gets a usable item.
    const auto item = manager->PickRandomRewardItem("Early", 100, false, -1.0f, false);
    EXPECT_EQ(item->itemTypeString, "spin");
    EXPECT_EQ(item->quantity, 1);
    EXPECT_TRUE(log.Contains("no reward kind is allowed"));
}

using RewardSequenceTest = RewardPickTest;

TEST_F(RewardSequenceTest, EqualNeighboursSwapWithTheNextDifferentKind) {
    // A base seed whose first three positions draw laser, laser, spin.
    std::string base;
    // Laser, laser, spin has a chance of about 0.25 * 0.25 * 0.5, or 1 in 32, so 5000 candidates
    // are ample.
    for (int k = 0; k < 5000 && base.empty(); ++k) {
        const std::string candidate = "Ladder_" + std::to_string(k);
        const auto pick = [&](int i) {
            return manager->PickRandomRewardItem(candidate + "_" + std::to_string(i), 100, false, -1.0f, false)
                ->itemTypeString;
        };
        if (pick(0) == "laser" && pick(1) == "laser" && pick(2) == "spin") base = candidate;
    }
    ASSERT_FALSE(base.empty());

    // Position 1 alone is worth 250 cents, which shows whether a value travels with a swapped kind
    // or stays in place.
    const auto cents = [](int i) { return i == 1 ? 250 : 100; };
    const auto swapped = manager->GenerateRewardItemSequence(base, 3, cents, false, -1.0f, true, false);
    // Position 1 would repeat laser, so it trades kinds with position 2. Quantities and seeds stay
    // with their positions.
    EXPECT_EQ(Kinds(swapped), (std::vector<std::string>{"laser", "spin", "laser"}));
    EXPECT_EQ(swapped[1]->quantity, 2);  // 250 cents at its own position
    EXPECT_EQ(swapped[2]->quantity, 1);
    EXPECT_EQ(swapped[1]->rngSeed, base + "_1");
    EXPECT_EQ(swapped[2]->rngSeed, base + "_2");

    const auto kept = manager->GenerateRewardItemSequence(base, 3, cents, false, -1.0f, false, false);
    EXPECT_EQ(Kinds(kept), (std::vector<std::string>{"laser", "laser", "spin"}));
    // The look-ahead draws later positions early, never differently.
    const auto shorter = manager->GenerateRewardItemSequence(base, 2, cents, false, -1.0f, true, false);
    // Spin comes from position 2, beyond the requested length, so the look-ahead must not stop at
    // the end of the sequence.
    EXPECT_EQ(Kinds(shorter), (std::vector<std::string>{"laser", "spin"}));
}

TEST_F(RewardSequenceTest, SequencesRepeatForTheSameSeedAndState) {
    const auto cents = [](int) { return 100; };
    // A length of zero gives an empty sequence, not a fallback item.
    EXPECT_TRUE(manager->GenerateRewardItemSequence("Same", 0, cents, true, -1.0f, true, false).empty());
    const auto first = manager->GenerateRewardItemSequence("Same", 8, cents, true, -1.0f, true, false);
    const auto second = manager->GenerateRewardItemSequence("Same", 8, cents, true, -1.0f, true, false);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(Kinds(first), Kinds(second));
    for (std::size_t i = 1; i < first.size(); ++i) {
        // Six equal kinds in a row ahead are all but impossible at these weights.
        EXPECT_NE(first[i]->itemTypeString, first[i - 1]->itemTypeString) << i;
    }
}

}  // namespace
