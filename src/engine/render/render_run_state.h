#pragma once

namespace engine {

// Back to the start of a run: no sprites read, only the "Default" sorting
// layer, no cameras, an empty frame list. Part of ResetRunState.
void ResetRenderRunState();

}  // namespace engine
