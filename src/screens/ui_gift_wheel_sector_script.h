#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One of the gift wheel's eight sectors.
class UIGiftWheelSectorScript : public engine::Component {
  public:
    engine::Image* symbol = nullptr;
    engine::GameObject* rays = nullptr;
    engine::GameObject* banner = nullptr;
    engine::Text* multiplier = nullptr;
};
