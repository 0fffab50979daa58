// The play HUD and the popups that introduce what is new in a level. The
// board's set-up calls this last, once the board stands.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "play/booster_definer.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_collectible_item_counter.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_progress_bar_script.h"

namespace {

// Players this far along have long met star power on their own.
constexpr int kStarPowerTutorialLastLevel = 1111;
// No advertisement after the first map levels.
constexpr int kFirstLevelWithAdInMap = 6;
constexpr float kAutomaticBotBlastDelay = 1.2f;
constexpr float kAutomaticBotVictoryDelay = 1.3f;
constexpr float kIntroSlideInDuration = 1;
// Delayed calls of the level end with its scene.

ProgressManager& Progress() {
    // Hands out a reference without checking the pointer, so the ProgressManager instance has to
    // exist before any HUD set-up runs.
    return *ProgressManager::Instance();
}

// The count a collectible counter shows, read when the counter asks.
std::function<std::string()> CountOf(int PlayManager::gameState::*field) {
    // Only the pointer to the field is captured. The play state is looked up on each call, so a
    // counter that asks when no level is loaded gets "0", and one function serves both the stamp
    // and the butterfly counts.
    return [field] {
        const PlayManager* play = PlayManager::instance;
        if (play == nullptr || play->GS == nullptr) return std::string("0");
        return std::to_string((*play->GS).*field);
    };
}

// Common form of the introduction popups: no close button, a still symbol and a "Continue" button.
// Callers add their own extras to the returned object before queueing it, such as a click action.
// A symbol of nullopt stands for a popup without a picture.
std::shared_ptr<PopupDetails> IntroPopup(const std::string& title, const std::string& message,
                                         std::optional<std::string> symbol) {
    auto details = std::make_shared<PopupDetails>();
    details->title = title;
    details->message = message;
    details->symbol = std::move(symbol);
    details->symbolAnimate = false;
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";
    return details;
}

std::shared_ptr<PopupDetails> TutorialPopup(const PlayManager::BubbleTutorialDefinition& tutorial) {
    return IntroPopup(tutorial.name, tutorial.description, tutorial.sprite);
}

// An unlimited booster may leave the count at 0, so either sign is enough.
bool PregameBoosterUsed(int usedCount, bool usedInfinite) {
    return usedCount > 0 || usedInfinite;
}

}  // namespace

// Share of the board already cleared, from 0 to 1. With starLimits at 40 and 10 bubbles left, the
// result is 1 - 10/40 = 0.75. The clamp matters when the board holds more bubbles than starLimits:
// 50 left would give -0.25 and is shown as 0.
float PlayManager::getProgress() const {
    if (GS == nullptr) return 0;
    // Once victoryBubbles is set it replaces the live count, so bubbles that vanish afterwards no
    // longer move the result.
    const int n = GS->victoryBubbles ? *GS->victoryBubbles : countTotalBubbles();
    // A board that began without counted bubbles has nothing to fill the bar
    // with: it is full once empty, instead of dividing by zero.
    if (GS->starLimits <= 0) return n == 0 ? 1.0f : 0.0f;
    return std::clamp(1.0f - static_cast<float>(n) / static_cast<float>(GS->starLimits), 0.0f, 1.0f);
}

