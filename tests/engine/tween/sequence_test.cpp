/*
 * Lays out tweens, intervals and callbacks on sequences, steps a manager by hand in fixed frames
 * and compares the values with ones worked out from the layout. The fixture shares a clock and a
 * log: Step moves the clock, the manager's update fires the callbacks, and those made by Note
 * write their name and the clock into the log, so one log shows both order and time. Layout has to
 * be finished before the first step, since a sequence that has played takes no more tweens.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
  protected:
    // The tween's getter and setter hold a reference to value, so value must stay alive for as
    // long as the manager is stepped.
    Tween Linear(float& value, float end, float seconds) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // Steps whole frames and remembers the clock, so callbacks can say when they ran.
    void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so a callback fired inside the update logs the
            // time at the end of its frame.
            clock += dt;
            tweens.Update(dt, dt);
        }
    }
    std::function<void()> Note(const char* what) {
        // Keeps the bare pointer until the callback runs, so pass a string literal. The clock is
        // read when the callback runs, not when it is made.
        return [this, what] { log.emplace_back(what, clock); };
    }

    TweenManager tweens;
    float clock = 0.0f;
    std::vector<std::pair<std::string, float>> log;
};

TEST_F(SequenceTest, InsertedTweensIntervalsAndCallbacksRunAtTheirTimes) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    // Resulting layout: x runs 0 to 1 s, the interval ends at 1.5 s with its callback, y runs 0.25
    // to 0.75 s and z 0.5 to 0.7 s. The inserts lie inside that span, so the duration stays 1.5 s.
    sequence.Append(Linear(x, 10.0f, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Insert(0.25f, Linear(y, 1.0f, 0.5f))
        .InsertCallback(0.5f, Note("half"))
        .Join(Linear(z, 2.0f, 0.2f))  // with the callback placed last, at 0.5 s
        .OnComplete(Note("done"));

    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Step(4, 0.05f);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 0.0f);  // not reached yet
    // Ten frames make 0.5 s: y is halfway, (0.5 - 0.25) / 0.5, and z is just starting.
    Step(6, 0.05f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_NEAR(z, 0.0f, 1e-4f);
    Step(4, 0.05f);
    EXPECT_NEAR(z, 2.0f, 1e-4f);
    Step(26, 0.05f);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
    EXPECT_NEAR(y, 1.0f, 1e-4f);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].first, "half");
    EXPECT_NEAR(log[0].second, 0.5f, 1e-4f);
    EXPECT_EQ(log[1].first, "after interval");
    EXPECT_NEAR(log[1].second, 1.5f, 1e-4f);
    // The last callback and the completion both fall at 1.5 s; the callback has to come first.
    EXPECT_EQ(log[2].first, "done");
    EXPECT_NEAR(log[2].second, 1.5f, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnOverallEaseMovesTheInnerEvents) {
    Sequence sequence = tweens.CreateSequence();
    // The interval is appended after the callback, which makes the duration 1 s, so progress
    // equals seconds. The next frame, 0.75² = 0.5625, is the first past the callback's 0.5.
    sequence.InsertCallback(0.5f, Note("half")).AppendInterval(0.5f).SetEase(Ease::InQuad);
    Step(14, 0.05f);
    EXPECT_TRUE(log.empty());  // eased time 0.7² = 0.49
    Step(1, 0.05f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NEAR(log[0].second, 0.75f, 1e-4f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> expected;  // after each 0.1 s frame
    int callbacks;
};

TEST_F(SequenceTest, LoopsRestartFromTheFirstValueOrPlayBack) {
    // A bob: up 10, down to -10, back to 0, in 0.8 s; a callback at 0.15 s on forward passes.
    const std::vector<LoopCase> cases = {
        {"restart", LoopType::Restart, {5, 10, 5, 0, -5, -10, -5, 0, 5, 10}, 2},
        {"yoyo", LoopType::Yoyo, {5, 10, 5, 0, -5, -10, -5, 0, -5, -10, -5, 0, 5, 10, 5, 0, 5, 10}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loops are endless, so each case has its own manager; a shared one would go on
        // writing to the y of a finished case.
        TweenManager local;
        float y = 0.0f;
        int calls = 0;
        const auto leg = [&](float end, float seconds) {
            return local.To([&y] { return y; }, [&y](float v) { y = v; }, end, seconds).SetEase(Ease::Linear);
        };
        Sequence bob = local.CreateSequence();
        // The second leg has to start from the 10 where the first left y, not from the 0 at its
        // creation: 10 - 20 * 0.1 / 0.4 gives the 5 expected after frame 3.
        bob.Append(leg(10.0f, 0.2f))
            .Append(leg(-10.0f, 0.4f))
            .Append(leg(0.0f, 0.2f))
            .InsertCallback(0.15f, [&calls] { ++calls; })
            .SetLoops(-1, c.type);
        for (std::size_t frame = 0; frame < c.expected.size(); ++frame) {
            local.Update(0.1f, 0.1f);
            EXPECT_NEAR(y, c.expected[frame], 1e-3f) << "frame " << frame + 1;
        }
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_TRUE(bob.IsActive());
    }
}

TEST_F(SequenceTest, KilledSequenceStopsItsTweensAndCompletedOneRunsWhatIsLeft) {
    float a = 0.0f, b = 0.0f;
    Sequence killed = tweens.CreateSequence();
    killed.Append(Linear(a, 1.0f, 1.0f)).AppendCallback(Note("killed end")).SetId("DestroyOnSceneChange");
    Sequence completed = tweens.CreateSequence();
    Tween inner = Linear(b, 4.0f, 1.0f).OnComplete(Note("inner"));
    completed.Append(inner).AppendCallback(Note("completed end")).OnComplete(Note("completed"));
    Step(2, 0.1f);
    inner.Kill();  // a tween inside a sequence is the sequence's to control

    EXPECT_EQ(tweens.Kill("DestroyOnSceneChange"), 1);
    // Complete plays the rest at once and in order: the inner tween with its completion, the
    // callback at the end, then the sequence's own completion. The 20 frames after it must not run
    // any of them again.
    completed.Complete();
    const float aWhenKilled = a;
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(a, aWhenKilled);
    EXPECT_FLOAT_EQ(b, 4.0f);
    std::vector<std::string> names;
    for (const auto& entry : log) names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"inner", "completed end", "completed"}));
}

TEST_F(SequenceTest, LayoutIsRefusedOnceTheSequenceHasPlayed) {
    float a = 0.0f, late = 0.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Linear(a, 1.0f, 0.5f));
    Step(1, 0.1f);
    Tween lateTween = Linear(late, 1.0f, 0.5f);
    // Had this been accepted, the duration would be 1 s, and the sequence would still be active
    // after the six frames.
    sequence.Append(lateTween);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    Step(5, 0.1f);
    EXPECT_NEAR(late, 1.0f, 1e-4f);  // refused, so it played on its own
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine
