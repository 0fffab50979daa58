#pragma once

namespace platform {

// Hooks the platform layer into the engine's frame: pumps MainThreadQueue at
// the start of every frame and returns the platform's statics to their
// start-of-run values when the engine resets its run state.
// Called by everything that keeps such statics; installing twice is harmless.
void InstallPlatformSystem();

}  // namespace platform
