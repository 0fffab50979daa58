#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

// The map's right-hand side panel: a column that receives the starter pack
// and champions league buttons.
class UIMapSidePanelScript : public engine::Component {
  public:
    engine::Transform* buttonContainer = nullptr;
    // Read by nothing; kept with the template.
    std::string uiStarPowerButtonPrefab;

    void Setup() {}
};
