/*
 * Steps single frames and checks the order of their stages, the values Time reports and the
 * refusal of a nested step. Named systems and a recording component write to one shared journal,
 * so a single list shows how their calls interleave. Take empties that journal, so each comparison
 * covers only what happened since the last one. Some tests go through the headless game, while
 * others call FrameRunner directly to choose the time step.
 */
#include "engine/core/frame_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "hook_journal.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::BeforeUpdate:
            return "before-update";
        case FramePhase::AfterUpdate:
            return "after-update";
        case FramePhase::Render:
            return "render";
    }
    return "?";
}

class NamedSystem final : public EngineSystem {
  public:
    NamedSystem(HookJournal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void OnFrame(FramePhase phase) override { journal_->Add(name_ + "." + PhaseName(phase)); }
    void Reset() override { journal_->Add(name_ + ".Reset"); }
    void OnApplicationPause(bool paused) override { journal_->Add(name_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { journal_->Add(name_ + ".Quit"); }

  private:
    // Not owned: the journal has to outlive the system.
    HookJournal* journal_;
    std::string name_;
};

// Never returns, so it ends only when its owner's routines are stopped. Started in frame 1, it
// parks at NextFrame, writes "routine" in frame 2 and then waits for the end of that frame.
Routine Resumes(HookJournal* journal) {
    for (;;) {
        co_await NextFrame();
        journal->Add("routine");
        co_await WaitForEndOfFrame();
        journal->Add("end-of-frame routine");
    }
}

// Requests its own destruction on frame 2 and runs a routine.
class Actor : public Recorder {
  public:
    Actor(HookJournal* journal) : Recorder(journal, "actor"), journal_(journal) {}

  protected:
    void Start() override {
        Recorder::Start();
        StartRoutine(Resumes(journal_));
    }
    void Update() override {
        Recorder::Update();
        // The request does not cut the frame short: the routine and LateUpdate of frame 2 still
        // run before OnDisable and OnDestroy.
        if (Time::frameCount() == 2) Object::Destroy(this);
    }

  private:
    // Recorder keeps its own pointer private, so passing the journal to the routine needs this
    // second copy.
    HookJournal* journal_;
};

class FrameRunnerTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
    HookJournal journal;
};

TEST_F(FrameRunnerTest, OneFrameRunsEveryStageInItsFixedOrder) {
    // Registered out of order on purpose: the order comes from SystemOrder.
    NamedSystem audio(&journal, "audio");
    NamedSystem ui(&journal, "ui");
    NamedSystem tweens(&journal, "tweens");
    EngineSystems::Register(&audio, SystemOrder::Audio);
    EngineSystems::Register(&tweens, SystemOrder::Tweens);
    EngineSystems::Register(&ui, SystemOrder::Ui);
    GameObject::Create("actor")->AddComponent<Actor>(&journal);
    // Frame 1 holds Start and the routine's first wait. Its lines are dropped so that the list
    // below covers frame 2 alone.
    game.Step();
    journal.Take();

    game.Step();

    EXPECT_EQ(journal.Take(), (Lines{
                                  "ui.before-update",
                                  "tweens.before-update",
                                  "audio.before-update",
                                  "actor.Update#2",
                                  "ui.after-update",
                                  "tweens.after-update",
                                  "audio.after-update",
                                  "routine",
                                  "actor.LateUpdate#2",
                                  "actor.OnDisable",
                                  "actor.OnDestroy",
                                  "ui.render",
                                  "tweens.render",
                                  "audio.render",
                              }))
        << "the destroyed actor's end-of-frame routine is gone with it";
}

TEST_F(FrameRunnerTest, SystemsSurviveARunResetAndLeaveWhenDestroyed) {
    NamedSystem kept(&journal, "kept");
    EngineSystems::Register(&kept, SystemOrder::Tweens);
    {
        // This scope closes before the step below, so the destruction of this system takes it out
        // of the registry and only the other one sees the frame phases.
        NamedSystem brief(&journal, "brief");
        EngineSystems::Register(&brief, SystemOrder::Audio);
        ResetRunState();
        FrameRunner::SetApplicationPaused(true);
        FrameRunner::Quit();
    }
    // Neither the pause nor the quit above stops a frame that is stepped by hand.
    game.Step();
    EXPECT_EQ(journal.Take(),
              (Lines{"kept.Reset", "brief.Reset", "kept.Pause", "brief.Pause", "kept.Quit", "brief.Quit",
                     "kept.before-update", "kept.after-update", "kept.render"}));
}

TEST_F(FrameRunnerTest, TimeFollowsTheInjectedStepAndTheScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    Time::SetTimeScale(0.5f);
    FrameRunner::Step(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // Moves real time alone: 0.1 + 2.0 gives the 2.1 checked below, while scaled time stays at 0.1
    // * 0.5 = 0.05 and unscaled time at 0.1.
    FrameRunner::AdvanceRealtime(2.0);  // paused in the background
    FrameRunner::Step(-1);              // a broken measurement counts as no time
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.1f);
    // A negative scale is stored as zero, so time can stand still but not run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FrameRunnerTest, AStepFromInsideAFrameIsRefused) {
    testing::LogCapture log;
    class Reentrant : public Component {
      protected:
        void Update() override { FrameRunner::Step(1); }
    };
    GameObject::Create("reentrant")->AddComponent<Reentrant>();
    game.Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    // The refused call must not disturb the outer step, which still has to leave the runner
    // outside a frame.
    EXPECT_FALSE(FrameRunner::inFrame());
}

}  // namespace
}  // namespace engine
