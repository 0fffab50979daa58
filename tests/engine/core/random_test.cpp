/*
 * Checks seeded sequences, the bounds of int and float ranges, and the swapping of the generator
 * behind Random. The range tests draw many times and look at the extremes. A ScriptedRandom
 * replaces the default generator for one scope and answers from its queues.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/testing/headless_game.h"
#include "engine/testing/scripted_random.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
};

// Reseeds before drawing, so with the default generator in place the result depends on the seed
// alone.
std::vector<int> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(Random::Range(0, 1000000));
    return draws;
}

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST_F(RandomTest, IntRangesExcludeTheUpperBoundAndReachEveryOtherValue) {
    struct Case {
        int min;
        int max;
        int lowest;  // expected extremes over many draws
        int highest;
    };
    // The second argument is the one left out in either direction: 0 to 6 gives 0 to 5, while 6 to
    // 0 gives 1 to 6. Equal bounds return that bound.
    const std::vector<Case> cases{
        {0, 6, 0, 5}, {-3, 3, -3, 2}, {5, 6, 5, 5},
        {5, 5, 5, 5}, {6, 0, 1, 6},  // reversed bounds: (max, min]
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // With both extremes right, a count such as 5 - 0 + 1 = 6 rules out gaps.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every value occurs";
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangesIncludeBothEnds) {
    struct Case {
        float min;
        float max;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {-2.5f, 2.5f}, {0.1f, 0.2f}, {3, 3}, {1, -1}}) {
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // The bounds are sorted here because the last case passes them reversed.
        EXPECT_GE(lowest, std::min(c.min, c.max)) << c.min << ".." << c.max;
        EXPECT_LE(highest, std::max(c.min, c.max)) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST_F(RandomTest, AnInstalledGeneratorAnswersEveryDrawUntilRemoved) {
    const std::vector<int> expected = Draws(7);
    {
        testing::ScriptedRandom scripted;
        scripted.QueueInts({4, 2});
        scripted.QueueFloats({0.25f, 1.0f});
        // Goes to the installed generator, which records the seed; the queued values come out
        // regardless.
        Random::InitState(99);
        EXPECT_EQ(Random::Range(0, 6), 4);
        EXPECT_EQ(Random::Range(0, 3), 2);
        EXPECT_EQ(Random::Value(), 0.25f);
        EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
        EXPECT_EQ(scripted.seeds(), (std::vector<uint32_t>{99}));
    }
    EXPECT_EQ(Draws(7), expected) << "the default generator is back, unaffected";
}

}  // namespace
}  // namespace engine
