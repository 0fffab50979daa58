#pragma once

namespace engine {

// Returns every per-run static of the engine to its start-of-run value: no
// objects, scenes, templates or routines; time at zero; the default random
// generator, clock and log. Tests call it to start a fresh game in-process;
// every module with statics adds its reset to the one list in run_state.cpp.
void ResetRunState();

}  // namespace engine
