#pragma once

#include <vector>

#include "engine/core/component.h"
#include "ui/ui_booster_panel_item.h"

// The pregame booster slots of the level start popup. The slots themselves
// come with the level start popup; here the panel keeps what it was given.
class UIBoosterPanelScript : public engine::Component {
  public:
    std::vector<UIBoosterPanelItem> items;

    void Setup(const std::vector<UIBoosterPanelItem>& boosterItems) { items = boosterItems; }
};
