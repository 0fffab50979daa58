/*
 * Plays out what a won daily puzzle brings on the map and builds the puzzle's popups.
 * HandleDailyPuzzleStars flies the stars that Setup counted into the dial, OnStarArrived moves the
 * dial star by star, and OnAllStarsArrived either uncovers the calendar or shows the earned gift
 * as well. giftsOpened and surplusStars stay as they were before the new stars, so Setup must have
 * run and the sums here add newStars themselves. Callbacks that run later hold a handle to the
 * script, since it may be gone by then.
 */
#include <utility>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "events/reward_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"
#include "screens/ui_daily_puzzle_calendar_script.h"
#include "screens/prompt_popup_show.h"
#include "screens/ui_daily_puzzle_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

// The daily puzzle's popups and the fly-in of its stars.

using prompt_popups::Show;

namespace {

constexpr float kStarsInitialWait = 0.25f;
constexpr float kRevealSeconds = 0.25f;
constexpr float kRevealDelay = 0.25f;
constexpr float kBurstSeconds = 0.6f;

// Progress counts from 0, so a count of 3 and a max of 5 stand for 3 of 5 stars towards the gift
// at activeReward.
std::shared_ptr<UIRewardsSequencePanel> Ladder(int month, int count, int max, const std::string& sprite,
                                               int activeReward, std::vector<std::shared_ptr<RewardItem>> rewards) {
    auto ladder = std::make_shared<UIRewardsSequencePanel>();
    ladder->title = Helper::MonthToLongString(month);
    ladder->subtitle = "New gifts every month!";
    ladder->progressItemCount = count;
    ladder->progressItemMin = 0;
    ladder->progressItemMax = max;
    ladder->progressItemSprite = sprite;
    ladder->activeRewardIndex = activeReward;
    ladder->rewardItems = std::move(rewards);
    return ladder;
}

}  // namespace

// OnComplete is called at once when there is nothing to fly or nowhere to fly it, and after the
// flight even if the script has gone meanwhile. A new early return has to call it too.
void UIDailyPuzzleScript::HandleDailyPuzzleStars(std::function<void()> OnComplete) {
    UIManager* ui = UIManager::instance;
    auto* target = mapScreenButton != nullptr ? mapScreenButton->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = mapScreenButton != nullptr ? mapScreenButton->GetComponentInParent<engine::Canvas>() : nullptr;
    if (newStars == 0 || ui == nullptr || target == nullptr || canvas == nullptr) {
        if (OnComplete) OnComplete();
        return;
    }
    const engine::Handle<UIDailyPuzzleScript> self = engine::HandleOf(this);
    ui->AnimateRewards(
        newStars, ui->purpleStarSymbolLarge, canvas->GetComponent<engine::RectTransform>(), target,
        [self](int i) {
            if (UIDailyPuzzleScript* script = self.Get()) script->OnStarArrived(i);
        },
        [self, OnComplete = std::move(OnComplete)] {
            UIDailyPuzzleScript* script = self.Get();
            if (script != nullptr) {
                script->OnAllStarsArrived(OnComplete);
            } else if (OnComplete) {
                OnComplete();
            }
        },
        kStarsInitialWait, std::nullopt, std::nullopt, false);
}

// i counts the new stars from 0. With 3 stars held, a limit of 5 and 3 new ones, the dial is sent
// to 4, 5 and 6 of 5; the burst plays at i = 1 alone, where 4 < 5 and 5 <= 5. PctToFillAmount caps
// the star past the limit. Once all gifts are open Setup makes both numbers 1, so no burst plays.
void UIDailyPuzzleScript::OnStarArrived(int i) {
    SetProgressBarVisualization(surplusStars + i + 1, maxStars);
    if (surplusStars + i < maxStars && maxStars <= surplusStars + i + 1) PlayBurst();
}

// An older scale tween is killed before the scale goes back to 0.6, or it would write over the new
// start. The alpha returns to 1 because the last burst faded it to 0.
void UIDailyPuzzleScript::PlayBurst() {
    if (ps == nullptr) return;
    ps->SetActive(true);
    engine::TweenManager::Instance().KillTarget(ps->transform());
    ps->transform()->SetLocalScale({0.6f, 0.6f, 1});
    engine::TweenScale(ps->transform(), 1.5f, kBurstSeconds).SetEase(engine::Ease::OutQuad);
    if (auto* image = ps->GetComponent<engine::Image>()) {
        image->SetColor(image->color().WithAlpha(1));
        engine::TweenFade(image, 0, kBurstSeconds);
    }
}

