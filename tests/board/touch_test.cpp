/*
 * Sends pointer events through the input queue, a frame at a time, and checks whether the release
 * fires the front bubble of the queue or is refused. The events are given in world units, often
 * relative to the shooter, and ShotTest turns them into window pixels. The remaining tests call
 * the aiming helpers directly, with a touch history written by hand and keyed by frame number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "board/aimline_component.h"
#include "engine/render/sprite_renderer.h"
#include "shots_fixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;
using shot_testing::ShotTest;

class TouchTest : public ShotTest {};

TEST_F(TouchTest, PressAndReleaseAboveTheShooterFiresTheFrontBubbleTowardsThePointer) {
    CountSounds();
    const engine::Vec3 s = shooter();
    // An offset of 3 across and 4 up has length 5, so the direction is (0.6, 0.8) and the speed of
    // 0.44 splits into 0.264 and 0.352.
    const engine::Vec3 target{s.x + 3, s.y + 4, 0};
    Tap(target);
    ASSERT_EQ(shotsInFlight(), 1);
    const bubbleComponent* flying = record(shot());
    EXPECT_EQ(flying->num, 1);
    EXPECT_TRUE(flying->canBounce);
    EXPECT_NEAR(flying->xv, 0.44f * 0.6f, 0.01f);
    EXPECT_NEAR(flying->yv, 0.44f * 0.8f, 0.01f);
    EXPECT_EQ(gs().shots, 1);
    EXPECT_FALSE(sprite(front())->enabled()) << "the fired bubble stays at the front, hidden";
    EXPECT_EQ(clips["bubbleShootClip"], 1);
}

TEST_F(TouchTest, ReleaseBelowTheShooterFromAPressBelowItFiresAwayFromThePointer) {
    const engine::Vec3 s = shooter();
    // Press and release both lie to the lower left, so the shot has to leave to the upper right,
    // with both speeds positive. The press counts too: one that starts above and ends below is
    // refused in the next test.
    Pointer(Kind::Down, {s.x - 2, s.y - 0.5f, 0});
    game.Step();
    Pointer(Kind::Up, {s.x - 2, s.y - 0.5f, 0});
    game.Step();
    ASSERT_EQ(shotsInFlight(), 1);
    EXPECT_GT(record(shot())->xv, 0);
    EXPECT_GT(record(shot())->yv, 0);
}

TEST_F(TouchTest, EachFiringConditionRefusesTheRelease) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::function<void()> release;
    };
    // This gesture is well above the shooter and would fire on a quiet board, so where it is used
    // only the arranged state can be the reason for the refusal.
    const auto plainRelease = [this] {
        Pointer(Kind::Down, shooter() + engine::Vec3{1, 4, 0});
        game.Step();
        Pointer(Kind::Up, shooter() + engine::Vec3{1, 4, 0});
        game.Step();
    };
    // Used where the gesture itself is what gets refused.
    const auto none = [] {};
    const Case cases[] = {
        {"press in the top strip", none,
         [this] {
             Pointer(Kind::Down, {0, 0.97f * engine::Camera::main()->orthographicSize(), 0});
             game.Step();
             Pointer(Kind::Move, shooter() + engine::Vec3{1, 4, 0});
             game.Step();
             Pointer(Kind::Up, shooter() + engine::Vec3{1, 4, 0});
             game.Step();
         }},
        {"grid still growing in", [this] { group()->transform()->SetLocalScale({0.95f, 0.95f, 1}); },
         plainRelease},
        {"game over", [this] { gs().gameOver = true; }, plainRelease},
        {"effects still due",
         [this] { play->delayEffect(gs().frameCounter + 1000, PlayManager::delayedEffectClass{}); },
         plainRelease},
        {"a shot in flight",
         [this] { play->addBulletBubble(6, 8, 0, 0, 1, true); }, plainRelease},
        {"pressed above, released below",
         none,
         [this] {
             Pointer(Kind::Down, shooter() + engine::Vec3{1, 4, 0});
             game.Step();
             Pointer(Kind::Move, shooter() + engine::Vec3{1, -0.5f, 0});
             game.Step();
             Pointer(Kind::Up, shooter() + engine::Vec3{1, -0.5f, 0});
             game.Step();
         }},
        {"too close to the border", none,
         [this] {
             Pointer(Kind::Down, {7.67f, 0, 0});
             game.Step();
             Pointer(Kind::Up, {7.67f, 0, 0});
             game.Step();
         }},
        {"flicked out of the play area", none,
         [this] {
             Pointer(Kind::Down, {4, 0, 0});
             game.Step();
             Pointer(Kind::Move, {5.5f, 0, 0});
             game.Step();
             Pointer(Kind::Up, {7.0f, 0, 0});
             game.Step();
         }},
        {"too close to the shooter", none,
         [this] {
             // 0.3 across and 0.6 up is only about 0.67 away from the shooter.
             Pointer(Kind::Down, shooter() + engine::Vec3{0.3f, 0.6f, 0});
             game.Step();
             Pointer(Kind::Up, shooter() + engine::Vec3{0.3f, 0.6f, 0});
             game.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one board, so whatever an earlier one left behind is undone first;
        // otherwise a refusal could come from the wrong condition.
        gs().gameOver = false;
        gs().delayedEffects.clear();
        gs().halted = false;
        gs().mouseStartedFromUI = false;
        group()->transform()->SetLocalScale({1, 1, 1});
        // The handles are needed to destroy the shots, so the table is cleared only afterwards;
        // the frame that follows runs before the next case is arranged.
        for (auto& [key, handle] : gs().bulletbubbles->table) engine::Object::Destroy(handle.Get());
        gs().bulletbubbles->table.clear();
        game.Step();
        c.arrange();
        // Read after arrange, so that only the gesture can change the count.
        const int before = gs().shots;
        c.release();
        EXPECT_EQ(gs().shots, before);
        EXPECT_FALSE(gs().prev) << "the release always clears the held position";
    }
}

TEST_F(TouchTest, SmartTouchAimsByTheOlderWindowWhileThePointerIsSteady) {
    gs().frameCounter = 100;
    std::map<int, engine::Vec2>& history = gs().previoustouch.emplace();
    // The last three frames (98 to 100) jump to x = 3 while all older ones stay at 1, so the
    // result shows which window was used.
    for (int f = 80; f <= 100; ++f) history[f] = {f >= 98 ? 3.0f : 1.0f, 2.0f};
    const engine::Vec2 steady = play->smartTouch2();
    EXPECT_FLOAT_EQ(steady.x, 1.0f) << "no spread in the older window: the recent frames do not count";
    EXPECT_FLOAT_EQ(steady.y, 2.0f);

    // A spread of 0.01 in x over the older window weighs the recent window by one half.
    for (int f = 90; f <= 96; ++f) history[f] = {f % 2 == 0 ? 0.99f : 1.01f, 2.0f};
    // The window is given in frames back from frameCounter, both ends included: 4 to 10 means
    // frames 96 down to 90, the ones just rewritten.
    const float olderMean = play->mean(history, 4, 10, "X");
    const float w = play->stdev(history, 4, 10, "X") / 0.02f;
    const engine::Vec2 moving = play->smartTouch2();
    // Four values of 0.99 and three of 1.01 have a mean of 0.9986 and a deviation of 0.0099, so w
    // is about 0.495 and the aim lands near x = 1.66, between the two windows.
    EXPECT_NEAR(moving.x, (w * 3.0f + olderMean) / (w + 1), 1e-5f);
    EXPECT_GT(w, 0.4f);
}

TEST_F(TouchTest, MeanAndStdevReadTheNamedComponentOverTheWindow) {
    gs().frameCounter = 10;
    const std::map<int, engine::Vec2> table{{10, {1, 10}}, {9, {3, 20}}, {8, {5, 30}}};
    EXPECT_FLOAT_EQ(play->mean(table, 0, 2, "X"), 3);
    EXPECT_FLOAT_EQ(play->mean(table, 0, 2, "Y"), 20);
    // The deviation divides by the number of values, not by one less: 1, 3 and 5 give (4 + 0 + 4)
    // / 3.
    EXPECT_FLOAT_EQ(play->stdev(table, 0, 2, "X"), std::sqrt(8.0f / 3));
    // Starting at 1 leaves out the current frame, so only 3 and 5 are averaged.
    EXPECT_FLOAT_EQ(play->mean(table, 1, 2, "X"), 4);
}

TEST_F(TouchTest, GestureStripsAtTheTopAndBottom) {
    // Half the visible height, so a multiple of s is a share of the way from the middle to the
    // edge. Testing 0.94 and 0.96 brackets the strips' start at 0.95.
    const float s = engine::Camera::main()->orthographicSize();
    EXPECT_TRUE(play->UpDownGestureArea({0, 0.96f * s, 0}));
    EXPECT_FALSE(play->UpDownGestureArea({0, 0.94f * s, 0}));
    // The test screen (540 x 960) is wider than 0.556875, so the bottom strip starts at -0.95.
    EXPECT_TRUE(play->UpDownGestureArea({0, -0.96f * s, 0}));
    EXPECT_FALSE(play->UpDownGestureArea({0, -0.94f * s, 0}));
}

}  // namespace
