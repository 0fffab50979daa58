/*
 * Writes bubbles into board cells and takes them out again, then compares the running sums and
 * per-slot tables with what those cells should give. setGrid and emptyGridLocation are the two
 * ends of each check: the first adds a cell's share to gridInertia, bubblesPerColour,
 * check_for_collision and glowEffects, the second must take the same share back. These tables
 * change at once, while objects given up for destruction vanish on the next game.Step(). That is
 * why handles are taken before a removal and tested after a step.
 */
#include <cmath>
#include <vector>

#include "board_fixture.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/animator.h"

namespace {

using board_testing::BoardTest;

// Works out a cell's expected share of the inertia afresh, from its world position and that of the
// grid group. Because both are read at call time, the result also holds for a board that has been
// turned in between.
float WorldTerm(PlayManager& play, int i, int j) {
    const engine::Vec3 at = play.grid2global(i, j);
    const engine::Vec3 g = play.GS->gridGroup.Get()->transform()->position();
    return PlayManager::dist2(at.x, at.y, g.x, g.y);
}

// Places cells on several sides of the centre, near and far, and turns the board after each write,
// so a sum built from stale or rotated coordinates would show up as a difference.
TEST_F(BoardTest, InertiaStaysExactThroughAnyOrderOfWrites) {
    const std::vector<std::pair<int, int>> cells{{3, -1}, {-7, 2}, {0, 9}, {12, -12}, {-1, -1}, {5, 5}, {-20, 20}};
    float expected = 0;
    for (const auto& [i, j] : cells) {
        play->setGrid(i, j, PlayManager::Bubble1);
        expected += WorldTerm(*play, i, j);
        // The board turns between writes; the sum must not drift with it.
        group()->transform()->SetLocalEulerZ(group()->transform()->localEulerZ() + 47.3f);
    }
    // The tolerance is relative because the far cells, such as (-20, 20), dominate the sum and set
    // the size of its float rounding.
    EXPECT_NEAR(gs().gridInertia, expected, 1e-5f * expected);
    // Removal runs in the opposite order and at new angles, so each share is taken off at a
    // rotation other than the one it was added at.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        play->emptyGridLocation(it->first, it->second, false);
        group()->transform()->SetLocalEulerZ(group()->transform()->localEulerZ() + 13.1f);
    }
    // Compares with exactly 0, not nearly 0: adding and subtracting rounded floats in differing
    // order could leave a small remainder, and none is accepted here.
    EXPECT_EQ(gs().gridInertia, 0);
}

TEST_F(BoardTest, ReplacingABubbleDestroysTheOldOneAndKeepsTheSumsExact) {
    engine::GameObject* first = play->setGrid(4, -2, PlayManager::Bubble2);
    const float term = gs().gridInertia;
    // The handle outlives the object it names and turns false once that object is gone, which the
    // raw pointer could not tell.
    const GameObjectHandle old = first->handle();
    engine::GameObject* second = play->setGrid(4, -2, PlayManager::Bubble5);
    // Same cell, same share: the old share must come off before or as the new one goes on,
    // otherwise the sum would double.
    EXPECT_EQ(gs().gridInertia, term);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Bubble2], 0);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Bubble5], 1);
    EXPECT_EQ(cell(4, -2), second);
    // Lets the pending destruction of the first bubble go through; the last check then shows that
    // this late removal does not clear the cell its successor now holds.
    game.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(cell(4, -2), nullptr);
}

// Ice and chain are placed with inner colour 3, so both count under 3 and neither under its own
// kind. The jewel and the wood are given no inner colour and count under their own kind numbers.
TEST_F(BoardTest, CountsFollowTheInnerColourOfLayeredBubbles) {
    play->setGrid(1, 2, PlayManager::Ice, nullptr, 3);
    play->setGrid(2, 2, PlayManager::ChainStrength1, nullptr, 3);
    play->setGrid(3, 2, PlayManager::JewelColour);
    play->setGrid(4, 2, PlayManager::WoodStrength1);
    EXPECT_EQ(gs().bubblesPerColour[3], 2);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::JewelColour], 1);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::WoodStrength1], 1);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Ice], 0);
    // Removal has to look up the inner colour as well: taking the ice out lowers the count of 3
    // from 2 to 1, not the count of Ice.
    play->emptyGridLocation(1, 2, false);
    EXPECT_EQ(gs().bubblesPerColour[3], 1);
    // A rebuilt count agrees with the kept one.
    const std::vector<int> kept = gs().bubblesPerColour;
    // Recounts from the board itself, so a mismatch with the copy means that a write or a removal
    // missed its adjustment.
    play->countBubblesPerColour();
    EXPECT_EQ(gs().bubblesPerColour, kept);
}

