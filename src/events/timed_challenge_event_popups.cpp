/*
 * Fills shared PopupDetails records and hands them to the popup singleton. The explanation popup
 * builds its own record and, through its close callback, leads back to the status popup; the Play
 * helper merely adds a button to a record that its caller owns and shows. Singletons are looked up
 * at call or tap time, and a null one makes the step do nothing.
 */
#include "events/timed_challenge_event_popups.h"

#include <cmath>
#include <utility>

#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace TimedChallengeEventPopups {

namespace {

constexpr int kLevelsPerWorld = 11;

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

}  // namespace

// The close callback holds cameFrom by shared pointer, which keeps the status popup's record alive
// while the explanation is open. With a null cameFrom, closing opens nothing further.
void ShowHowItWorks(bool treasureQuest, std::shared_ptr<PopupDetails> cameFrom) {
    auto details = std::make_shared<PopupDetails>();
    details->title = "How it works";
    details->isCloseButtonVisible = true;
    if (treasureQuest) {
        details->message =
            "<line-height=100><sprite name=trophy> Beat levels on the first try!\n<sprite name=arrow-down>\n"
            "<sprite name=treasureQuest-gem> Earn gem stones!\n<sprite name=arrow-down>\n<sprite name=chest> Claim "
            "the treasure chest!\n<sprite name=arrow-down>\n<sprite name=retry> If you fail, you start over!";
    } else {
        details->message =
            "<line-height=100><sprite name=star> Collect stars from levels!\n<sprite name=arrow-down>\n<sprite "
            "name=trophy> Reach the finish line first!\n<sprite name=arrow-down>\n<sprite name=gift> Win the prize!";
        details->infoText =
            "<sprite name=info-white> The next race will start after you reach the finish line even if you did not "
            "win the prize!";
    }
    details->closeButtonOnClick = [cameFrom] {
        if (cameFrom != nullptr) Show(cameFrom);
    };
    Show(details);
}

void AddTreasureQuestPlay(PopupDetails& details) {
    const ProgressManager* progress = ProgressManager::Instance();
    const MapManager* map = MapManager::instance;
    if (progress == nullptr || map == nullptr) return;
    const int next = progress->GetHighestCompletedLevel() + 1;
    // The division must be done in double: next level 11 gives 1.0 and world 1, while 12 gives
    // 1.09 and rounds up to world 2. Integer division would cut 12 / 11 to 1 before the rounding.
    const int world = static_cast<int>(std::ceil(static_cast<double>(next) / kLevelsPerWorld));
    if (world > map->GetHighestAvailableWorld()) return;
    details.actionButtonText = "Play";
    details.actionButtonOnClick = [next] {
        if (UIManager::instance != nullptr) UIManager::instance->ShowLevelStartPopup(next, false, nullptr);
    };
}

}  // namespace TimedChallengeEventPopups
