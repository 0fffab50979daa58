#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// The level start popup's booster row and its slot template
// ("UIBoosterPanelItem").
class UIBoosterPanelTemplate {
  public:
    UIBoosterPanelTemplate() = delete;

    static void Register();
    // The row with its hidden sample slot and the help button, as a popup
    // section under panel.
    static engine::GameObject* BuildPanel(engine::Transform* panel, float width);
    static engine::GameObject* BuildSlot();
};
