#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_booster_panel_item.h"

// One pregame booster slot of the level start popup: the booster's symbol
// and count, a tick while it is chosen, a plus that opens its purchase popup
// when none is owned, a lock with its message while locked, and a countdown
// while its unlimited version runs.
class UIBoosterPanelItemScript : public engine::Component {
  public:
    engine::Button* button = nullptr;
    engine::GameObject* backgroundDeactivated = nullptr;
    engine::GameObject* backgroundSelected = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* backgroundDimmer = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Image* symbol = nullptr;
    engine::GameObject* lockSymbol = nullptr;
    engine::GameObject* countLabel = nullptr;
    engine::Text* countNumber = nullptr;
    engine::GameObject* countPlus = nullptr;
    engine::GameObject* countCheckmark = nullptr;
    engine::GameObject* countInfinity = nullptr;
    engine::GameObject* timer = nullptr;
    engine::Text* timerText = nullptr;

    UIBoosterPanelItem currentItem;
    bool isInfinityModeOn = false;

    // Binds the slot to an item and draws it; runs again by itself when an
    // unlimited period ends.
    void Setup(const UIBoosterPanelItem& item);
    void Highlight();
    void RemoveHighlight();
    void RenderSelection(const UIBoosterPanelItem& item);
    void ToggleSelection(const UIBoosterPanelItem& item);

  protected:
    void Update() override;

  private:
    void DrawLocked();
    void DrawInfinity();
    void DrawNormal();
    void SetBackgrounds(bool deactivated, bool selected, bool normal);
    void HighlightWithCover();
};
