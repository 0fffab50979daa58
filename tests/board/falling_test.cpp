/*
 * Checks how bubbles that lose their link to the board leave it: draining the delayed-effect queue
 * or calling dropHangers empties their cells and gathers them into one effect of style "block".
 * The block's own pops go back into the same queue, keyed by frame, so a later drain takes its
 * members off. The tests then find the block among gs().effects and check its children, its
 * velocity and the praise sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shots_fixture.h"

namespace {

using shot_testing::ShotTest;
using Record = PlayManager::delayedEffectClass;

class FallingTest : public ShotTest {
  protected:
    // Returns the first live effect styled "block", or null when there is none. A handle may no
    // longer resolve, so it is checked before the record is read.
    engine::GameObject* Block() {
        for (const auto& [key, handle] : gs().effects) {
            engine::GameObject* effect = handle.Get();
            if (effect != nullptr && record(effect)->style == "block") return effect;
        }
        return nullptr;
    }
    // Files the pop under the current frame, so the next handleDelayedEffects call takes it
    // without a step in between. The cell must be occupied, because its object is dereferenced for
    // the handle.
    void Pop(int i, int j, int points) {
        Record r;
        r.i = i;
        r.j = j;
        r.Object = cell(i, j)->handle();
        r.points = points;
        play->delayEffect(gs().frameCounter, r);
    }
};

TEST_F(FallingTest, WhenTheQueueDrainsCutOffBubblesFallAsOneBlock) {
    Column(-1, 2, 2, 1);
    play->setGrid(-1, 3, 3);
    play->setGrid(-2, 4, 4);
    play->setGrid(-2, 5, 5);
    Pop(-1, 3, 2);
    play->handleDelayedEffects(false);
    EXPECT_EQ(kindAt(-2, 4), -1);
    EXPECT_EQ(kindAt(-2, 5), -1);
    engine::GameObject* block = Block();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->transform()->childCount(), 2u);
    EXPECT_FALSE(gs().halted) << "the drain clears halted even though the block filed its pops";
    ASSERT_EQ(gs().delayedEffects.size(), 2u);
    EXPECT_EQ(gs().delayedEffects.begin()->first, gs().frameCounter) << "member 0 pops at once";
    EXPECT_EQ(std::next(gs().delayedEffects.begin())->first, gs().frameCounter + 10);
    EXPECT_EQ(gs().delayedEffects.begin()->second.at(1).points, 2) << "the last scoring pop's points";
    EXPECT_EQ(kindAt(-1, 2), 2) << "the linked bubble stays";

    play->handleDelayedEffects(false);
    EXPECT_EQ(block->transform()->childCount(), 1u) << "member 0 popped off the block";
}

TEST_F(FallingTest, ABubbleLinkedOnlyThroughADyingOneIsMarkedAndFalls) {
    play->setGrid(2, 0, 2);
    play->setGrid(3, 0, 3);
    record(cell(2, 0))->willDie = true;
    play->detectHangers();
    EXPECT_TRUE(record(cell(3, 0))->willDie);
    EXPECT_EQ(kindAt(3, 0), 3) << "marking changes no cell";
    play->dropHangers();
    EXPECT_EQ(kindAt(3, 0), -1);
    EXPECT_EQ(kindAt(2, 0), -1);
}

TEST_F(FallingTest, ABlockLeavesWithTheSpinVelocityOfItsPlace) {
    play->setGrid(4, 0, 2);
    play->setGrid(5, 0, 2);
    play->emptyGridLocation(4, 0, false);
    game.Step(0);
    spin()->rotationSpeed = 3;
    // Taken before the drop, as the block should start from the place the bubble had on the board.
    const engine::Vec3 p = play->grid2global(5, 0);
    play->dropHangers();
    engine::GameObject* block = Block();
    ASSERT_NE(block, nullptr);
    const engine::Vec3 g = group()->transform()->position();
    // 3 degrees in radians, about 0.0524. A point turning at w moves at right angles to its arm,
    // hence (-dy * w, dx * w).
    const float w = 3 * 2 * std::numbers::pi_v<float> / 360;
    EXPECT_NEAR(record(block)->xv, -(p.y - g.y) * w, 1e-5f);
    EXPECT_NEAR(record(block)->yv, (p.x - g.x) * w, 1e-5f);
    EXPECT_FLOAT_EQ(record(block)->rotationSpeed, 3);
    EXPECT_NEAR(block->transform()->position().x, p.x, 1e-5f);
}

TEST_F(FallingTest, ComplimentsFollowTheMatchedAndDroppedCount) {
    CountSounds();
    struct Case {
        float matched;
        int dropped;
        bool praised;
    };
    // Matched and dropped bubbles count together: 8 + 3 = 11 is praised, 8 + 2 = 10 is not.
    for (const Case c : {Case{12, 0, true}, Case{8, 3, true}, Case{8, 2, false}, Case{5, 0, false}}) {
        clips.clear();
        for (int n = 0; n < c.dropped; ++n) play->setGrid(8, n + 3, 2);
        gs().ballsDestroyed = c.matched;
        play->dropHangers(1);
        game.Step();
        EXPECT_EQ(clips["complimentClip"], c.praised ? 1 : 0) << c.matched << " + " << c.dropped;
        EXPECT_EQ(gs().ballsDestroyed, 0);
        // Pops filed by this case must not run during the next one.
        gs().delayedEffects.clear();
    }
}

}  // namespace