// Builds the HUD from the top down, then gathers the introductions this level calls for and
// schedules them behind the board's opening effects. It reads what the board set-up left in GS,
// including the pregame booster flags written by ExecutePregameBoosters, so it has to run after
// that.
void PlayManager::initializeUIElements() {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || GS == nullptr) return;
    const bool dailyPuzzle = isDailyPuzzle();
    const bool championsLeague = isChampionsLeague();
    const bool special = dailyPuzzle || championsLeague;
    const bool resuming = GS->shouldLoadInSaveGame;
    ProgressManager& progress = Progress();

    ui->InitializeCanvas(true);
    ui->InitializeSettingsButton();
    UIProgressBarScript* bar = ui->InitializeProgressBar(0, 0.5f, 1);
    GS->progressBarScript = engine::HandleOf(bar);
    // The bar is hidden here, not left out, so the handle in GS still points to a bar in Champions
    // League.
    if (championsLeague && bar != nullptr) bar->gameObject()->SetActive(false);

    std::vector<UICollectibleItemCounter> counters;
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    // Adds a counter only for an event that has a current record and a known type. Otherwise the
    // event is skipped and the panel gets a shorter list, possibly an empty one.
    const auto addCounter = [&](const TimedChallengeManager::TimedChallengeProgress* record,
                                int PlayManager::gameState::*count) {
        const TimedChallengeTypeStringEnum* type = record != nullptr ? record->GetStringEnumType() : nullptr;
        if (type != nullptr)
            counters.push_back({record->type, events->GetTimedChallengeSymbolSmall(*type), CountOf(count)});
    };
    if (SeasonalStickersEnabled())
        addCounter(events->GetCurrentSeasonalEventProgress(), &gameState::seasonalStampsCollected);
    if (ButterfliesEnabled())
        addCounter(events->GetCurrentButterflyEventProgress(), &gameState::butterfliesCollected);
    ui->InitializeCollectibleCounter(counters);

    ui->InitializeIngameBoosterPanel(laserPanelItem(), spinPanelItem(), meteorPanelItem());
    ui->InitializeVictory();
    ui->InitializeLevelNumber();
    ui->InitializeLevelScores();

    // The bar has just been built anew, so a resumed game that had already earned two stars must
    // have its second star switched back on.
    if (resuming && GS->victoryStars > 1 && bar != nullptr) bar->forceSecondStarOn();

    // Buyers are ruled out first, whatever they play. The level limit counts for map levels only:
    // level 5 turns the map advertisement off and level 6 allows it, while a daily puzzle allows
    // it even when the active level is 3.
    if (GameManager* root = GameManager::instance) {
        if (progress.GetIsBuyer()) {
            root->tryToShowAdInMapScene = false;
            DebugConsole::Log("[Ads] Not trying to show ad in Map Scene due to being Buyer");
        } else if (!special && progress.GetActiveLevel() < kFirstLevelWithAdInMap) {
            root->tryToShowAdInMapScene = false;
            DebugConsole::Log("[Ads] Not trying to show ad in Map Scene due to too low level");
        } else {
            root->tryToShowAdInMapScene = true;
            DebugConsole::Log("[Ads] Trying to show ad in Map Scene");
        }
    }

    // Popups are queued in the order of the checks below: mode, star power, unlocked boosters,
    // bubble tutorial, pregame bomb. Moving a block changes the order in the chain.
    std::vector<std::shared_ptr<PopupDetails>> intro;
    if (dailyPuzzle && !progress.GetHasUserPlayedDailyPuzzle()) progress.SetHasUserPlayedDailyPuzzle(true);
    if (championsLeague && !progress.GetHasUserPlayedChampionsLeague()) {
        if (const auto* gold = GetBubbleTutorialDefinitionByNumCode(Gold)) intro.push_back(TutorialPopup(*gold));
        // Marked as played even if no Gold definition was found, so this check passes once per
        // player.
        progress.SetHasUserPlayedChampionsLeague(true);
    }
    if (StarPowerHelper::IsStarPowerEnabled() && GS->starPowerAtBeginningOfLevel > 0 && !dailyPuzzle &&
        !progress.GetHasUserSeenStarPower()) {
        if (progress.GetHighestLevelStarted() <= kStarPowerTutorialLastLevel) {
            auto details = IntroPopup("Star Power",
                                      "Star Power turns some bubbles into boosters! Earning new stars "
                                      "increases Star Power. Losing a level resets it.",
                                      std::nullopt);
            details->showStarPowerTutorialWithLevel = GS->starPowerAtBeginningOfLevel;
            intro.push_back(std::move(details));
        }
        // Set outside the level test, so players past the limit are marked as well and the
        // condition fails early from then on.
        progress.SetHasUserSeenStarPower(true);
    }
    // The introductions below hang on the active map level, which says nothing about a daily
    // puzzle or a league board. A resumed level has been through this on its first start.
    if (!special && !resuming) {
        const int level = progress.GetActiveLevel();
        // True only on the first level not yet completed. With level 10 as the highest completed,
        // level 11 qualifies and a replay of level 8 does not.
        const bool nextNewLevel = level == progress.GetHighestCompletedLevel() + 1;
        // The popup invites the player to use a laser, so it waits for the level right after the
        // unlock and needs at least one in stock.
        if (level == ProgressManager::UnlockLaserAfterLevel() + 1 && nextNewLevel && progress.GetLaserCount() > 0) {
            auto details = IntroPopup("Laser", "Laser is now unlocked!\nUse it to aim more accurately.",
                                      ui->laserSymbolLarge);
            details->actionButtonOnClick = [] {
                // Runs when the button is pressed, long after this method has returned, so the HUD
                // is looked up again instead of using the local pointer.
                if (UIManager* hud = UIManager::instance) placeTutorialHandAt(hud->GetLaserButtonPosition());
            };
            intro.push_back(std::move(details));
        }
        // Unlike the laser, this does not ask for any stock, because a player without a meteor can
        // still get one through the button's purchase popup.
        if (FirebaseHelper::IsMeteorBoosterEnabled() && level == ProgressManager::UnlockMeteorAfterLevel() + 1 &&
            nextNewLevel) {
            auto details = IntroPopup("Meteor", "Meteor is now unlocked!\nUse it to clear any object on the board.",
                                      ui->meteorSymbolLarge);
            details->actionButtonOnClick = [] {
                UIManager* hud = UIManager::instance;
                const ProgressManager* store = ProgressManager::Instance();
                // The hand points at the button only while the free meteor has not been claimed,
                // the same condition onMeteorButton hands to the purchase popup.
                if (hud != nullptr && store != nullptr && !store->GetFreeMeteorPurchased())
                    placeTutorialHandAt(hud->GetMeteorButtonPosition());
            };
            intro.push_back(std::move(details));
        }
        if (!screenshotMode) {
            const auto& tutorials = bubbleTutorialDefinitions;
            // Takes the first definition for this level, so a level introduces one bubble at most.
            // It does not look at nextNewLevel, so a replay shows the tutorial again.
            const auto found = std::find_if(tutorials.begin(), tutorials.end(),
                                            [level](const BubbleTutorialDefinition& t) { return t.levelNum == level; });
            if (found != tutorials.end()) intro.push_back(TutorialPopup(*found));
        }
        // The two lists are matched by position: bombs[] must keep the order of
        // pregameBoosterDefinitions, or a booster's unlock level would be tested against another
        // booster's use.
        const std::vector<BoosterDefiner>& pregame = pregameBoosterDefinitions;
        const struct {
            bool used;
            BN kind;
        } bombs[] = {
            {PregameBoosterUsed(GS->pregameBoosterUsedCount_bomb, GS->pregameBoosterUsedInfinite_bomb), Bomb},
            {PregameBoosterUsed(GS->pregameBoosterUsedCount_flashBomb, GS->pregameBoosterUsedInfinite_flashBomb),
             FlashBomb},
            {PregameBoosterUsed(GS->pregameBoosterUsedCount_colorBomb, GS->pregameBoosterUsedInfinite_colorBomb),
             ColorBomb},
        };
        for (std::size_t b = 0; b < pregame.size() && b < std::size(bombs); ++b) {
            // A bomb is explained only on the level right after its unlock, and only if it was
            // really used, since otherwise none was placed on the board.
            if (level != pregame[b].unlockAfterLevel + 1 || !bombs[b].used) continue;
            if (const auto* tutorial = GetBubbleTutorialDefinitionByNumCode(bombs[b].kind))
                intro.push_back(TutorialPopup(*tutorial));
            // Ends the search at the first match, even when that bomb has no tutorial definition.
            break;
        }
    }

    // One second after the last scheduled board effect, so that popups do not cover bombs still
    // appearing. If that effect comes at 1.65 seconds, the popups start at 2.65.
    const float slideInDelay = GetLastDelayedEffectPerformTimeSeconds() + 1;

    if (Helper::IsRewardTestingAutomaticBotOn()) {
        // With a slide-in delay of 2.65 the blast comes at 3.85 seconds and the victory 1.3
        // seconds later, at 5.15. Both steps look up the play controller again, since it may be
        // gone by then.
        Helper::PerformWithDelay(slideInDelay + kAutomaticBotBlastDelay, [] {
            if (PlayManager* play = PlayManager::instance) play->blastAllBubbles(false);
            Helper::PerformWithDelay(kAutomaticBotVictoryDelay, [] {
                if (PlayManager* play = PlayManager::instance) play->declareVictory();
            }, SceneTransitionManager::kDestroyOnSceneChangeId);
        }, SceneTransitionManager::kDestroyOnSceneChangeId);
    }

    if (championsLeague) refreshChampionsLeagueTitle();

    if (!intro.empty()) {
        if (UIPopupScript* popup = UIPopupScript::Instance())
            popup->ShowPopupChain(intro, slideInDelay, kIntroSlideInDuration);
    }
}
