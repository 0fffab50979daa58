/*
 * Lands shots on a small board and checks what stickToGrid leaves behind: the cell taken, the
 * score, spin, queue, blasts and the win or loss flags. The first test fires through a tap and
 * waits for the flight to end. The landing tests after it place a shot with ShotAt and hand its
 * key straight to stickToGrid, so no frame runs between set-up and landing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/sprite_renderer.h"
#include "shots_fixture.h"

namespace {

using shot_testing::ShotTest;

class LandingTest : public ShotTest {
  protected:
    // A player's shot of kind num at a world point, moving at (xv, yv).
    int ShotAt(engine::Vec3 at, int num, float xv = 0, float yv = 0.44f) {
        play->addBulletBubble(at.x, at.y, xv, yv, num, true);
        // Read straight after the add, the counter is the key of the new shot; a second shot added
        // in between would make it name that one instead.
        return gs().bulletbubbles->Counter;
    }
};

TEST_F(LandingTest, AShotFromTheShooterSticksAdvancesTheQueueAndIsPunishedForScoringNothing) {
    Column(-1, 2, 2, 4);
    engine::GameObject* fired = front();
    Tap(shooter() + engine::Vec3{0, 6, 0});
    ASSERT_TRUE(game.StepUntil([this] { return shotsInFlight() == 0; }, 100));
    const int i = gs().previousStickI;
    const int j = gs().previousStickJ;
    EXPECT_EQ(kindAt(i, j), 1);
    EXPECT_GE(j, 6) << "it stuck below the column";
    EXPECT_NE(front(), fired) << "the queue moved on";
    EXPECT_EQ(gs().punishmentcounter, 2);
    EXPECT_EQ(gs().score, 0);
}

TEST_F(LandingTest, TheSpinKickFollowsTheContactsLeverAndTheBoardsInertia) {
    const engine::Vec3 g = group()->transform()->position();
    gs().gridInertia = 50;
    struct Case {
        float dx, dy, xv, yv;
    };
    for (const Case c : {Case{2, 0, 0, 0.44f}, Case{-2, 0, 0, 0.44f}, Case{0, -3, 0.3f, 0}}) {
        // The lever crossed with the velocity, over a resistance that grows with the distance
        // squared. The first case is 2 * 0.44 = 0.88 over 9 * 4 + 54 = 90, times 1800 / pi, about
        // 5.60. Its mirror gives -5.60, and the hit from below moving sideways 0.9 / 135, about
        // 3.82.
        const float expected = (c.dx * c.yv - c.dy * c.xv) / (9 * (c.dx * c.dx + c.dy * c.dy) + 50 + 4) * 1800 /
                               std::numbers::pi_v<float>;
        EXPECT_NEAR(play->momentum(c.xv, c.yv, g.x + c.dx, g.y + c.dy), expected, 1e-5f);
    }
    EXPECT_GT(play->momentum(0, 0.44f, g.x + 2, g.y), 0) << "a hit right of centre moving up turns anticlockwise";
}

TEST_F(LandingTest, AnOffCentreLandingSetsTheBoardSpinningAndFrictionSlowsIt) {
    Column(-1, 2, 2, 4);
    const engine::Vec3 below = play->grid2global(-2, 5) + engine::Vec3{0.3f, -0.6f, 0};
    const int key = ShotAt(below, 3);
    play->stickToGrid(key);
    // Taken before any step, since friction eats into the spin from the first frame.
    const float kick = spin()->rotationSpeed;
    EXPECT_GT(kick, 0) << "right of the centre line, moving up";
    game.Step(5);
    EXPECT_GT(spin()->rotationSpeed, 0);
    EXPECT_LT(spin()->rotationSpeed, kick);
}

TEST_F(LandingTest, APlayersShotThatWouldStickOutsideTheBoxWithoutAGroupIsRefused) {
    play->setGrid(-8, 1, 2);
    const engine::Vec3 c = play->grid2global(-8, 1);
    engine::GameObject* queued = front();
    // Switched off by hand so that the enabled() check below can pass only if the refusal switches
    // the bubble back on.
    sprite(queued)->SetEnabled(false);
    const int key = ShotAt({-7.4f, c.y, 0}, 1, -0.3f, 0);
    play->stickToGrid(key);
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_EQ(kindAt(-9, 1), -1) << "nothing stuck at the edge";
    EXPECT_EQ(front(), queued);
    EXPECT_TRUE(sprite(queued)->enabled());
    EXPECT_FLOAT_EQ(queued->transform()->localPosition().y, -3);
}

TEST_F(LandingTest, AGroupCompletedAtTheEdgeIsNotRefused) {
    play->setGrid(-8, 1, 1);
    play->setGrid(-8, 2, 1);
    const engine::Vec3 c = play->grid2global(-8, 1);
    // Same spot and speed as the refused shot, but two neighbours of its own kind make a group of
    // three, worth one point each.
    const int key = ShotAt({-7.4f, c.y, 0}, 1, -0.3f, 0);
    play->stickToGrid(key);
    EXPECT_EQ(gs().score, 3);
}

TEST_F(LandingTest, TouchingTheRingWinsFlushesTheQueueAndBlastsTheBoard) {
    Column(-1, 2, 2, 3);
    bool pendingRan = false;
    play->PerformDelayedEffect(10, [&pendingRan] { pendingRan = true; });
    const engine::Vec3 ring = play->grid2global(1, 0);
    const int key = ShotAt(ring + engine::Vec3{0.65f, 0, 0}, 4, -0.44f, 0);
    play->stickToGrid(key);
    // No step has run since the effect was queued, so only the landing itself can have run it.
    EXPECT_TRUE(pendingRan) << "the victory flushed the queue";
    EXPECT_TRUE(gs().gameVictory);
    EXPECT_TRUE(gs().gameOver);
    int blasts = 0;
    for (const auto& [due, bucket] : gs().delayedEffects) blasts += static_cast<int>(bucket.size());
    EXPECT_EQ(blasts, 3 + 1 + 1) << "the column, the bubble above and the landed shot, not the centre or its ring";
    game.Step(40);
    EXPECT_EQ(kindAt(-1, 2), -1);
    EXPECT_EQ(kindAt(1, 0), PlayManager::JewelColour);
}

TEST_F(LandingTest, AShotNextToAZombieTurnsIntoOne) {
    Column(-1, 2, PlayManager::Zombie, 2);
    const int key = ShotAt(play->grid2global(-1, 3) + engine::Vec3{0, -0.7f, 0}, 2);
    play->stickToGrid(key);
    EXPECT_EQ(kindAt(gs().previousStickI, gs().previousStickJ), PlayManager::Zombie);
}

TEST_F(LandingTest, ASkullContactLosesTheLevel) {
    Column(-1, 2, PlayManager::Skull, 2);
    const int key = ShotAt(play->grid2global(-1, 3) + engine::Vec3{0, -0.7f, 0}, 2);
    play->stickToGrid(key);
    EXPECT_TRUE(gs().gameOver);
    EXPECT_TRUE(gs().skullLoss);
    EXPECT_TRUE(sent("GameOverPopupOpen"));
}

}  // namespace