void UIDailyPuzzleScript::RevealCalendar(std::function<void()> OnRevealed) {
    engine::GameObject* counter = calendarScript != nullptr ? calendarScript->counter : nullptr;
    engine::GameObject* cover = calendarScript != nullptr ? calendarScript->monthDeactivated : nullptr;
    if (counter != nullptr) {
        engine::TweenScale(counter->transform(), 1.0f, kRevealSeconds).SetDelay(kRevealDelay).SetEase(engine::Ease::OutBack);
    }
    if (cover == nullptr) {
        Helper::PerformWithDelay(kRevealDelay + kRevealSeconds, std::move(OnRevealed));
        return;
    }
    engine::TweenScaleX(cover->transform(), 1.0f, kRevealSeconds)
        .SetDelay(kRevealDelay)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([OnRevealed = std::move(OnRevealed)] {
            if (OnRevealed) OnRevealed();
        });
}

// Without an earned gift the calendar's reveal carries OnComplete; with one, the popup's button
// does, so the caller waits for the player. The limit comes from the counts before the new stars,
// which makes it the one this gift was earned at.
void UIDailyPuzzleScript::OnAllStarsArrived(std::function<void()> OnComplete) {
    const int limit = DailyPuzzleHelper::GetSurplusStarLimit(giftsOpened, surplusStars);
    if (earnedGift_ == nullptr) {
        RevealCalendar(std::move(OnComplete));
        return;
    }
    const std::shared_ptr<RewardItem> gift = earnedGift_;
    auto details = GiftEarnedPopupDetails(month, limit, giftsOpened, rewardItems);
    const engine::Handle<UIDailyPuzzleScript> self = engine::HandleOf(this);
    // The lambda holds its own share of the gift and a copy of the limit, so the claim does not
    // depend on the script still being there at the tap.
    details->actionButtonOnClick = [self, gift, limit, OnComplete] {
        if (UIPopupScript* popup = UIPopupScript::popup) popup->ClosePopup();
        const auto afterClaim = [self, limit, OnComplete] {
            if (UIDailyPuzzleScript* script = self.Get()) {
                const int nextGift = script->giftsOpened + 1;
                if (nextGift < script->maxGifts) {
                    // giftsOpened still leaves out the gift just earned, hence the + 1 above.
                    // Stars beyond the limit carry over: 3 held, 4 new and a limit of 5 leave 2
                    // towards the next gift.
                    const int carried = script->surplusStars + script->newStars - limit;
                    script->SetProgressBarVisualization(carried,
                                                        DailyPuzzleHelper::GetSurplusStarLimit(nextGift, carried));
                } else {
                    script->SetProgressBarVisualization(1, 1);
                }
            }
            if (OnComplete) OnComplete();
        };
        if (RewardManager::instance == nullptr) {
            afterClaim();
            return;
        }
        RewardManager::instance->ClaimReward(*gift, afterClaim, "DailyPuzzle", true, true);
    };
    Show(details);
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(congratulations);
    // The calendar is revealed while the popup is up. OnComplete is left to the button, or it
    // would run twice.
    RevealCalendar(nullptr);
}

std::shared_ptr<PopupDetails> UIDailyPuzzleScript::GiftEarnedPopupDetails(
    int month, int limit, int giftsOpened, std::vector<std::shared_ptr<RewardItem>> rewardItems) {
    auto details = std::make_shared<PopupDetails>();
    // Continue has to be the way out, because the claim and the caller's OnComplete hang on it.
    details->isCloseButtonVisible = false;
    details->title = "Daily Puzzle";
    details->messageSmallPrint = "Congratulations! You earned a gift:";
    details->rewardsSequence = Ladder(month, limit, limit, kPurpleStarSprite, giftsOpened, std::move(rewardItems));
    details->actionButtonText = "Continue";
    return details;
}

