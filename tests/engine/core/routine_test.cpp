/*
 * Covers when coroutines started on a component resume, what stops them and how failures are
 * reported. Routines note the frame number or count their steps, and the tests step the headless
 * game and compare. StartRoutine runs the body at once up to its first wait, so each record begins
 * before any further frame is stepped. Flags, counters and lists live in the test and are reached
 * through pointers, which lets them be read after a routine is gone.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "hook_journal.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Host : public Component {};

// Sets a flag when the routine's frame is destroyed, to see that locals die with it.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// Takes a function and not a finished awaiter, so that the wait is created inside the routine when
// it is reached. The function is a by-value parameter and is kept with the coroutine, so a
// temporary lambda at the call is fine. The list has to outlive the routine.
Routine WaitThenRecord(std::function<RoutineAwaiter()> wait, std::vector<int64_t>* resumedAt) {
    resumedAt->push_back(Time::frameCount());
    co_await wait();
    resumedAt->push_back(Time::frameCount());
}

Routine Forever(bool* destroyed, int* steps) {
    Sentinel sentinel{destroyed};
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

class RoutineTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
    // Declared after the game, so it is created once the game exists.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, EachWaitResumesOnTheExpectedFrame) {
    bool flag = false;
    struct Case {
        std::string name;
        std::function<RoutineAwaiter()> wait;
        int64_t expectedFrame;
    };
    // Started after frame 2 (60 frames per second, so frame n ends at n/60 s).
    const std::vector<Case> cases{
        {"next frame", [] { return NextFrame(); }, 3},
        {"three frames", [] { return WaitFrames(3); }, 5},
        {"zero frames does not suspend", [] { return WaitFrames(0); }, 2},
        {"zero seconds waits a frame", [] { return WaitSeconds(0); }, 3},
        {"0.1 s is 6 frames", [] { return WaitSeconds(0.1f); }, 8},
        {"0.05 s of real time is 3 frames", [] { return WaitSecondsRealtime(0.05f); }, 5},
        {"until a flag set before frame 6", [&] { return WaitUntil([&] { return flag; }); }, 6},
    };
    // Sized up front because each routine keeps a pointer to its element, which growing the outer
    // vector would invalidate.
    std::vector<std::vector<int64_t>> resumedAt(cases.size());
    game.Step(2);
    for (size_t i = 0; i < cases.size(); ++i)
        host->StartRoutine(WaitThenRecord(cases[i].wait, &resumedAt[i]));
    for (int frame = 3; frame <= 12; ++frame) {
        // Set before the step, so the condition first holds when frame 6 checks it.
        if (frame == 6) flag = true;
        game.Step();
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(resumedAt[i].size(), 2u) << cases[i].name;
        EXPECT_EQ(resumedAt[i][0], 2) << cases[i].name << ": runs at once up to its first wait";
        EXPECT_EQ(resumedAt[i][1], cases[i].expectedFrame) << cases[i].name;
    }
}

TEST_F(RoutineTest, AWaitBegunDuringAFrameNeverEndsInThatFrame) {
    std::vector<int64_t> until, seconds;
    class Starter : public Component {
      public:
        Starter(std::vector<int64_t>* until, std::vector<int64_t>* seconds)
            : until_(until), seconds_(seconds) {}

      protected:
        void Update() override {
            // Starts both waits during the Update of frame 2, ahead of the point where that frame
            // resumes routines. Both conditions already hold by then, yet the waits have to last
            // until frame 3.
            if (Time::frameCount() != 2) return;
            StartRoutine(WaitThenRecord([] { return WaitUntil([] { return true; }); }, until_));
            StartRoutine(WaitThenRecord([] { return WaitSeconds(0); }, seconds_));
        }

      private:
        std::vector<int64_t>* until_;
        std::vector<int64_t>* seconds_;
    };
    GameObject::Create("starter")->AddComponent<Starter>(&until, &seconds);
    game.Step(3);
    EXPECT_EQ(until, (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(seconds, (std::vector<int64_t>{2, 3}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    std::vector<int64_t> scaled, real;
    Time::SetTimeScale(0.5f);
    host->StartRoutine(WaitThenRecord([] { return WaitSeconds(0.1f); }, &scaled));
    host->StartRoutine(WaitThenRecord([] { return WaitSecondsRealtime(0.1f); }, &real));
    game.Step(20);
    // At half scale, 0.1 s of game time needs 0.2 s of frames, which is 12 at 60 per second. The
    // real-time wait needs 6. The 0 is the start, before any frame.
    EXPECT_EQ(scaled, (std::vector<int64_t>{0, 12}));
    EXPECT_EQ(real, (std::vector<int64_t>{0, 6}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndOnRequest) {
    struct Case {
        std::string name;
        std::function<void(Host*, RoutineHandle)> stop;
        int stepsAfterStop;  // steps that still run before it stops (0: stopped at once)
    };
    const std::vector<Case> cases{
        {"StopRoutine", [](Host* h, RoutineHandle r) { h->StopRoutine(r); }, 0},
        {"StopAllRoutines", [](Host* h, RoutineHandle) { h->StopAllRoutines(); }, 0},
        {"object deactivated", [](Host* h, RoutineHandle) { h->gameObject()->SetActive(false); }, 0},
        {"component destroyed: at the end of the frame", [](Host* h, RoutineHandle) { Object::Destroy(h); },
         1},
        {"object destroyed", [](Host* h, RoutineHandle) { Object::Destroy(h->gameObject()); }, 1},
    };
    for (const Case& c : cases) {
        Host* owner = GameObject::Create("owner")->AddComponent<Host>();
        bool destroyed = false;
        int steps = 0;
        const RoutineHandle routine = owner->StartRoutine(Forever(&destroyed, &steps));
        ASSERT_TRUE(routine) << c.name;
        game.Step(2);
        // One step at the start and one for each of the two frames.
        ASSERT_EQ(steps, 3) << c.name;

        c.stop(owner, routine);
        // Stopping or deactivating destroys the coroutine, and its locals, inside the call. The
        // two cases that use Destroy leave it alive until the frame ends.
        EXPECT_EQ(destroyed, c.stepsAfterStop == 0) << c.name;
        // In a Destroy case the routine is resumed once more in the first of these frames, before
        // the removal, which brings the steps to 4.
        game.Step(2);
        EXPECT_TRUE(destroyed) << c.name << ": the routine's locals are gone";
        EXPECT_EQ(steps, 3 + c.stepsAfterStop) << c.name;
    }
}

Routine StopsItself(Host* host, RoutineHandle* self, int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
    // The stop arrives while the routine itself is running. The body carries on to its next wait
    // and is never resumed from there, so the count stays at 2.
    host->StopRoutine(*self);
    co_await NextFrame();
    ++*steps;
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAFinishedOneGivesAnEmptyHandle) {
    RoutineHandle self;
    int steps = 0;
    // The routine runs to its first wait before self is assigned. It reads self only after
    // resuming, when the handle is in place.
    self = host->StartRoutine(StopsItself(host, &self, &steps));
    game.Step(3);
    EXPECT_EQ(steps, 2);

    std::vector<int64_t> at;
    // A wait of zero frames does not suspend, so the routine has finished by the time StartRoutine
    // returns.
    EXPECT_FALSE(host->StartRoutine(WaitThenRecord([] { return WaitFrames(0); }, &at)));
    EXPECT_EQ(at.size(), 2u);
}

Routine Throws() {
    co_await NextFrame();
    // Thrown after a wait, so the exception comes up while a frame resumes the routine and not
    // inside StartRoutine.
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    testing::LogCapture log;
    host->StartRoutine(Throws());
    game.Step(2);
    EXPECT_EQ(log.Messages(LogLevel::Error), Lines{"A routine failed and was stopped: boom"});
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    testing::LogCapture log;
    host->gameObject()->SetActive(false);
    bool destroyed = false;
    int steps = 0;
    // Forever counts a step before its first wait, so a count of 0 shows that the body was not
    // entered at all.
    EXPECT_FALSE(host->StartRoutine(Forever(&destroyed, &steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

// Records the phases of the frame in which the end-of-frame wait resumes.
class PhaseRecorder final : public EngineSystem {
  public:
    explicit PhaseRecorder(HookJournal* journal) : journal_(journal) {}
    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Render) journal_->Add("render#" + std::to_string(Time::frameCount()));
    }

  private:
    HookJournal* journal_;
};

Routine EndOfFrame(HookJournal* journal) {
    co_await WaitForEndOfFrame();
    journal->Add("end of frame#" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    journal->Add("next frame#" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterRenderingOfTheSameFrame) {
    HookJournal journal;
    // Declared after the journal it writes to, so it is destroyed first.
    PhaseRecorder render(&journal);
    EngineSystems::Register(&render, SystemOrder::Render);
    class Starter : public Component {
      public:
        explicit Starter(HookJournal* j) : j_(j) {}

      protected:
        void Update() override {
            // Limited to frame 1 so that only one routine is started.
            if (Time::frameCount() == 1) StartRoutine(EndOfFrame(j_));
        }

      private:
        HookJournal* j_;
    };
    GameObject::Create("starter")->AddComponent<Starter>(&journal);
    game.Step(2);
    // A NextFrame wait begun after the rendering of frame 1 resumes at the usual point of frame 2,
    // ahead of its rendering.
    EXPECT_EQ(journal.Take(), (Lines{"render#1", "end of frame#1", "next frame#2", "render#2"}));
}

}  // namespace
}  // namespace engine
