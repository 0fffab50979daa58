/*
 * Checks how a group of equal bubbles is found and taken off the board. sameColourBFS lists cells
 * in visiting order; remove3Groups scores the group at once and files each member under a due
 * frame in delayedEffects; stepping the game then runs what is due. The search order therefore
 * decides the order of the pops.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shots_fixture.h"

namespace {

using shot_testing::ShotTest;

class MatchingTest : public ShotTest {};

TEST_F(MatchingTest, TheColourSearchVisitsTheGroupInBreadthFirstOrder) {
    for (const auto& [i, j] : {std::pair{5, 5}, {5, 6}, {5, 4}, {6, 5}, {7, 5}}) play->setGrid(i, j, 3);
    play->setGrid(4, 5, 2);
    const auto result = play->sameColourBFS(5, 5, false);
    // (7, 5) touches the group only through (6, 5), so it comes after the three direct neighbours.
    const std::vector<engine::Vec2> expected{{5, 5}, {5, 6}, {5, 4}, {6, 5}, {7, 5}};
    EXPECT_EQ(result.queue, expected);
    EXPECT_TRUE(result.visited[static_cast<std::size_t>(PlayManager::gridName(7, 5))]);
    EXPECT_FALSE(result.visited[static_cast<std::size_t>(PlayManager::gridName(4, 5))]);
}

TEST_F(MatchingTest, TheLinkSearchPassesBubblesDyingToBeReplacedButNotOtherDyingOnes) {
    play->setGrid(2, 0, 2);
    play->setGrid(3, 0, 2);
    play->setGrid(4, 0, 2);
    // (2, 0) is the one link from the centre to (4, 0), so marking it cuts off the row. willDie
    // stays set for the second search; willBeReplaced alone reopens the way.
    record(cell(2, 0))->willDie = true;
    EXPECT_FALSE(play->sameColourBFS(0, 0, true).visited[static_cast<std::size_t>(PlayManager::gridName(4, 0))]);
    record(cell(2, 0))->willBeReplaced = true;
    EXPECT_TRUE(play->sameColourBFS(0, 0, true).visited[static_cast<std::size_t>(PlayManager::gridName(4, 0))]);
}

TEST_F(MatchingTest, TwoNeighboursAndTheShotPopButOneDoesNot) {
    play->setGrid(5, 5, 4);
    play->setGrid(5, 6, 4);
    play->remove3Groups(5, 5, 1);
    EXPECT_TRUE(gs().delayedEffects.empty());
    play->setGrid(5, 7, 4);
    // The third argument multiplies the points: three members at 2 give 6, where the chain test
    // below gets 3 from three at 1.
    play->remove3Groups(5, 5, 2);
    EXPECT_EQ(gs().score, 6) << "every member adds its points at once";
    EXPECT_TRUE(record(cell(5, 7))->willDie);
}

TEST_F(MatchingTest, AChainWithTheGroupsColourInsideIsPeeledNotMarked) {
    play->setGrid(5, 5, 4);
    // The chain holds colour 4 and is the one cell joining the two ends; if the search passed over
    // it, there would be no group of three.
    play->setGrid(5, 6, PlayManager::ChainStrength1, nullptr, 4);
    play->setGrid(5, 7, 4);
    play->remove3Groups(5, 5, 1);
    EXPECT_EQ(gs().score, 3);
    EXPECT_FALSE(record(cell(5, 6))->willDie);
    bool peeled = false;
    for (const auto& [due, bucket] : gs().delayedEffects) {
        for (const auto& [index, r] : bucket) peeled |= r.peelOnly && r.i == 5 && r.j == 6;
    }
    EXPECT_TRUE(peeled);
}

class MatchingAtFrameRate : public ShotTest, public ::testing::WithParamInterface<std::pair<int, std::vector<int>>> {
  protected:
    MatchingAtFrameRate() : ShotTest(GetParam().first) {}
};

TEST_P(MatchingAtFrameRate, MembersAreDueTenLogKMinusFiveNominalFramesApart) {
    for (int j = 5; j <= 9; ++j) play->setGrid(5, j, 3);
    gs().frameCounter = 1000;
    play->remove3Groups(5, 5, 1);
    std::vector<int> offsets;
    // The row starts at the landing cell, so j order is member order. A member filed twice would
    // add a sixth offset and fail the comparison.
    for (int j = 5; j <= 9; ++j) {
        for (const auto& [due, bucket] : gs().delayedEffects) {
            for (const auto& [index, r] : bucket) {
                if (r.i == 5 && r.j == j) offsets.push_back(due - 1000);
            }
        }
    }
    EXPECT_EQ(offsets, GetParam().second);
}

// With the natural logarithm, member 2 gives 10 * 0.693 - 5 = 1.93, so 2, and member 5 gives
// 11.09, so 11. At 30 frames a second the values are halved before rounding: 0.97 becomes 1 and
// 5.55 becomes 6.
INSTANTIATE_TEST_SUITE_P(FrameRates, MatchingAtFrameRate,
                         ::testing::Values(std::pair{60, std::vector<int>{-5, 2, 6, 9, 11}},
                                           std::pair{30, std::vector<int>{-2, 1, 3, 4, 6}}));

TEST_F(MatchingTest, AGroupOfThreePopsOnItsDueFrames) {
    Column(-1, 2, 2, 4);
    play->setGrid(-2, 6, 1);
    play->setGrid(-3, 7, 1);
    play->addBulletBubble(play->grid2global(-3, 8).x, play->grid2global(-3, 8).y - 0.2f, 0, 0.44f, 1, true);
    ASSERT_TRUE(game.StepUntil([this] { return shotsInFlight() == 0; }, 20));
    // The counter names the frame about to run, so the landing frame is one back. For the same
    // reason the loops below stop just before the due frame, and the single step after each one
    // runs it.
    const int start = gs().frameCounter - 1;
    const int i = gs().previousStickI;
    const int j = gs().previousStickJ;
    EXPECT_EQ(kindAt(i, j), -1) << "the landed shot is member 1, due 5 frames ago: it pops in the same frame";
    const auto left = [this] { return (kindAt(-3, 7) == 1 ? 1 : 0) + (kindAt(-2, 6) == 1 ? 1 : 0); };
    EXPECT_EQ(left(), 2);
    while (gs().frameCounter < start + 2) game.Step();
    EXPECT_EQ(left(), 2) << "member 2 is due 2 frames after the landing frame";
    game.Step();
    EXPECT_EQ(left(), 1);
    while (gs().frameCounter < start + 6) game.Step();
    EXPECT_EQ(left(), 1) << "member 3 is due 6 frames after the landing frame";
    game.Step();
    EXPECT_EQ(left(), 0);
    EXPECT_EQ(gs().score, 3);
}

}  // namespace
