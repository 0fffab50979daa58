#include "engine/app/app_run_state.h"

#include "engine/app/input.h"
#include "engine/app/launch_options.h"

namespace engine {

void ResetAppRunState() {
    Input::Reset();
    LaunchOptions::ResetCurrent();
}

}  // namespace engine
