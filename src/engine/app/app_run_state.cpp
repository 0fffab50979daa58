/*
 * Puts process-wide input, launch options and startup timing back to their starting values.
 */
#include "engine/app/app_run_state.h"

#include "engine/app/input.h"
#include "engine/app/launch_options.h"
#include "engine/app/startup_timer.h"

namespace engine {

void ResetAppRunState() {
    Input::Reset();
    LaunchOptions::ResetCurrent();
    StartupTimer::Reset();
}

}  // namespace engine
