#pragma once

#include "board/play_manager.h"
#include "engine/core/component.h"

// The rotating board container's own state.
class PlayManager::gridGroupComponent : public engine::Component {
  public:
    // Degrees per nominal frame; positive turns anticlockwise.
    float rotationSpeed = 0;
};
