/*
 * Drives a frame as a fixed sequence of calls into time, scenes, components, systems and routines,
 * and relays pause and quit. Two flags hold its state: one marks a frame under way, the other the
 * last pause value passed on.
 */
#include "engine/core/frame_runner.h"

#include "engine/core/engine_system.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

bool stepping = false;
bool paused = false;

}  // namespace

void FrameRunner::Step(float unscaledDeltaSeconds) {
    if (stepping) {
        Log::Error("FrameRunner::Step called from inside a frame; ignored");
        return;
    }
    stepping = true;
    Time::BeginFrame(unscaledDeltaSeconds);
    SceneManager::ApplyPendingLoads();
    World::RunStarts();
    EngineSystems::RunPhase(FramePhase::BeforeUpdate);
    World::RunUpdates();
    EngineSystems::RunPhase(FramePhase::AfterUpdate);
    RoutineScheduler::ResumeDue();
    World::RunLateUpdates();
    // Flushed before Render so that objects destroyed during the updates are gone when the draw
    // list is built.
    World::FlushDestroys();
    EngineSystems::RunPhase(FramePhase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    stepping = false;
}

bool FrameRunner::inFrame() {
    return stepping;
}

void FrameRunner::SetApplicationPaused(bool pause) {
    if (pause == paused) return;
    // Stored before the broadcasts, so a hook that asks applicationPaused() gets the new value and
    // a repeated request from inside a hook returns early.
    paused = pause;
    World::BroadcastPause(pause);
    EngineSystems::BroadcastPause(pause);
}

bool FrameRunner::applicationPaused() {
    return paused;
}

void FrameRunner::Quit() {
    World::BroadcastQuit();
    EngineSystems::BroadcastQuit();
}

void FrameRunner::AdvanceRealtime(double seconds) {
    Time::AdvanceRealtime(seconds);
}

void FrameRunner::Reset() {
    stepping = false;
    paused = false;
}

}  // namespace engine
