#pragma once

#include "board/play_manager.h"
#include "engine/core/component.h"

// One star slot of the centre object: its big and small star pictures.
class PlayManager::starComponent : public engine::Component {
  public:
    GameObjectHandle bigger;
    GameObjectHandle smaller;
    float origScale = 0;
};
