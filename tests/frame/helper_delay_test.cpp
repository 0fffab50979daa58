/*
 * Steps a headless game to check the two ways Helper controls when an action runs.
 * PerformWithDelay postpones an action by game time and can tag it with an id, under which
 * TweenManager can cancel it. PerformActionAtMostOncePerTimeInterval runs an action at once or
 * drops it, judged by the real time since the last run under the same id. That history is static
 * state, which the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/log_capture.h"
#include "engine/tween/tween_manager.h"
#include "frame/frame_fixture.h"

namespace {

class PerformWithDelayTest : public FrameFixture {};

TEST_F(PerformWithDelayTest, NotPositiveDelaysRunBeforeReturning) {
    // NaN is in the list because every ordered comparison with it is false. It runs at once only
    // if the code asks whether the delay is above zero; a test for "zero or less" would let it
    // through to the timer.
    const std::vector<float> delays{0.0f, -1.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const float delay : delays) {
        for (const bool withId : {false, true}) {
            SCOPED_TRACE(testing::Message() << delay << (withId ? " with id" : " without id"));
            int runs = 0;
            if (withId) {
                Helper::PerformWithDelay(
                    delay, [&] { ++runs; }, "DestroyOnSceneChange");
            } else {
                Helper::PerformWithDelay(delay, [&] { ++runs; });
            }
            EXPECT_EQ(runs, 1);
        }
    }
    // Nothing is left to kill, so the immediate calls made with this id did not leave a tween
    // behind.
    EXPECT_EQ(engine::TweenManager::Instance().Kill("DestroyOnSceneChange"), 0);
}

TEST_F(PerformWithDelayTest, PositiveDelayRunsOnceAfterThatMuchGameTime) {
    int runs = 0;
    Helper::PerformWithDelay(0.5f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    game.StepSeconds(0.4);
    EXPECT_EQ(runs, 0);
    // Brings the total to 0.6 s, past the delay of 0.5 s. The two further seconds below would show
    // a repeat.
    game.StepSeconds(0.2);
    EXPECT_EQ(runs, 1);
    game.StepSeconds(2);
    EXPECT_EQ(runs, 1);

    // Even the smallest positive delay waits for a frame.
    Helper::PerformWithDelay(std::numeric_limits<float>::denorm_min(), [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    game.Step(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(PerformWithDelayTest, KillingTheIdCancelsOnlyThoseCalls) {
    std::vector<std::string> ran;
    Helper::PerformWithDelay(
        0.5f, [&] { ran.push_back("blocker"); }, "blocker");
    Helper::PerformWithDelay(
        0.5f, [&] { ran.push_back("other"); }, "other");
    Helper::PerformWithDelay(0.5f, [&] { ran.push_back("plain"); });
    game.StepSeconds(0.25);
    // Kill returns how many tweens it stopped. All three calls are halfway through their delay
    // here, and the untagged one is not touched by any id.
    EXPECT_EQ(engine::TweenManager::Instance().Kill("blocker"), 1);
    game.StepSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"other", "plain"}));
}

TEST_F(PerformWithDelayTest, CallsWithoutAnIdOutliveASceneChange) {
    engine::SceneManager::RegisterScene("Map", [] {});
    engine::SceneManager::RegisterScene("Play", [] {});
    engine::SceneManager::LoadScene("Map");
    game.Step();

    // The actions read the scene name when they run, not when they are scheduled, so the surviving
    // one reports "Play" although it was set up in "Map".
    std::vector<std::string> ranIn;
    Helper::PerformWithDelay(
        1.0f, [&] { ranIn.push_back("scene-bound in " + engine::SceneManager::ActiveSceneName()); },
        "DestroyOnSceneChange");
    Helper::PerformWithDelay(1.0f,
                             [&] { ranIn.push_back("free in " + engine::SceneManager::ActiveSceneName()); });
    game.StepSeconds(0.5);

    // What a scene transition does: kill the scene-bound tweens, then load.
    engine::TweenManager::Instance().Kill("DestroyOnSceneChange");
    engine::SceneManager::LoadScene("Play");
    game.StepSeconds(1.5);
    EXPECT_EQ(ranIn, std::vector<std::string>{"free in Play"});
}

TEST_F(PerformWithDelayTest, MissingActionIsLoggedWhenItWouldRun) {
    engine::testing::LogCapture log;
    Helper::PerformWithDelay(0.0f, nullptr);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    Helper::PerformWithDelay(0.1f, nullptr);
    // Still one error: a missing action is noticed only when the delay is over, not when the call
    // is made.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    game.StepSeconds(0.5);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
}

// Frames of 1/8 s, so that real time since start-up is exact in binary.
class ThrottleTest : public FrameFixture {
  protected:
    ThrottleTest() : FrameFixture(8) {}

    // Runs the throttled action once and tells whether it ran.
    bool Request(const std::string& id) {
        // Captured by reference, which works because the action runs inside the call below or not
        // at all.
        bool ran = false;
        Helper::PerformActionAtMostOncePerTimeInterval([&] { ran = true; }, id, 0.25f);
        return ran;
    }
};

TEST_F(ThrottleTest, RunsAtMostOncePerIntervalPerId) {
    struct Call {
        int frame;  // real time is frame / 8 seconds
        const char* id;
        bool runs;
    };
    // The interval of 0.25 s is two frames and has to be exceeded, so a repeat needs three. "pop"
    // runs at frame 3, is refused at frame 5 (0.25 s later) and runs at frame 6 (0.375 s later).
    const std::vector<Call> calls{
        {0, "pop", false},                        // a new id counts as run at start-up
        {1, "pop", false},   {2, "pop", false},   // exactly one interval since start-up: not more than it
        {3, "pop", true},    {3, "pop", false},   // same frame
        {4, "pop", false},   {5, "pop", false},   // exactly one interval since the last run
        {6, "pop", true},    {6, "chime", true},  // each id has its own history
        {7, "chime", false}, {40, "pop", true},  {40, "chime", true},
    };
    int frame = 0;
    for (const Call& call : calls) {
        // Entries must be in frame order, as the difference is the number of frames to step. It is
        // 0 for two requests in the same frame.
        game.Step(call.frame - frame);
        frame = call.frame;
        SCOPED_TRACE(testing::Message() << call.id << " at frame " << call.frame);
        ASSERT_EQ(engine::Time::realtimeSinceStartup(), static_cast<float>(call.frame) / 8);
        EXPECT_EQ(Request(call.id), call.runs);
    }
}

TEST_F(ThrottleTest, DroppedRequestsAreNotPostponed) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    game.Step(3);
    Helper::PerformActionAtMostOncePerTimeInterval(count, "pop", 0.25f);
    Helper::PerformActionAtMostOncePerTimeInterval(count, "pop", 0.25f);
    // Ten more frames, well over the interval, would give a postponed second request time to run.
    game.Step(10);
    EXPECT_EQ(runs, 1);
    Helper::PerformActionAtMostOncePerTimeInterval(count, "pop", 0.25f);
    EXPECT_EQ(runs, 2);
}

TEST_F(ThrottleTest, ResetForgetsTheHistory) {
    game.Step(3);
    EXPECT_TRUE(Request("pop"));
    // After the reset the id counts as run at start-up again. The second request passes in the
    // same frame because start-up is 0.375 s ago; at frame 2 or earlier it would be refused even
    // after a reset.
    Helper::ResetRunState();
    EXPECT_TRUE(Request("pop"));
}

}  // namespace
