// Giving a level up, by declining the play-on offer or quitting it from the
// pause menu: the quit popup, the shared failed-or-quit flow, the treasure
// quest's loss popup and the "Too Bad!" retry offer.

#include <memory>
#include <vector>

#include "board/play_manager.h"
#include "events/reward_item.h"
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/vibration_manager.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr int kFailureHaptic = 6;
constexpr float kFailedSoundVolume = 0.8f;
// Retries above this level may be followed by an ad.
constexpr int kAdLevelThreshold = 5;

// Takes over the details; if there is no popup they are simply dropped.
void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance())
        popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}

void GoToScene(const char* scene) {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(scene);
}

void RemoveInGameSave() {
    if (PlayManager::instance != nullptr) PlayManager::instance->removeSerializedGameState();
}

// An infinite laser is not lost with the level, so it needs no rescue.
bool LaserAtRisk(const PlayManager& play, const ProgressManager& progress) {
    return play.IsLaserModeOn() && !progress.IsInfiniteLaserOn();
}

// A champions-league level given up at or above its high score keeps the
// laser for the next league level.
void KeepLaserForNextLeagueLevel(const PlayManager& play, ProgressManager& progress) {
    if (!PlayManager::isChampionsLeague() || !LaserAtRisk(play, progress)) return;
    // Compared with the high score from the start of the level, which play during the level does
    // not move. With 500 at the start, giving up at 500 keeps the laser and 499 does not.
    if (play.GetChampionsLeagueScore() >= play.GetChampionsLeagueHighScoreAtBeginningOfLevel())
        progress.SetShouldStartNextLevelWithLaserDueToPersistentLaser(true);
}

// Settles the ad flag, reports the retry, drops the save and reloads the play scene, in that
// order. The scene change comes last, because the event is sent through the current PlayManager.
void RetryFromTooBad() {
    GameManager* game = GameManager::instance;
    if (game == nullptr) return;
    const ProgressManager& progress = *ProgressManager::Instance();
    if (progress.GetIsBuyer()) {
        DebugConsole::Log("[Ads] Not trying to show ad in Play Scene due to being Buyer");
        // Written even when false, since GameManager holds the flag and an earlier true must not
        // carry over into this retry.
        game->tryToShowAdInPlayScene = false;
    } else {
        // Strictly greater: level 5 gets no ad attempt, level 6 does.
        game->tryToShowAdInPlayScene = progress.GetActiveLevel() > kAdLevelThreshold;
        DebugConsole::Log(game->tryToShowAdInPlayScene
                              ? "[Ads] Trying to show ad in Play Scene"
                              : "[Ads] Not trying to show ad in Play Scene due to level too low");
    }
    if (PlayManager::instance != nullptr) PlayManager::instance->sendLevelRetryEvent();
    // Removed before the scene loads, so that the retry starts afresh and does not resume the lost
    // level.
    RemoveInGameSave();
    GoToScene(SceneNames::kPlay);
}

void ShowTooBadPopup(const UIManager& ui, std::shared_ptr<UIStarPowerLevelChange> change) {
    ui.PlaySingle(ui.levelFailedPopupSound, kFailedSoundVolume);
    auto details = std::make_shared<PopupDetails>();
    details->title = "Too Bad!";
    details->message = "Try Again?";
    details->symbol = ui.failedSymbolLarge;
    details->symbolAnimate = false;
    details->showRetrySymbol = false;
    details->isCloseButtonVisible = true;
    details->actionButtonText = "Retry";
    details->actionButtonOnClick = RetryFromTooBad;
    // Closing means giving the level up for good: the save goes first, then the map opens.
    details->closeButtonOnClick = [] {
        RemoveInGameSave();
        GoToScene(SceneNames::kMap);
    };
    details->showStarPowerLevelChange = std::move(change);
    Show(std::move(details));
}

// The way on once the level is given up: back into it, or to the map.
void ContinueAfterLevelFailedOrQuit(bool showRetryOption) {
    // Runs as a callback, possibly after the quest popup has been up for a while, so the managers
    // are looked up and checked again.
    UIManager* ui = UIManager::instance;
    const PlayManager* play = PlayManager::instance;
    if (ui == nullptr || play == nullptr || play->GS == nullptr) return;
    std::shared_ptr<UIStarPowerLevelChange> change;
    // Taken from the start of the level, so the popup can show the whole loss: a power of 3
    // becomes a change from 3 to 0. With 0 there is nothing to lose and change stays null.
    const int starPower = play->GetStarPowerAtBeginningOfLevel();
    if (StarPowerHelper::IsStarPowerEnabled() && starPower >= 1)
        change = std::make_shared<UIStarPowerLevelChange>(UIStarPowerLevelChange{starPower, 0});
    // Goes straight to the map; the star power change is not shown on this path.
    if (!showRetryOption) {
        GoToScene(SceneNames::kMap);
        return;
    }
    // A player who used pregame boosters gets the level start popup instead of the plain retry
    // offer. Each branch returns after moving change, so it is moved only once.
    if (play->IsAnyPregameBoosterEnabled()) {
        ui->ShowLevelStartPopup(ProgressManager::Instance()->GetActiveLevel(), true, std::move(change));
        ui->PlaySingle(ui->levelFailedPopupSound, kFailedSoundVolume);
        return;
    }
    ShowTooBadPopup(*ui, std::move(change));
}

