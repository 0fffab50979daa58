/*
 * Decides which offers and popups end the map's opening and supplies the bodies of several of
 * them. QueueBackSteps tests the conditions once, while the queue is built, and stores what a step
 * will need by value in its closure. The steps run later, one at a time, and the queue stands
 * still until the running step calls its completion callback. Popup steps built here put that
 * callback behind the popup's button, so the player's tap moves the queue on. One-time values in
 * GameManager and MapManager are emptied as their step is queued.
 */
#include "map/map_opening_steps.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/url.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "events/ui_champions_league_button_script.h"
#include "events/ui_timed_challenge_panel_script.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/pregame_booster_string_enum.h"
#include "map/map_manager.h"
#include "map/map_scene_hud.h"
#include "progress/progress_manager.h"
#include "screens/prompt_popups.h"
#include "screens/ui_daily_puzzle_script.h"
#include "services/cloud_pull_popups.h"
#include "services/game_notifications_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_starter_pack_button_script.h"

namespace {

// The level whose completion offers the notification request.
constexpr int kNotificationRequestLevel = 5;

// False means either that there is no notification service or that permission was not granted; the
// event sent below cannot tell the two apart.
bool NotificationsGranted() {
    return GameNotificationsScript::instance != nullptr &&
           GameNotificationsScript::instance->IsNotificationAuthorizationGranted();
}

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

void Close() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

// Taking a pointer to member lets a caller name the symbol without touching UIManager::instance,
// which may be null. Without a manager the result is an empty string.
std::string LargeSymbol(std::string UIManager::*symbol) {
    return UIManager::instance != nullptr ? UIManager::instance->*symbol : std::string();
}

}  // namespace

void MapOpeningSteps::SendMapScreenOpen() {
    ProgressManager* progress = ProgressManager::Instance();
    // Without a progress manager the balance is sent as 0, so the event keeps the same set of
    // parameters.
    const auto balance = [progress](const PregameBoosterStringEnum& booster) {
        return std::int64_t{progress != nullptr ? progress->GetPregameBoosterCount(booster) : 0};
    };
    FirebaseHelper::Log(
        "MapScreenOpen",
        {FirebaseHelper::FirebaseParameter("pregameBoosterBalance_bomb", balance(PregameBoosterStringEnum::Bomb)),
         FirebaseHelper::FirebaseParameter("pregameBoosterBalance_flashBomb",
                                           balance(PregameBoosterStringEnum::FlashBomb)),
         FirebaseHelper::FirebaseParameter("pregameBoosterBalance_colorBomb",
                                           balance(PregameBoosterStringEnum::ColorBomb)),
         FirebaseHelper::FirebaseParameter(
             "notifPermission",
             std::string(NotificationsGranted() ? "true" : "false"))});
}

// Steps run in the order they are appended. With no cloud offer due, a reward of quantity 3, two
// active event buttons and the league switched on, the queue gains five steps: puzzle stars,
// reward, button, button, league.
void MapOpeningSteps::QueueBackSteps(std::list<Step>& queue, MapManager& map, const MapSceneHud& hud) {
    GameManager* root = GameManager::instance;
    ProgressManager* progress = ProgressManager::Instance();

    if (CloudPullPopups::AnnounceIfDue()) queue.emplace_back(&CloudPullPopups::ShowCloudPullPopup);

    // Queued unconditionally. The handle is resolved only when the step runs, since the button may
    // be gone by then; with no button or no script the step completes at once and the queue goes
    // on.
    queue.emplace_back([dailyPuzzle = hud.uiDailyPuzzle](OnCompleteAction OnComplete) {
        engine::GameObject* button = dailyPuzzle.Get();
        auto* script = button != nullptr ? button->GetComponent<UIDailyPuzzleScript>() : nullptr;
        if (script == nullptr) {
            OnComplete();
            return;
        }
        script->HandleDailyPuzzleStars(std::move(OnComplete));
    });

    if (root != nullptr && root->passingVariables.levelCompletionReward &&
        root->passingVariables.levelCompletionReward->quantity > 0) {
        // Copied before the reset, because the field cannot be read afterwards. The step owns its
        // copy, and a later opening of the map finds the field empty.
        RewardItem reward = *root->passingVariables.levelCompletionReward;
        root->passingVariables.levelCompletionReward.reset();
        queue.emplace_back([reward](OnCompleteAction OnComplete) {
            ShowLevelCompletionReward(reward, std::move(OnComplete));
        });
    }

    if (TimedChallengeManager::instance != nullptr && TimedChallengeManager::instance->IsEnabled()) {
        const engine::GameObject* panelObject = hud.uiTimedChallenge.Get();
        const auto* panel = panelObject != nullptr ? panelObject->GetComponent<UITimedChallengePanelScript>() : nullptr;
        if (panel != nullptr) {
            for (const engine::Handle<UITimedChallengeButtonScript>& button : panel->ActiveButtons()) {
                // The capture copies the handle, not the loop's reference, so the step does not
                // depend on the panel's list still existing when it runs. A button destroyed in
                // the meantime just completes its step.
                queue.emplace_back([button](OnCompleteAction OnComplete) {
                    if (UITimedChallengeButtonScript* script = button.Get()) {
                        script->HandleNewItemsToAnimate(std::move(OnComplete));
                    } else {
                        OnComplete();
                    }
                });
            }
        }
    }

    if (FirebaseHelper::IsChampionsLeagueEnabled()) {
        // The HUD fills this handle only if the league was on when it was built. If the switch
        // came on since, the handle is empty and the step completes at once.
        queue.emplace_back([league = hud.uiChampionsLeague](OnCompleteAction OnComplete) {
            const engine::GameObject* object = league.Get();
            auto* button = object != nullptr ? object->GetComponent<UIChampionsLeagueButtonScript>() : nullptr;
            if (button != nullptr) {
                button->HandleNewItemsToAnimate(std::move(OnComplete));
            } else {
                OnComplete();
            }
        });
    }

    if (map.welcomeBackGift && map.welcomeBackGift->quantity > 0) {
        RewardItem gift = *map.welcomeBackGift;
        RewardItemGroup contents = std::move(map.welcomeBackGiftContents);
        map.welcomeBackGift.reset();
        // A moved-from group has no promised content, so it is set to an empty one explicitly.
        map.welcomeBackGiftContents = {};
        queue.emplace_back([gift, contents](OnCompleteAction OnComplete) {
            ShowWelcomeBackGift(gift, contents, std::move(OnComplete));
        });
    }

    if (root != nullptr && root->shouldAskForReviewInMapScene) {
        // Lowered when the step is queued, not when the prompt appears, so a run that ends early
        // does not ask again at the next opening.
        root->shouldAskForReviewInMapScene = false;
        queue.emplace_back(&MapOpeningSteps::askForReview);
    }

    // The level must match exactly: with 5 as the highest completed level the request is queued,
    // with 4 or 6 it is not. A player who has already answered the system's question is left out
    // too.
    if (progress != nullptr && !progress->GetHasSentNotificationsBefore() &&
        progress->GetHighestCompletedLevel() == kNotificationRequestLevel &&
        GameNotificationsScript::instance != nullptr &&
        !GameNotificationsScript::instance->IsNotificationAuthorizationDetermined()) {
        queue.emplace_back(&PromptPopups::ShowNotificationRequestPopup);
    }

    // The comparison is strict. With a cut-off of 1000, a score of 1000 stays and 1001 queues the
    // correction.
    if (progress != nullptr && FirebaseHelper::IsChampionsLeagueHighScoreCutOffEnabled() &&
        progress->GetChampionsLeagueHighScore() > FirebaseHelper::GetChampionsLeagueHighScoreCutOff()) {
        queue.emplace_back(&MapOpeningSteps::CorrectChampionsLeagueHighScore);
    }

    const engine::GameObject* starterPack = hud.uiStarterPackButton.Get();
    const auto* offer = starterPack != nullptr ? starterPack->GetComponent<UIStarterPackButtonScript>() : nullptr;
    if (offer != nullptr && offer->GetIsDisplayedFirstTime()) queue.emplace_back(&UIStarterPackButtonScript::ShowStatusPopup);
}

