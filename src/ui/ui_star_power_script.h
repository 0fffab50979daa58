#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

// Holds the star power gauge shown over the play scene and the map.
class UIStarPowerScript : public engine::Component {
  public:
    engine::GameObject* container = nullptr;
};
