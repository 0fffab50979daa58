/*
 * Copies a warning record into the panel's parts, switching each optional part on or off so that
 * nothing from the previous warning stays visible.
 */
#include "ui/ui_confirmation_dialog_script.h"

#include "engine/core/game_object.h"
#include "events/timed_challenge_manager.h"
#include "play/ui_star_power_button_script.h"

void UIConfirmationDialogScript::Fill(const UIConfirmationDialog& dialog) {
    confirmationText->SetText(dialog.introText.value_or(""));
    confirmationAchievementString->SetActive(dialog.achievementsString.has_value());
    if (dialog.achievementsString) confirmationAchievementText->SetText(*dialog.achievementsString);
    confirmationStarPower->SetActive(dialog.starPowerLevel > 0);
    if (dialog.starPowerLevel > 0 && confirmationStarPowerGauge != nullptr) {
        confirmationStarPowerGauge->Setup(dialog.starPowerLevel, false);
    }
    confirmationLaser->SetActive(dialog.showLaserSymbol);
    // The quest's count at the level's start comes with the level outcome;
    // until then the quest mark stays hidden.
    treasureQuest->SetActive(false);
    bool anySymbol = false;
    // Must follow the switches above. It reads each child's own flag, which stays correct even
    // while the panel itself is hidden from an earlier Fill.
    for (engine::Transform* child : symbolsPanel->transform()->children()) {
        anySymbol = anySymbol || child->gameObject()->activeSelf();
    }
    symbolsPanel->SetActive(anySymbol);
}
