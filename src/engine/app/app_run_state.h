#pragma once

namespace engine {

// Back to the start of a run: no pointer held or queued, default launch
// options (debug off). Part of ResetRunState.
void ResetAppRunState();

}  // namespace engine
