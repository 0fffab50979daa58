/*
 * Checks the tween manager by feeding it frame times directly and comparing the tweened variables
 * after each frame. Tweens are started on plain local variables through getter and setter lambdas,
 * then controlled by handle, id or target. The tests cover the course of a value under the various
 * options, the difference between killing and completing, and changes made from callbacks while an
 * update is running. In that last group the order in which tweens are created matters, as it
 * decides which ones the update has yet to reach.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kStep = 0.1f;

class TweenManagerTest : public ::testing::Test {
  protected:
    void Step(int frames, float dt = kStep) {
        // Passes the same step as scaled and as unscaled time, so tweens of either kind advance
        // alike here.
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }
    // Sets no ease, so a tween follows the default OutQuad unless the test chooses another. The
    // lambdas refer to value, which has to outlive the stepping.
    Tween FloatTween(float& value, float end, float seconds) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds);
    }

    TweenManager tweens;
};

struct ValueCase {
    const char* name;
    // Applied right after creation and before the first frame.
    std::function<void(Tween&)> setUp;
    float start;
    // The end as passed to To. From makes it the starting value instead, and SetRelative adds it
    // to the start: 4 with an end of 2 finishes at 6.
    float end;
    float seconds;
    std::vector<float> expected;  // after each 0.1 s frame
};

TEST_F(TweenManagerTest, ValueTweenOptionsShapeTheCourse) {
    const auto linear = [](Tween& t) -> Tween& { return t.SetEase(Ease::Linear); };
    // OutQuad after 0.1 of 0.5 s is 1 - 0.8² = 0.36, hence 3.6. Snapping rounds 0.75, 1.5 and 2.25
    // to 1, 2 and 2. Where one restart cycle meets the next, the new cycle's start shows, so frame
    // 4 gives 0 and the end value appears just after the last cycle. A surplus entry at the end of
    // a list checks that a finished tween leaves its value alone.
    const std::vector<ValueCase> cases = {
        {"default ease is OutQuad", [](Tween&) {}, 0, 10, 0.5f, {3.6f, 6.4f, 8.4f, 9.6f, 10, 10}},
        {"linear with delay",
         [&](Tween& t) { linear(t).SetDelay(0.2f); },
         0,
         10,
         0.4f,
         {0, 0, 2.5f, 5, 7.5f, 10}},
        {"from", [&](Tween& t) { linear(t).From(); }, 0, 10, 0.4f, {7.5f, 5, 2.5f, 0, 0}},
        {"relative end", [&](Tween& t) { linear(t).SetRelative(); }, 4, 2, 0.4f, {4.5f, 5, 5.5f, 6, 6}},
        {"snapping", [&](Tween& t) { linear(t).SetSnapping(); }, 0, 3, 0.4f, {1, 2, 2, 3}},
        {"restart loops", [&](Tween& t) { linear(t).SetLoops(2); }, 0, 4, 0.4f, {1, 2, 3, 0, 1, 2, 3, 4, 4}},
        {"yoyo loops",
         [&](Tween& t) { linear(t).SetLoops(3, LoopType::Yoyo); },
         0,
         4,
         0.4f,
         {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}},
        {"endless yoyo",
         [&](Tween& t) { linear(t).SetLoops(-1, LoopType::Yoyo); },
         0,
         4,
         0.4f,
         {1, 2, 3, 4, 3, 2, 1, 0, 1}},
        {"OutBack passes the end",
         [](Tween& t) { t.SetEase(Ease::OutBack); },
         0,
         1,
         0.4f,
         {0.81741f, 1.08770f, 1.06414f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager per case, because the endless yoyo never finishes and refers to this case's
        // value.
        TweenManager local;
        float value = c.start;
        Tween tween =
            local.To([&value] { return value; }, [&value](float v) { value = v; }, c.end, c.seconds);
        c.setUp(tween);
        for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
            local.Update(kStep, kStep);
            EXPECT_NEAR(value, c.expected[frame], 1e-3f) << "frame " << frame + 1;
        }
    }
}

TEST_F(TweenManagerTest, FromShowsTheGivenValueBeforeTheFirstFrame) {
    float value = 1.0f;
    // From turns the given 0 into the start and the current 1 into the end, and writes the start
    // at once; no update runs before the check.
    FloatTween(value, 0.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenManagerTest, IntegerTweenCountsInWholeStepsAndReportsElapsedTime) {
    int shown = 750;
    std::vector<float> elapsed;
    tweens.To([&shown] { return shown; }, [&shown](int v) { shown = v; }, 1000, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnUpdate([&elapsed](float seconds) { elapsed.push_back(seconds); });
    Step(4);
    EXPECT_TRUE(elapsed.empty());  // the delay is not part of the play time
    // Eight frames are 0.8 s, of which 0.5 s is delay: 750 + 250 * 0.3 = 825.
    Step(4);
    EXPECT_EQ(shown, 825);
    Step(7);
    EXPECT_EQ(shown, 1000);
    // Frame 5 ends exactly with the delay and already reports 0; frames 5 to 15 then report 0 to 1
    // s in steps of 0.1, which makes 11 calls.
    ASSERT_EQ(elapsed.size(), 11u);
    EXPECT_NEAR(elapsed[0], 0.0f, 1e-5f);
    EXPECT_NEAR(elapsed.back(), 1.0f, 1e-5f);
}

TEST_F(TweenManagerTest, KillByIdSkipsTheCompletionAndCompleteByTargetRunsIt) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> completed;
    // Ids may be strings or addresses. The two variables are there for their distinct addresses;
    // their values play no part.
    const int owner = 0;  // stands for a screen object used as an id
    const int sprite = 0;
    FloatTween(a, 1.0f, 1.0f).SetId("DestroyOnSceneChange").OnComplete([&] { completed.push_back("a"); });
    FloatTween(b, 1.0f, 1.0f).SetId(&owner).OnComplete([&] { completed.push_back("b"); });
    FloatTween(c, 5.0f, 1.0f).SetTarget(&sprite).OnComplete([&] { completed.push_back("c"); });
    Step(2);

    EXPECT_EQ(tweens.Kill("DestroyOnSceneChange"), 1);
    EXPECT_FALSE(tweens.IsTweening("DestroyOnSceneChange"));
    EXPECT_TRUE(tweens.IsTweening(&owner));
    EXPECT_EQ(tweens.Kill(&sprite), 0);  // a target is not an id
    // Completing by target writes the end value and runs the completion inside the call, without
    // waiting for an update.
    EXPECT_EQ(tweens.CompleteTarget(&sprite), 1);
    EXPECT_FLOAT_EQ(c, 5.0f);
    EXPECT_EQ(completed, std::vector<std::string>{"c"});

    const float aWhenKilled = a;
    // Two more seconds let the remaining tween finish by itself, so b is logged after c, and the
    // killed one is never logged.
    Step(20);
    EXPECT_FLOAT_EQ(a, aWhenKilled);
    EXPECT_EQ(completed, (std::vector<std::string>{"c", "b"}));
}

TEST_F(TweenManagerTest, KillWithCompleteAndHandleControl) {
    float a = 0.0f, b = 0.0f;
    int completions = 0;
    Tween first = FloatTween(a, 2.0f, 1.0f).SetId("x").OnComplete([&] { ++completions; });
    Tween second = FloatTween(b, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(1);
    // With true as second argument the tween jumps to its end and its completion runs before it is
    // dropped.
    EXPECT_EQ(tweens.Kill("x", true), 1);
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first.IsActive());

    second.Kill();
    EXPECT_FALSE(second.IsActive());
    second.Complete();  // a dead handle does nothing
    Step(20);
    // Still the one completion of the first tween: neither the plain kill nor Complete on the dead
    // handle adds to it.
    EXPECT_EQ(completions, 1);
    EXPECT_LT(b, 3.0f);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenManagerTest, CallbacksMayKillStartAndCompleteTweensDuringTheUpdate) {
    float killer = 0.0f, victim = 0.0f, spawned = 0.0f, completedByOther = 0.0f;
    int victimCompletions = 0, otherCompletions = 0;
    // Created first, so the update reaches it before the victim and the other tween. Its 0.2 s end
    // in the second frame, and that is when the callback runs.
    FloatTween(killer, 1.0f, 0.2f).OnComplete([&] {
        tweens.Kill("victim");  // later in the list: must not move in this frame any more
        tweens.Complete("other");
        FloatTween(spawned, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("spawned");
    });
    Tween victimTween =
        FloatTween(victim, 1.0f, 1.0f).SetId("victim").OnComplete([&] { ++victimCompletions; });
    // Lasts 5 s, far longer than the test plays, so it can reach 7 solely through the callback.
    FloatTween(completedByOther, 7.0f, 5.0f).SetId("other").OnComplete([&] { ++otherCompletions; });

    Step(1);
    const float victimBefore = victim;
    Step(1);
    EXPECT_FLOAT_EQ(victim, victimBefore);
    EXPECT_FALSE(victimTween.IsActive());
    EXPECT_EQ(otherCompletions, 1);
    EXPECT_FLOAT_EQ(completedByOther, 7.0f);
    EXPECT_FLOAT_EQ(spawned, 0.0f);  // a tween made in the update starts with the next frame
    EXPECT_TRUE(tweens.IsTweening("spawned"));
    Step(1);
    // One whole frame of 0.1 s: the frame that created the tween does not count towards its time.
    EXPECT_NEAR(spawned, 0.1f, 1e-5f);
    Step(20);
    EXPECT_FLOAT_EQ(victim, victimBefore);
    EXPECT_EQ(victimCompletions, 0);
}

TEST_F(TweenManagerTest, ATweenMayKillItselfOrResetEverythingFromItsOwnCallback) {
    float value = 0.0f, resetter = 0.0f, bystander = 0.0f;
    int completions = 0;
    Tween self = FloatTween(value, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // The callback uses the handle it is attached to, so it is set after self has been assigned.
    // The limits 0.25 and 0.45 lie between two frame times, so rounding in the summed steps cannot
    // change the frame: the kill comes in frame 3, the reset in frame 5.
    self.OnUpdate([&](float elapsed) {
        if (elapsed > 0.25f) self.Kill(true);
    });
    FloatTween(resetter, 1.0f, 1.0f).OnUpdate([&](float elapsed) {
        if (elapsed > 0.45f) tweens.Reset();
    });
    // Created after the resetter, so it is still waiting for its turn in the frame in which the
    // reset happens.
    Tween bystanderTween = FloatTween(bystander, 1.0f, 1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(value, 1.0f);  // killed with completion: jumped to the end, completed once
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_FALSE(bystanderTween.IsActive());
    // Taken after the frame with the reset; three more frames must not move either value.
    const float resetterAtReset = resetter;
    const float bystanderAtReset = bystander;
    Step(3);
    EXPECT_FLOAT_EQ(resetter, resetterAtReset);
    EXPECT_FLOAT_EQ(bystander, bystanderAtReset);
}

TEST_F(TweenManagerTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTween(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTween(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    for (int i = 0; i < 5; ++i) tweens.Update(0.0f, 0.1f);  // game paused: time scale 0
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    for (int i = 0; i < 5; ++i) tweens.Update(0.05f, 0.1f);  // half speed
    // Five frames of 0.05 s since the pause make 0.25 s, while the unscaled tween has had ten
    // frames of 0.1 s.
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_NEAR(unscaled, 1.0f, 1e-5f);
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceAfterItsTimeUnlessKilledById) {
    int calls = 0, cancelled = 0;
    tweens.DelayedCall(0.3f, [&] { ++calls; });
    tweens.DelayedCall(0.3f, [&] { ++cancelled; }).SetId("later");
    Step(2);
    EXPECT_EQ(calls, 0);
    // Comes one frame before the call is due; the next step reaches 0.3 s and runs just the other
    // one.
    tweens.Kill("later");
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TweenManagerTest, GotoJumpsIntoAnEndlessLoopAndPlaysOn) {
    float value = 0.0f;
    Tween tween = FloatTween(value, 5.0f, 5.0f).SetEase(Ease::Linear).SetLoops(-1);
    // Writes the value for 3 s at once, with no update in between.
    tween.Goto(3.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(25);
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // 3 + 2.5 s wraps into the next cycle
    // An endless loop has no last cycle to reach, so Complete goes to the end value of a cycle and
    // ends the tween.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
