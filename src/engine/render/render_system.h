#pragma once

#include "engine/core/engine_system.h"

namespace engine {

// The render step of every frame: puts the main camera and every sprite
// renderer enabled on an active object into DrawList::Current(), in
// hierarchy order (scene objects, then persistent ones, depth first).
class RenderSystem final : public EngineSystem {
  public:
    void OnFrame(FramePhase phase) override;
};

}  // namespace engine
