/*
 * Checks how weighted random picks turn raw 32-bit draws into indices, and how many draws they use
 * up. A scripted generator feeds known values to the Helper functions, so each expected index can
 * be worked out by hand from the running totals of the weights. Two tests use the real seeded
 * generator instead, because one seed has to keep giving the same picks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "frame/helper.h"
#include "frame/rng.h"

namespace {

// Hands out queued raw draws and counts them; running dry fails the test.
class QueuedRNG final : public Quillmoor::RNG {
  public:
    explicit QueuedRNG(std::vector<std::uint32_t> draws) : draws_(draws.begin(), draws.end()) {}

    using RNG::Next;
    // The count goes up before the queue is checked, so a draw past the end is counted too.
    // ADD_FAILURE does not stop the test, and the 0 lets the caller run on.
    std::uint32_t Next() override {
        ++taken_;
        if (draws_.empty()) {
            ADD_FAILURE() << "more raw draws taken than queued";
            return 0;
        }
        const std::uint32_t draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    int taken() const { return taken_; }

  private:
    std::deque<std::uint32_t> draws_;
    int taken_ = 0;
};

TEST(WeightedPickTest, PicksTheFirstRunningTotalAboveTheThreshold) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        std::uint32_t raw;
        int expected;
    };
    // The threshold is in effect raw / 2^32 times the weight sum. 0x80000000 is 0.5, so weights 1
    // and 1 give 1.0; the first total, 1.0, is not above that and index 1 wins. 4294967168 lies
    // halfway between two floats and rounds up to 2^32, so it already counts as 1.0.
    const std::vector<Case> cases{
        {"zero weight never picked, even for a draw of 0", {0.0f, 1.0f}, 0u, 1},
        {"a draw of 0 takes the first positive weight", {0.0f, 0.0f, 2.0f, 1.0f}, 0u, 2},
        {"threshold exactly on a boundary moves past it", {1.0f, 1.0f}, 0x80000000u, 1},
        {"just below the boundary stays", {1.0f, 1.0f}, 0x7FFFFF00u, 0},
        // A draw of exactly 1.0 reaches no running total above the threshold.
        {"draw of 1.0 gives the last positive weight", {1.0f, 2.0f, 0.0f}, 0xFFFFFFFFu, 1},
        {"draw of 1.0 with the last weight positive", {1.0f, 2.0f}, 4'294'967'168u, 1},
        {"all weights zero still give an index", {0.0f, 0.0f}, 0x40000000u, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueuedRNG rng({c.raw});
        EXPECT_EQ(Helper::NextRandomIntegerWithWeights(rng, c.weights), c.expected);
        EXPECT_EQ(rng.taken(), 1);
    }
}

TEST(WeightedPickTest, FirstDrawOfSeedAbcPicksTheSecondOfTwoThirds) {
    Quillmoor::XXHashRNG rng = Helper::GetRNG("abc");
    const std::vector<float> weights{0.6666667f, 0.33333334f};
    EXPECT_EQ(Helper::NextRandomIntegerWithWeights(rng, weights), 1);
}

TEST(WeightedPickTest, EmptyWeightsTakeOneDrawAndAreRefused) {
    QueuedRNG rng({123u});
    // A refused pick still uses up one raw draw, so a shared generator moves on just as after a
    // normal pick.
    EXPECT_EQ(Helper::NextRandomIntegerWithWeights(rng, {}), -1);
    EXPECT_EQ(rng.taken(), 1);
}

// Raw draws that pick index 0, 1 or 2 from three equal weights.
constexpr std::uint32_t kPick0 = 0u;
// With three weights of 1 the threshold is three times the draw: 0.375 gives 1.125, between the
// totals 1 and 2, and 0xC0000000, which is 0.75, gives 2.25.
constexpr std::uint32_t kPick1 = 0x60000000u;
constexpr std::uint32_t kPick2 = 0xC0000000u;

TEST(WeightedSequenceTest, LooksAheadToBreakRepeatsAndKeepsThePicksDrawnAhead) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> draws;
        int length;
        bool avoidRepeats;
        std::vector<int> expected;
        int drawsTaken;
    };
    // A pick equal to the one before gives way to the first different one among up to six further
    // picks, and those passed over wait for later places. With eight zeros ahead of the 1, the
    // second place sees picks two to eight, finds no other index and keeps the repeat after 8
    // draws.
    const std::vector<Case> cases{
        {"repeat broken by the next pick", {kPick0, kPick0, kPick1}, 3, true, {0, 1, 0}, 3},
        {"without avoiding, picks stay as drawn", {kPick0, kPick0, kPick1}, 3, false, {0, 0, 1}, 3},
        {"picks drawn ahead serve later places", {kPick0, kPick0, kPick1, kPick1}, 4, true, {0, 1, 0, 1}, 4},
        {"look-ahead beyond the length is dropped",
         {kPick2, kPick2, kPick2, kPick2, kPick1},
         2,
         true,
         {2, 1},
         5},
        {"a different pick seven places on is out of reach",
         {kPick0, kPick0, kPick0, kPick0, kPick0, kPick0, kPick0, kPick0, kPick1},
         2,
         true,
         {0, 0},
         8},
        {"length zero takes no draw", {}, 0, true, {}, 0},
        {"negative length is refused without a draw", {}, -3, true, {}, 0},
    };
    const std::vector<float> thirds{1.0f, 1.0f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueuedRNG rng(c.draws);
        EXPECT_EQ(Helper::NextRandomIntegerSequenceWithWeights(rng, c.length, thirds, c.avoidRepeats),
                  c.expected);
        EXPECT_EQ(rng.taken(), c.drawsTaken);
    }
}

TEST(WeightedSequenceTest, SingleCandidateRepeatsAndLooksSixAheadAtEachPlace) {
    const std::vector<float> weights{0.0f, 3.0f, 0.0f};
    QueuedRNG rng(std::vector<std::uint32_t>(20, 0x12345678u));
    EXPECT_EQ(Helper::NextRandomIntegerSequenceWithWeights(rng, 5, weights, true), (std::vector<int>(5, 1)));
    // The first repeat draws six ahead; each later place one more.
    EXPECT_EQ(rng.taken(), 5 + 6);
}

TEST(WeightedSequenceTest, SeededSequencesRepeat) {
    const std::vector<float> weights{5.0f, 3.0f, 2.0f};
    Quillmoor::XXHashRNG first = Helper::GetRNG("butterflies_2024-03-01");
    Quillmoor::XXHashRNG second = Helper::GetRNG("butterflies_2024-03-01");
    const auto a = Helper::NextRandomIntegerSequenceWithWeights(first, 30, weights, true);
    EXPECT_EQ(a, Helper::NextRandomIntegerSequenceWithWeights(second, 30, weights, true));
    // Equal states show that both runs also left their generators at the same point, which equal
    // picks alone would not.
    EXPECT_EQ(first.state(), second.state());
    for (const int pick : a) EXPECT_TRUE(pick >= 0 && pick < 3) << pick;
}

}  // namespace
