#pragma once

#include <optional>

#include "board/play_manager.h"
#include "engine/core/component.h"

// State of the aim arrow.
class PlayManager::aimlineComponent : public engine::Component {
  public:
    // Whether the drag started above the shooter.
    std::optional<bool> above;
    std::optional<int> startFrame;
    float superscale1 = 0;
    float superscale2 = 0;
    float superscale = 0;

  protected:
    void Awake() override;
};
