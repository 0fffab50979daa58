/*
 * Ties the objects of one warning panel to Fill, which sets their texts and visibility from a
 * record. The pointers must be set before Fill runs, as it uses them unchecked apart from the
 * gauge.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_confirmation_dialog.h"

class UIStarPowerButtonScript;

// The parts of one warning panel of the popup, filled from a warning record.
class UIConfirmationDialogScript : public engine::Component {
  public:
    engine::Text* confirmationText = nullptr;
    engine::GameObject* confirmationAchievementString = nullptr;
    engine::Text* confirmationAchievementText = nullptr;
    engine::GameObject* confirmationStarPower = nullptr;
    // May be null: the star power object then still shows, without a level set.
    UIStarPowerButtonScript* confirmationStarPowerGauge = nullptr;
    engine::GameObject* confirmationLaser = nullptr;
    engine::GameObject* treasureQuest = nullptr;
    engine::Image* treasureQuestSymbol = nullptr;
    engine::Text* treasureQuestText = nullptr;
    engine::GameObject* symbolsPanel = nullptr;

    void Fill(const UIConfirmationDialog& dialog);
};
