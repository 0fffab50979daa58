#pragma once

#include "engine/core/engine_system.h"

namespace engine {

// Moves every sound on by the frame's real time, after the game's Update (so
// a sound started in Update counts from the next frame). Installed by the
// mixer when the first sound starts.
class AudioSystem final : public EngineSystem {
  public:
    static void Install();

    void OnFrame(FramePhase phase) override;
};

// Stops every sound, releases the output and forgets the game's clips.
void ResetAudio();

}  // namespace engine