void MapOpeningSteps::ShowLevelCompletionReward(const RewardItem& reward, OnCompleteAction OnComplete) {
    const RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr) {
        OnComplete();
        return;
    }
    // The map's counters are new: they are held back here, as the play
    // scene's were at victory.
    rewards->DecreaseCounterDisplayValue(reward);
    // The counters must be held back before this call. The completion is moved into it, so nothing
    // after this line may use OnComplete.
    rewards->ClaimReward(reward, std::move(OnComplete), "LevelCompletionReward", true, true);
}

void MapOpeningSteps::ShowWelcomeBackGift(const RewardItem& gift, const RewardItemGroup& contents,
                                          OnCompleteAction OnComplete) {
    const RewardManager* rewards = RewardManager::instance;
    if (rewards == nullptr) {
        OnComplete();
        return;
    }
    // Held back entry by entry: the contents were drawn when the gift was
    // granted, and a fresh draw could name other kinds by now.
    if (contents.rewardItems) {
        for (const std::shared_ptr<RewardItem>& entry : *contents.rewardItems) rewards->DecreaseCounterDisplayValue(*entry);
    }
    auto details = std::make_shared<PopupDetails>();
    details->title = "Welcome Back!";
    details->messageSmallPrint = "We have a nice surprise for you!";
    details->symbol = LargeSymbol(&UIManager::giftSymbolLarge);
    details->symbolAnimate = false;
    // With no close button, the action button is the way on, and it carries the step's completion.
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Open";
    // Gift and contents are captured as copies: the tap comes after this method has returned, when
    // the caller's references may no longer be valid. The reward manager is looked up again at the
    // tap for the same reason.
    details->actionButtonOnClick = [gift, contents, OnComplete] {
        Close();
        if (RewardManager::instance != nullptr) {
            RewardManager::instance->ClaimGrantedContents(gift, contents, OnComplete);
        } else {
            OnComplete();
        }
    };
    Show(details);
    // Sent as the popup goes up, without waiting for the tap. A gift of quantity 2 is reported as
    // multiplier 2.
    FirebaseHelper::Log("WelcomeBackGiftClaimed",
                        {FirebaseHelper::FirebaseParameter("multiplier", std::int64_t{gift.quantity})});
}

void MapOpeningSteps::askForReview(OnCompleteAction OnComplete) {
    if (ProgressManager* progress = ProgressManager::Instance()) {
        // Time and flag are stored before the prompt is shown, so they hold even if the prompt
        // never completes.
        progress->SetReviewAskedTime(Helper::getUTCTimeStamp());
        progress->SetReviewAsked(true);
    }
    PromptPopups::ShowRatingRequest(kStoreUrl, std::move(OnComplete));
}

void MapOpeningSteps::openRateWindow() {
    engine::Log::Info("Trying to open rate window");
    engine::Url::Open(kStoreUrl);
    engine::Log::Info("Android");
}

void MapOpeningSteps::CorrectChampionsLeagueHighScore(OnCompleteAction OnComplete) {
    ProgressManager* progress = ProgressManager::Instance();
    // Read before the reset to 0, because the event at the end reports it: a stored 5200 is logged
    // as oldScore 5200 although the progress manager then holds 0.
    const std::int64_t oldScore = progress != nullptr ? progress->GetChampionsLeagueHighScore() : 0;
    if (progress != nullptr) progress->UpdateChampionsLeagueHighScore(0, true);
    auto details = std::make_shared<PopupDetails>();
    details->title = "Oops!";
    details->messageSmallPrint =
        "Looks like there was a tiny glitch in your previous Champion's League high score. We've reset it to ensure "
        "fairness.\n\nTruly sorry for the inconvenience, and thank you for understanding.";
    details->isCloseButtonVisible = false;
    details->actionButtonText = "Continue";
    details->actionButtonOnClick = [OnComplete] {
        // Closing must come first. OnComplete can start the next step within the same call, and a
        // popup opened by that step would otherwise be the one closed here.
        Close();
        OnComplete();
    };
    Show(details);
    FirebaseHelper::Log("ChampionsLeagueHighScoreReset", {FirebaseHelper::FirebaseParameter("oldScore", oldScore)});
}