// Cells are judged by true distance, not by their indices. On the hexagonal grid a cell lies
// sqrt(i*i + i*j + j*j) pitches out: (-8, 4) gives sqrt(48), about 6.93 pitches or 6.25 units, and
// stays unwatched, while (-8, 8) gives 8 pitches and is watched.
TEST_F(BoardTest, EdgeWatchTakesBubblesNearTheRim) {
    struct Case {
        int i, j;
        bool watched;
    };
    // 7 pitches is 6.31 from the centre, 8 pitches 7.22; the watch starts at 6.64.
    const std::vector<Case> cases{{7, 0, false}, {8, 0, true}, {0, -8, true}, {-8, 8, true}, {-8, 4, false}, {4, 4, false}};
    for (const Case& c : cases) {
        play->setGrid(c.i, c.j, PlayManager::Bubble1);
        // gridName turns the cell pair into the index shared by the per-cell tables, here and for
        // glowEffects.
        const auto slot = static_cast<std::size_t>(PlayManager::gridName(c.i, c.j));
        EXPECT_EQ(static_cast<bool>(gs().check_for_collision[slot]), c.watched) << c.i << ", " << c.j;
        play->emptyGridLocation(c.i, c.j, false);
        // Emptying must clear the flag too, or the slot would stay watched with no bubble in it.
        EXPECT_FALSE(gs().check_for_collision[slot]);
    }
}

TEST_F(BoardTest, EveryPlacedCellGetsAnUnlitGlowThatLeavesWithIt) {
    engine::GameObject* bubble = play->setGrid(-2, 5, PlayManager::Bubble6);
    const auto slot = static_cast<std::size_t>(PlayManager::gridName(-2, 5));
    engine::GameObject* glow = gs().glowEffects[slot].Get();
    ASSERT_NE(glow, nullptr);
    // The bubble's record and the slot table refer to one and the same glow, so a change to either
    // reference has to keep the other in step.
    EXPECT_EQ(record(bubble)->glowEffect.Get(), glow);
    EXPECT_FALSE(sprite(glow)->enabled());
    // The glow hangs under the effect group and not under its bubble, so destroying the bubble
    // would not take it along; emptying the cell has to remove it explicitly.
    EXPECT_EQ(glow->transform()->parent(), gs().effectGroup.Get()->transform());
    const GameObjectHandle old = glow->handle();
    play->emptyGridLocation(-2, 5, false);
    EXPECT_FALSE(gs().glowEffects[slot]);
    game.Step();
    EXPECT_FALSE(old);
}

// Each case asks for a numbered strength and expects the stored kind to be the first of its
// family, with the strength kept in phase. WoodStrength4, for instance, is stored as WoodStrength1
// with phase 4 and four overlays.
TEST_F(BoardTest, StrengthKindsFoldIntoTheirFirstKindWithAPhase) {
    struct Case {
        int num, kind, phase, overlays;
    };
    const std::vector<Case> cases{{PlayManager::WoodStrength3, PlayManager::WoodStrength1, 3, 3},
                                  {PlayManager::WoodStrength4, PlayManager::WoodStrength1, 4, 4},
                                  {PlayManager::ChainStrength3, PlayManager::ChainStrength1, 3, 3},
                                  {PlayManager::ChainStrength2, PlayManager::ChainStrength1, 2, 2}};
    for (const Case& c : cases) {
        // The strength of the kind wins over a forced phase.
        bubbleComponent* bubble = record(play->setGrid(1, 1, c.num, nullptr, 2, 1));
        EXPECT_EQ(bubble->num, c.kind) << c.num;
        EXPECT_EQ(bubble->phase, c.phase) << c.num;
        int overlays = 0;
        // Counts the filled overlay slots from index 1 on; slot 0 is left out of the count.
        for (std::size_t s = 1; s < bubble->icegraphics.size(); ++s) overlays += bubble->icegraphics[s] ? 1 : 0;
        EXPECT_EQ(overlays, c.overlays) << c.num;
    }
}

