/*
 * Pins down the random helpers draw by draw. The fixture's scripted source hands out queued
 * numbers in order, so a test fixes both the result and the draws it takes. The seeded sequence
 * needs no script, and its test compares whole sequences made from a seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/testing/scripted_random.h"
#include "frame/frame_fixture.h"

namespace {

class EngineRandomHelperTest : public FrameFixture {
  protected:
    engine::testing::ScriptedRandom random;
};

TEST_F(EngineRandomHelperTest, RandomSequenceIncludesItsMaximum) {
    random.QueueInts({2, 4, 3});
    // Both bounds can be drawn here, unlike the seeded sequence below, whose upper bound is left
    // out.
    EXPECT_EQ(Helper::GetRandomSequence(3, 2, 4), (std::vector<int>{2, 4, 3}));
    EXPECT_TRUE(Helper::GetRandomSequence(0, 2, 4).empty());
    EXPECT_TRUE(Helper::GetRandomSequence(-1, 2, 4).empty());
}

TEST_F(EngineRandomHelperTest, AppearingElementsRedrawEmptyKindsUpToTwentyOneDraws) {
    // The counts {0, 3, 0} leave only kind 1 available: draws 0 and 2 are thrown away, and the two
    // 1s become the result.
    random.QueueInts({0, 2, 1, 1});
    EXPECT_EQ(Helper::GetAppearingElementSequence(2, std::vector<int>{0, 3, 0}), (std::vector<int>{1, 1}));

    // With no kind left, the 21st draw is used as it is.
    random.QueueInts(
        std::initializer_list<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0});
    random.QueueInts({1});
    EXPECT_EQ(Helper::GetAppearingElementSequence(1, std::vector<int>{0, 0}), (std::vector<int>{0}));
    EXPECT_EQ(engine::Random::Range(0, 2), 1);  // the one left over: no 22nd draw was taken

    EXPECT_TRUE(Helper::GetAppearingElementSequence(3, std::vector<int>{}).empty());
}

TEST_F(EngineRandomHelperTest, FractionSamplesAddOneWithTheFractionsChance) {
    struct Case {
        float fraction;
        float draw;
        int expected;
    };
    // The draw must be strictly below the fractional part to add one: for 2.25, a draw of 0.2
    // gives 3 but 0.25 gives 2. A whole 3.0 therefore stays 3 even on a draw of 0.
    const std::vector<Case> cases{
        {2.25f, 0.2f, 3}, {2.25f, 0.25f, 2},  {2.25f, 0.9f, 2},
        {3.0f, 0.0f, 3},  {-2.25f, 0.0f, -2}, {0.5f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " with draw " << c.draw);
        random.QueueFloats({c.draw});
        EXPECT_EQ(Helper::ConvertFractionToIntSample(c.fraction), c.expected);
    }
}

TEST_F(EngineRandomHelperTest, ShuffleSwapsEachPlaceWithOneAtOrAfterIt) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    // Place 0 swaps with 2 (c b a d), place 1 with itself, place 2 with 3 (c b d a). The last
    // place has no partner left, so four items take three draws.
    random.QueueInts({2, 1, 3});
    Helper::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "d", "a"}));

    std::vector<int> single{7};
    Helper::Shuffle(single);  // takes no draw: nothing is queued
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST_F(EngineRandomHelperTest, ChooseUniqueElementsLeavesTheListAlone) {
    const std::vector<int> list{10, 20, 30, 40};
    random.QueueInts({3, 0});
    EXPECT_EQ(Helper::chooseNUniqueRandomElementsUniformly(list, 2), (std::vector<int>{40, 10}));
    // Each draw indexes what is still left, in its old order: 1 takes 20, then 1 takes 30 from
    // {10, 30, 40}, 1 takes 40 from {10, 40}, and 0 takes 10. A request for 10 stops at the four
    // there are.
    random.QueueInts({1, 1, 1, 0});
    EXPECT_EQ(Helper::chooseNUniqueRandomElementsUniformly(list, 10), (std::vector<int>{20, 30, 40, 10}));
    EXPECT_TRUE(Helper::chooseNUniqueRandomElementsUniformly(list, 0).empty());
    EXPECT_EQ(list, (std::vector<int>{10, 20, 30, 40}));
}

TEST(SeededSequenceTest, SameSeedSameSequenceAndNoRepeatsWhenAsked) {
    EXPECT_EQ(Helper::RandomSequenceWithSeed(77, 50, 0, 6, false),
              Helper::RandomSequenceWithSeed(77, 50, 0, 6, false));
    EXPECT_NE(Helper::RandomSequenceWithSeed(77, 50, 0, 6, false),
              Helper::RandomSequenceWithSeed(78, 50, 0, 6, false));

    // With 5 excluded only 3 and 4 remain, so without repeats the sequence has to alternate.
    const std::vector<int> noRepeats = Helper::RandomSequenceWithSeed(5, 200, 3, 5, true);
    for (std::size_t i = 0; i < noRepeats.size(); ++i) {
        ASSERT_TRUE(noRepeats[i] == 3 || noRepeats[i] == 4) << noRepeats[i];
        if (i > 0) {
            ASSERT_NE(noRepeats[i], noRepeats[i - 1]) << "at " << i;
        }
    }
    // A range of one value cannot avoid repeats and does not try.
    EXPECT_EQ(Helper::RandomSequenceWithSeed(5, 4, 9, 10, true), (std::vector<int>{9, 9, 9, 9}));
    EXPECT_TRUE(Helper::RandomSequenceWithSeed(5, -2, 0, 10, true).empty());
}

}  // namespace