// The quest's stage rewards, the one under way as the record holds it.
std::vector<std::shared_ptr<RewardItem>> QuestRewards(const progress_records::TimedChallengeProgress& quest,
                                                      const TimedChallengeDefinition& definition) {
    std::vector<std::shared_ptr<RewardItem>> rewards;
    // Inclusive bound: a restartMax of 2 gives three rewards, for stages 0, 1 and 2.
    for (int i = 0; i <= quest.restartMax; ++i) {
        auto item = std::make_shared<RewardItem>(definition.GetRewardItem(quest.startDate, quest.endDate, i));
        if (i == quest.restartCount) {
            // The stage under way takes type and quantity from the saved record in place of the
            // definition's values, so the popup shows what the player was actually playing for.
            item->SetItemTypeByString(quest.rewardType);
            item->quantity = quest.rewardMultiplier;
        }
        rewards.push_back(std::move(item));
    }
    return rewards;
}

}  // namespace

void UIManager::ShowQuitLevelPopup() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Quit Level";
    details->message = "Are you sure?";
    details->symbol = quitSymbolLarge;
    details->symbolAnimate = false;
    details->isCloseButtonVisible = true;
    details->actionButtonText = "Quit";
    details->actionButtonConfirmationDialogs = GetLevelConfirmationDialogList();
    details->actionButtonOnClick = [] {
        if (UIManager::instance == nullptr) return;
        // Both branches report a quit. The retry offer follows only for ordinary levels, not for a
        // daily puzzle or a champions-league level.
        if (PlayManager::isDailyPuzzle()) {
            UIManager::instance->HandleLevelFailedOrQuit(false, true);
        } else {
            UIManager::instance->HandleLevelFailedOrQuit(!PlayManager::isChampionsLeague(), true);
        }
    };
    Show(std::move(details));
}

// The shared way out of a level. It saves the laser if due, closes the level down as quit or
// failed, lets the quest popup show its loss, and only then goes on to the retry offer or the map.
void UIManager::HandleLevelFailedOrQuit(bool showRetryOption, bool isLevelQuit) {
    PlayManager* play = PlayManager::instance;
    if (play == nullptr || play->GS == nullptr) return;
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kFailureHaptic);
    // Reads the laser mode and scores from play, so it stands before the calls below that stop the
    // level or touch the laser checkmark.
    KeepLaserForNextLeagueLevel(*play, *ProgressManager::Instance());
    if (isLevelQuit) {
        play->levelQuitFreezeAndStop();
        play->removeSerializedGameState();
        play->sendLevelQuitEvent();
    } else {
        play->sendLevelFailedEvent();
        play->disableLaserCheckmark();
    }
    // The next step is handed over as a callback, so that the retry offer or the map waits until
    // the quest popup is dismissed.
    HandleTreasureQuestProgressResetAnimation(
        [showRetryOption] { ContinueAfterLevelFailedOrQuit(showRetryOption); });
}

// Shows the lost quest progress if there is any. Each early return calls OnComplete at once, and
// otherwise the Continue button does; a new exit must keep this, or the player is stuck on the
// given-up level.
void UIManager::HandleTreasureQuestProgressResetAnimation(std::function<void()> OnComplete) {
    const PlayManager* play = PlayManager::instance;
    const int progressAtStart = play != nullptr && play->GS != nullptr ? play->GetTreasureQuestAtBeginningOfLevel() : 0;
    // A null play makes progressAtStart 0, so the first test also keeps the second from using a
    // null pointer.
    if (progressAtStart < 1 || !play->TreasureQuestEnabled()) {
        if (OnComplete) OnComplete();
        return;
    }
    // The quest may have ended while the level was played: then there is no
    // record to show, and nothing is lost that the map would not show.
    const progress_records::TimedChallengeProgress* quest =
        TimedChallengeManager::instance != nullptr
            ? TimedChallengeManager::instance->GetCurrentTreasureQuestProgress()
            : nullptr;
    // Each lookup passes null on to the next, so a definition that is not null proves that the
    // manager, the quest and the type are there too. The single check below relies on this.
    const TimedChallengeTypeStringEnum* type = quest != nullptr ? quest->GetStringEnumType() : nullptr;
    const TimedChallengeDefinition* definition =
        type != nullptr ? TimedChallengeManager::instance->GetTimedChallengeDefinition(*type) : nullptr;
    if (definition == nullptr) {
        if (OnComplete) OnComplete();
        return;
    }

    auto sequence = std::make_shared<UIRewardsSequencePanel>();
    sequence->title = "Treasure Quest";
    sequence->endTimestamp = Helper::GetTimestampAtEOD(quest->endDate).value_or(0);
    // The bar starts here and is then animated by the negative of the same number: from 7 by -7
    // down to 0.
    sequence->progressItemCount = progressAtStart;
    sequence->progressItemMin = 0;
    sequence->progressItemMax = quest->progressMax;
    sequence->progressItemSprite = definition->symbolThrow;
    sequence->rewardItems = QuestRewards(*quest, *definition);
    // The same index at which QuestRewards put the recorded reward, so the highlighted entry is
    // the one being lost.
    sequence->activeRewardIndex = quest->restartCount;
    // The bar empties: the progress was set to 0 when the level started.
    sequence->animateAddToProgressItemCount = -progressAtStart;

    auto details = std::make_shared<PopupDetails>();
    details->title = "Treasure Quest";
    details->messageSmallPrint = "You failed the quest!";
    // Continue is the only button that carries OnComplete, so there must be no close button to
    // leave by without it.
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";
    details->actionButtonOnClick = std::move(OnComplete);
    details->treasureQuestRewardsSequence = std::move(sequence);
    Show(std::move(details));
}
