#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

// The play scene's booster panel: the laser, Super Spin and meteor buttons,
// each carrying a booster button script and a counter widget.
class UIIngameBoosterPanelScript : public engine::Component {
  public:
    engine::GameObject* spinButton = nullptr;
    engine::GameObject* laserButton = nullptr;
    engine::GameObject* meteorButton = nullptr;
};
