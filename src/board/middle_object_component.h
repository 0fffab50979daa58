#pragma once

#include <vector>

#include "board/play_manager.h"
#include "engine/core/component.h"

// The centre object of the board: its three star slots and its glass jewel.
class PlayManager::middleObjectComponent : public engine::Component {
  public:
    std::vector<GameObjectHandle> stars;
    GameObjectHandle jewel;
};