// Does nothing without a current record. The numbers come from the store and not from the members,
// which keep the state before the new stars.
void UIDailyPuzzleScript::ShowDailyPuzzlePopup() {
    ProgressManager* progress = ProgressManager::Instance();
    const auto* record = progress != nullptr ? progress->GetCurrentDailyPuzzleProgress() : nullptr;
    if (record == nullptr) return;
    const progress_records::DailyPuzzleProgress dp = *record;
    auto details = std::make_shared<PopupDetails>();
    details->title = "Daily Puzzle";
    details->showCalendarSymbol = true;
    details->isCloseButtonVisible = true;
    const engine::Handle<UIDailyPuzzleScript> self = engine::HandleOf(this);
    details->infoButtonOnClick = [self] {
        if (UIDailyPuzzleScript* script = self.Get()) script->ShowDailyPuzzleInfo();
    };
    details->actionButtonText = " Play";
    // Gifts are counted from 0, so the number opened is also the index of the next one on the
    // ladder; at the maximum there is no next one to show.
    if (dp.giftsOpenedThisMonth < DailyPuzzleHelper::GetMaxGifts()) {
        details->messageSmallPrint = "Pass daily puzzles on the first try to earn rewards!";
        details->rewardsSequence =
            Ladder(dp.month, dp.surplusStarsThisMonth,
                   DailyPuzzleHelper::GetSurplusStarLimit(dp.giftsOpenedThisMonth, dp.surplusStarsThisMonth), purpleStar,
                   dp.giftsOpenedThisMonth, GetRewardItems(dp));
    } else {
        details->messageSmallPrint = "You've collected all gifts this month!";
        if (UIManager::instance != nullptr) details->symbol = UIManager::instance->checkmarkSymbolLarge;
        details->symbolAnimate = false;
        details->infoText =
            "<b><sprite name=info-white></b><line-height=130%>\n</line-height> You can still play this month's Daily "
            "Puzzles but no new gifts will be available until next month.";
    }
    // The store is asked again at the tap, since the day may have changed while the popup stood
    // open.
    details->actionButtonOnClick = [self] {
        ProgressManager* store = ProgressManager::Instance();
        const auto* now = store != nullptr ? store->GetCurrentDailyPuzzleProgress() : nullptr;
        if (now == nullptr) return;
        if (UIDailyPuzzleCalendarScript::IsPlayedToday(*now)) {
            if (UIDailyPuzzleScript* script = self.Get()) script->ShowAlreadyPlayedPopup();
            return;
        }
        // Checked before the store is touched, so a tap that cannot start the level does not use
        // up the day.
        GameManager* root = GameManager::instance;
        if (root == nullptr) return;
        root->openSpecialLevel = "dailyPuzzle";
        // Marked as played before the level starts: only the first attempt of the day earns stars.
        store->UpdateCurrentDailyPuzzleProgress(0);
        root->GoToScene(SceneNames::kPlay);
    };
    Show(details);
}

void UIDailyPuzzleScript::ShowDailyPuzzleInfo() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "How it works";
    details->isCloseButtonVisible = true;
    details->message =
        "<line-height=100><sprite name=trophy> Beat puzzles on the first try!\n<sprite name=arrow-down>\n<sprite "
        "name=star-purple> Earn purple stars!\n<sprite name=arrow-down>\n<sprite name=gift> Claim amazing "
        "rewards!\n<sprite name=arrow-down>\n<sprite name=calendar> New gifts every month!";
    const engine::Handle<UIDailyPuzzleScript> self = engine::HandleOf(this);
    details->closeButtonOnClick = [self] {
        if (UIDailyPuzzleScript* script = self.Get()) script->ShowDailyPuzzlePopup();
    };
    Show(details);
}

void UIDailyPuzzleScript::ShowAlreadyPlayedPopup() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Daily Puzzle";
    details->isCloseButtonVisible = true;
    details->messageSmallPrint = "Come back tomorrow to play\nthe next daily puzzle!";
    const engine::Handle<UIDailyPuzzleScript> self = engine::HandleOf(this);
    details->closeButtonOnClick = [self] {
        if (UIDailyPuzzleScript* script = self.Get()) script->ShowDailyPuzzlePopup();
    };
    Show(details);
}
