/*
 * Drives shots over the ShotTest board in two ways: by calling moveAndBounce on a single shot,
 * which isolates one movement step, and by stepping the headless game, which brings in taps, cloud
 * puffs and landing. A new shot is looked up through bulletbubbles->Counter, so the key has to be
 * read straight after addBulletBubble. The tests at the end run at two refresh rates to show that
 * speed and landing cell do not depend on the frame rate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "shots_fixture.h"

namespace {

using shot_testing::ShotTest;

class ShotsTest : public ShotTest {};

TEST_F(ShotsTest, WallsMirrorTheShotAndEachReflectionSounds) {
    CountSounds();
    struct Case {
        const char* name;
        engine::Vec3 from;
        float xv, yv;
        engine::Vec3 expected;
        int bounces;
        float expectedXv, expectedYv;
    };
    // The mirror lines are x = ±7.28 and y = 9.84, and the part of a step that crosses one is
    // folded back. On the left wall -7.2 - 0.2 = -7.4 becomes -14.56 + 7.4 = -7.16, and xv changes
    // sign. The last case ends on 7.28 itself, which is not yet a crossing.
    const Case cases[] = {
        {"left wall", {-7.2f, 0, 0}, -0.2f, 0.1f, {-7.28f * 2 + 7.4f, 0.1f, 0}, 1, 0.2f, 0.1f},
        {"top wall", {0, 9.8f, 0}, 0.1f, 0.2f, {0.1f, 9.84f * 2 - 10.0f, 0}, 1, 0.1f, -0.2f},
        {"corner", {7.2f, 9.8f, 0}, 0.2f, 0.2f, {7.28f * 2 - 7.4f, 9.84f * 2 - 10.0f, 0}, 2, -0.2f, -0.2f},
        {"on the line, not across", {7.18f, 0, 0}, 0.1f, 0, {7.28f, 0, 0}, 0, 0.1f, 0},
    };
    int sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play->addBulletBubble(c.from.x, c.from.y, c.xv, c.yv, 2, true);
        const int key = gs().bulletbubbles->Counter;
        engine::GameObject* s = gs().bulletbubbles->table[key].Get();
        play->moveAndBounce(key);
        const engine::Vec3 p = s->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_EQ(record(s)->bounces, c.bounces);
        EXPECT_FLOAT_EQ(record(s)->xv, c.expectedXv);
        EXPECT_FLOAT_EQ(record(s)->yv, c.expectedYv);
        sounds += c.bounces;
        play->decimate(gs().bulletbubbles->table, key);
    }
    // The clip total is read after a full frame and must be 1 + 1 + 2 + 0 = 4, so the corner
    // sounds once for each wall.
    game.Step();
    EXPECT_EQ(clips["bounceWallClip"], sounds);
}

TEST_F(ShotsTest, FifthReflectionDiscardsTheShotAndGivesTheQueueBubbleBack) {
    engine::GameObject* queued = front();
    sprite(queued)->SetEnabled(false);
    play->addBulletBubble(0, 0, 0.3f, 0, 1, true);
    const int key = gs().bulletbubbles->Counter;
    // With four reflections already recorded, the one crossing below (7.2 + 0.3 = 7.5, past 7.28)
    // is the fifth.
    record(gs().bulletbubbles->table[key].Get())->bounces = 4;
    gs().bulletbubbles->table[key].Get()->transform()->SetPosition({7.2f, 0, 0});
    play->moveAndBounce(key);
    EXPECT_EQ(shotsInFlight(), 0);
    EXPECT_EQ(front(), queued) << "the queue is not advanced";
    EXPECT_TRUE(sprite(queued)->enabled());
    EXPECT_FLOAT_EQ(queued->transform()->localPosition().y, -3);
}

TEST_F(ShotsTest, FourthReflectionStillFlies) {
    play->addBulletBubble(7.2f, 0, 0.3f, 0, 1, true);
    const int key = gs().bulletbubbles->Counter;
    record(gs().bulletbubbles->table[key].Get())->bounces = 3;
    play->moveAndBounce(key);
    EXPECT_EQ(shotsInFlight(), 1);
}

TEST_F(ShotsTest, PunishmentBubblesPassTheMirrorLinesAndGoWhileTheGridSpins) {
    play->addBulletBubble(7.2f, 0, 0.3f, 0, 2, false);
    const int key = gs().bulletbubbles->Counter;
    play->moveAndBounce(key);
    // A shot added with false as its last argument keeps its straight path: 7.2 + 0.3 = 7.5, with
    // nothing folded back at 7.28.
    EXPECT_NEAR(gs().bulletbubbles->table[key].Get()->transform()->position().x, 7.5f, 1e-4f);
    gs().spinning = true;
    play->moveAndBounce(key);
    EXPECT_EQ(shotsInFlight(), 0);
}

TEST_F(ShotsTest, AFlyingShotLeavesACloudPuffEveryTwoNominalFrames) {
    play->addBulletBubble(0, -5, 0, 0.01f, 1, true);
    play->addBulletBubble(1, -5, 0, 0.01f, 2, false);
    const int before = gs().cloudEffect->Counter;
    // Ten frames at one puff every two give 5; if the second shot left puffs too, the count would
    // be 10.
    game.Step(10);
    EXPECT_EQ(gs().cloudEffect->Counter - before, 5) << "only the bouncing shot leaves puffs";
}

TEST_F(ShotsTest, AfterGameOverShotsStayWhereTheyAre) {
    play->addBulletBubble(0, -5, 0, 0.3f, 1, true);
    gs().gameOver = true;
    game.Step(3);
    EXPECT_FLOAT_EQ(shot()->transform()->position().y, -5);
}

TEST_F(ShotsTest, TheHitTestCountsAPointExactlyOnTheContactRadius) {
    play->setGrid(3, 3, 2);
    const engine::Vec3 c = play->grid2global(3, 3);
    EXPECT_TRUE(play->hitsGrid(c.x + 0.70f, c.y));
    EXPECT_FALSE(play->hitsGrid(c.x + 0.71f, c.y));
}

// The same aim lands in the same cell whatever the frame rate: at 30 frames
// per second a shot moves in two steps of one radius, each tested.
class ShotsAtFrameRate : public ShotTest, public ::testing::WithParamInterface<int> {
  protected:
    // The rate has to reach the base constructor, which already runs the scene's first frame.
    // GetParam() can be read this early because gtest sets the parameter before it constructs the
    // fixture.
    ShotsAtFrameRate() : ShotTest(GetParam()) {}
};

TEST_P(ShotsAtFrameRate, LandsInTheSameCell) {
    // Fills (-2, 4), (-2, 5), (-3, 6) and (-3, 7) with colour 2, which does not match the colour 1
    // shot. The next cell down the same zigzag is (-4, 8), where the shot is expected to stick.
    Column(-2, 4, 2, 4);
    Tap(shooter() + engine::Vec3{0.35f, 6, 0});
    ASSERT_TRUE(game.StepUntil([this] { return shotsInFlight() == 0; }, 200));
    EXPECT_EQ(gs().previousStickI, -4);
    EXPECT_EQ(gs().previousStickJ, 8);
}

TEST_P(ShotsAtFrameRate, TravelsAFrameFactorOfTheNominalSpeedPerFrame) {
    play->addBulletBubble(0, -5, 0, 0.44f, 1, true);
    game.Step();
    // The speed is given per frame at 60 Hz: one frame covers 0.44 at 60 and 0.88 at 30, ending at
    // -4.56 and -4.12.
    EXPECT_NEAR(shot()->transform()->position().y, -5 + 0.44f * 60 / static_cast<float>(GetParam()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ShotsAtFrameRate, ::testing::Values(30, 60));

}  // namespace
