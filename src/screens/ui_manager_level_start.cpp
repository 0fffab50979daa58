#include <memory>

#include "board/play_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_star_power_level_change.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

}  // namespace

// The booster slots of this popup are not offered yet: it opens the level,
// or retries it, with the boosters already chosen.
void UIManager::ShowLevelStartPopup(int level, bool isRetry,
                                    std::shared_ptr<UIStarPowerLevelChange> animateStarPowerDecrease) {
    ProgressManager* progress = ProgressManager::Instance();
    if (!animateStarPowerDecrease && StarPowerHelper::IsStarPowerEnabled()) {
        const int current = progress->GetCurrentStarPowerLevel();
        animateStarPowerDecrease = std::make_shared<UIStarPowerLevelChange>(UIStarPowerLevelChange{current, current});
    }
    auto details = std::make_shared<PopupDetails>();
    const bool hard = Helper::IsHardLevel(level);
    details->title = std::string(hard ? "Hard " : "") + "Level " + TextForm(level);
    details->levelStars = progress->GetStarCount(level);
    details->isCloseButtonVisible = true;
    details->message = "Select Boosters:";
    details->showStarPowerLevelChange = std::move(animateStarPowerDecrease);
    details->showHardLevelVisualization = hard;
    details->actionButtonText = isRetry ? "Retry" : "Play";
    details->actionButtonOnClick = [level, isRetry] {
        if (isRetry) {
            if (PlayManager::instance != nullptr) {
                PlayManager::instance->sendLevelRetryEvent();
                PlayManager::instance->removeSerializedGameState();
            }
        } else {
            ProgressManager::Instance()->SetActiveLevel(level);
            ClosePopup();
        }
        if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kPlay);
    };
    details->closeButtonOnClick = [isRetry] {
        if (PlayManager::instance != nullptr) {
            for (auto& definition : PlayManager::instance->pregameBoosterDefinitions) definition.Deactivate();
        }
        if (!isRetry) {
            ClosePopup();
            return;
        }
        if (PlayManager::instance != nullptr) PlayManager::instance->removeSerializedGameState();
        if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMap);
    };
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}
