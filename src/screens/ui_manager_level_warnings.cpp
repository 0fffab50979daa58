// The warnings shown, one a tap, before a level is given up: what failing or
// quitting it now would lose.

#include <cstdint>
#include <vector>

#include "board/play_manager.h"
#include "frame/helper.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* kLowerScore =
    "Are you sure?\nYour score is <color=#800000>lower</color>\nthan your high score.";

UIConfirmationDialog Warning(const char* introText) {
    UIConfirmationDialog dialog;
    dialog.introText = introText;
    return dialog;
}

// Starts from the plain warning and adds only the laser symbol, so a change to Warning reaches
// these dialogs too.
UIConfirmationDialog LaserWarning(const char* introText) {
    UIConfirmationDialog dialog = Warning(introText);
    dialog.showLaserSymbol = true;
    return dialog;
}

// The champions league's score against its high score, and the laser the
// league would otherwise lose.
void AddChampionsLeagueWarnings(const PlayManager& play, const ProgressManager& progress, bool laserAtRisk,
                                std::vector<UIConfirmationDialog>& list) {
    const std::int64_t score = play.GetChampionsLeagueScore();
    const std::int64_t high = play.GetChampionsLeagueHighScoreAtBeginningOfLevel();
    // A score equal to the high score counts as kept, not as lower. With 500 against 500 the
    // dialog states the score of 500; with 0 against 0 there is nothing to tell and the list is
    // left alone.
    if (score >= high) {
        if (score < 1) return;
        UIConfirmationDialog dialog = Warning("Are you sure?\nYour score will be");
        dialog.achievementsString = Helper::GetFormattedScoreString(score);
        list.push_back(dialog);
        return;
    }
    // Here the score is below the high score but no laser would be lost, either because none is at
    // risk or because a persistent laser starts the next level anyway. A score of 0 then adds no
    // warning.
    if (!laserAtRisk || progress.GetShouldStartNextLevelWithLaserDueToPersistentLaser()) {
        if (score >= 1) list.push_back(Warning(kLowerScore));
        return;
    }
    // With a laser at stake the lower score is mentioned even when it is 0, and the laser follows
    // as a second dialog.
    list.push_back(Warning(kLowerScore));
    list.push_back(LaserWarning("You will lose your\n<color=#800000>Laser</color>"));
}

void AddLevelWarnings(const PlayManager& play, bool laserAtRisk, std::vector<UIConfirmationDialog>& list) {
    const int starPower = play.GetStarPowerAtBeginningOfLevel();
    const bool starPowerAtRisk = StarPowerHelper::IsStarPowerEnabled() && starPower >= 1;
    // The case of both losses is tested first so that they share one dialog. Tested later, it
    // would be caught by one of the single cases and the other loss would go unmentioned.
    if (starPowerAtRisk && laserAtRisk) {
        UIConfirmationDialog dialog = LaserWarning(
            "You will lose your\n<color=#800000>Laser</color> and <color=#800000>Star Power</color>");
        dialog.starPowerLevel = starPower;
        list.push_back(dialog);
    } else if (starPowerAtRisk) {
        UIConfirmationDialog dialog = Warning("You will lose your\n<color=#800000>Star Power</color>");
        dialog.starPowerLevel = starPower;
        list.push_back(dialog);
    } else if (laserAtRisk) {
        list.push_back(LaserWarning("You will lose your\n<color=#800000>Laser</color>"));
    }
    // Independent of the chain above, so a level can add two dialogs here, with the quest always
    // after the laser or star power.
    if (play.TreasureQuestEnabled() && play.GetTreasureQuestAtBeginningOfLevel() >= 1) {
        UIConfirmationDialog dialog = Warning("You will fail the\n<color=#800000>Treasure Quest</color>");
        dialog.showTreasureQuestSymbol = true;
        list.push_back(dialog);
    }
}

}  // namespace

std::vector<UIConfirmationDialog> UIManager::GetLevelConfirmationDialogList() const {
    std::vector<UIConfirmationDialog> list;
    const PlayManager* play = PlayManager::instance;
    // Outside a level nothing is at risk.
    if (play == nullptr || play->GS == nullptr) return list;
    const ProgressManager& progress = *ProgressManager::Instance();
    // Achievements come first in both modes, as this runs before the split below. An empty result
    // adds no dialog.
    if (const auto atRisk = play->GetCurrentAchievementsAtRiskString()) {
        UIConfirmationDialog dialog = Warning("Are you sure?\nYou will lose");
        dialog.achievementsString = *atRisk;
        list.push_back(dialog);
    }
    // An infinite laser cannot be lost by failing, so it never counts as at risk.
    const bool laserAtRisk = play->IsLaserModeOn() && !progress.IsInfiniteLaserOn();
    // The two modes exclude each other: star power and the treasure quest are never warned about
    // in the league, and the league score never outside it.
    if (PlayManager::isChampionsLeague()) {
        AddChampionsLeagueWarnings(*play, progress, laserAtRisk, list);
    } else {
        AddLevelWarnings(*play, laserAtRisk, list);
    }
    return list;
}
