/*
 * Calls the modules' resets in one fixed order, from the users of objects, through the world and
 * its scenes, down to time, random numbers, clock and log.
 */
#include "engine/core/run_state.h"

#include "engine/app/app_run_state.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/engine_system.h"
#include "engine/core/frame_runner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device_reset.h"
#include "engine/render/render_run_state.h"

namespace engine {

void ResetRunState() {
    // Routines and systems first: they refer to objects that are about to go.
    RoutineScheduler::Reset();
    EngineSystems::ResetAll();
    ResetAudio();
    ResetDevices();
    ResetRenderRunState();
    ResetAppRunState();
    World::Reset();
    SceneManager::Reset();
    Templates::Reset();
    FrameRunner::Reset();
    Time::Reset();
    Random::Reset();
    Clock::Install(nullptr);
    // Last, so that anything logged by the resets above still reaches the current sinks under the
    // current stderr settings.
    Log::Reset();
}

}  // namespace engine
