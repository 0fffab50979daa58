#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/ui_booster_panel_item.h"

// The row of pregame booster slots of the level start popup, and beside it
// the help button that explains the boosters and then returns to the popup.
class UIBoosterPanelScript : public engine::Component {
  public:
    // A hidden slot; the slots are made beside it from the same template.
    engine::GameObject* boosterItemSample = nullptr;
    std::string boosterItemTemplate = "UIBoosterPanelItem";
    engine::Button* helpButton = nullptr;

    void Setup(const std::vector<UIBoosterPanelItem>& boosterItems);

  protected:
    void Awake() override;

  private:
    void SetupHelpButton();
};
