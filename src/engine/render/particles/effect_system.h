#pragma once

#include "engine/core/engine_system.h"

namespace engine {

// The frame's part for effects: after the game's Update every particle system
// enabled on an active object moves on by the game's delta time; at render
// the particle systems and lightning bolts add their draw requests, in
// hierarchy order. It joins the frame when the first effect is enabled.
class EffectSystem final : public EngineSystem {
  public:
    static void EnsureRegistered();

    void OnFrame(FramePhase phase) override;
};

}  // namespace engine