// Two calls have a bad cell and two a bad kind. Each returns null and logs one error, which makes
// the four messages, and none may leave a trace in the sums.
TEST_F(BoardTest, CellsOffTheBoardAndUnknownKindsAreRefused) {
    engine::testing::LogCapture log;
    EXPECT_EQ(play->setGrid(21, 0, PlayManager::Bubble1), nullptr);
    EXPECT_EQ(play->setGrid(0, -25, PlayManager::Bubble1), nullptr);
    EXPECT_EQ(play->setGrid(1, 0, 44), nullptr);
    EXPECT_EQ(play->setGrid(1, 0, -1), nullptr);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 4u);
    // Slot 0 is checked because a refused cell whose index fell back to 0 would end up there.
    EXPECT_FALSE(gs().grid[0]);
    EXPECT_EQ(gs().gridInertia, 0);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Bubble1], 0);
}

TEST_F(BoardTest, EmptyingAnEmptyCellChangesNothing) {
    play->setGrid(2, 2, PlayManager::Bubble1);
    const float inertia = gs().gridInertia;
    play->emptyGridLocation(3, 3, false);
    // This cell lies outside the board, so the removal must turn it away before using it as an
    // index.
    play->emptyGridLocation(30, 3, false);
    EXPECT_EQ(gs().gridInertia, inertia);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Bubble1], 1);
}

// Passing true as the last argument frees the cell but keeps the object, so the caller can place
// it again. Its shake tween must stop, since it would otherwise go on moving an object that has
// left its cell.
TEST_F(BoardTest, ReusedBubbleSurvivesItsCellWithItsTweenStopped) {
    engine::GameObject* meteor = play->setGrid(3, 0, PlayManager::Meteor);
    ASSERT_TRUE(record(meteor)->tween.IsActive());
    const GameObjectHandle held = meteor->handle();
    play->emptyGridLocation(3, 0, true);
    // A destruction wrongly requested by the removal would take effect in this step.
    game.Step();
    ASSERT_TRUE(held);
    EXPECT_FALSE(record(meteor)->tween.IsActive());
    EXPECT_EQ(cell(3, 0), nullptr);
    // The same object can take a cell again.
    EXPECT_EQ(play->setGrid(-3, 0, PlayManager::Meteor, meteor), meteor);
    // The record has to carry the new cell, or later work on this bubble would address the cell it
    // left.
    EXPECT_EQ(record(meteor)->i, -3);
}

// A bubble given a parent of its own is positioned like a board cell but is left out of the grid
// and its sums.
TEST_F(BoardTest, BubbleUnderAnotherParentIsNotOnTheBoard) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* bubble = play->setGrid(2, -1, PlayManager::Bubble4, nullptr, std::nullopt, std::nullopt,
                                               std::nullopt, holder);
    EXPECT_EQ(bubble->transform()->parent(), holder->transform());
    EXPECT_EQ(cell(2, -1), nullptr);
    EXPECT_EQ(gs().gridInertia, 0);
    EXPECT_EQ(gs().bubblesPerColour[PlayManager::Bubble4], 0);
    // Each row shifts x by half a pitch: i + j / 2 = 2 - 0.5 = 1.5.
    EXPECT_EQ(bubble->transform()->localPosition().x, 1.5f * gs().gridUnit);
}

TEST_F(BoardTest, ButterflyMovesOverToTheReplacingBubble) {
    gs().butterfliesEnabledOnStartup = true;
    engine::GameObject* old = play->setGrid(1, 3, PlayManager::Bubble2, nullptr, std::nullopt, std::nullopt,
                                            std::nullopt, nullptr, true);
    engine::GameObject* butterfly = record(old)->butterfly.Get();
    ASSERT_NE(butterfly, nullptr);
    // The old bubble is handed over as the last argument so that its butterfly can be taken from
    // it.
    engine::GameObject* replacement = play->setGrid(1, 3, PlayManager::Ice, nullptr, 2, std::nullopt, std::nullopt,
                                                    nullptr, true, old);
    EXPECT_EQ(record(replacement)->butterfly.Get(), butterfly);
    EXPECT_TRUE(record(replacement)->hasButterfly);
    EXPECT_EQ(butterfly->transform()->parent(), replacement->transform());
    // Checks the world scale, because a new parent with another scale would otherwise change the
    // butterfly's visible size.
    EXPECT_NEAR(butterfly->transform()->lossyScale().x, play->butterflySizeFactor, 1e-5f);
    const GameObjectHandle held = butterfly->handle();
    // The replaced bubble is destroyed here; a butterfly still attached to it would go with it.
    game.Step();
    ASSERT_TRUE(held);
    // Moved, not made anew.
    EXPECT_EQ(replacement->GetComponentsInChildren<engine::Animator>().size(), 1u);
}

}  // namespace
