/*
 * Works out the month's stars and gifts for the map button and draws them as a dial. Setup copies
 * the counts from the store, then books the new stars there and grants a gift they open; the
 * members keep the counts from before, which the dial shows first and the fly-in moves on from.
 * SetDial and the tweened SetProgressBarVisualization both go through PctToFillAmount, so they
 * agree. Update pulses the button while today's puzzle waits.
 */
#include "screens/ui_daily_puzzle_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "events/reward_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/scene_names.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"
#include "screens/ui_daily_puzzle_calendar_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kDialSeconds = 0.25f;
// Radians per second for the sine: one pulse takes about 1.57 s and runs between scale 0.96 and
// 1.04.
constexpr float kPulseSpeed = 4;
constexpr float kPulseScale = 0.04f;

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

}  // namespace

// Keeps a gap of 0.025 at both ends of the dial: 0 gives 0.025, 0.5 stays 0.5, and 1 or more gives
// 0.975.
float UIDailyPuzzleScript::PctToFillAmount(float pct) {
    if (pct < 0) return 0.025f;
    return (std::min(pct, 1.0f) - 0.5f) * 0.95f + 0.5f;
}

// The seeds depend on year, month, progress id and place alone, so the ladder in a popup and the
// gift Setup grants use the same ones. For id 17 in March 2024 the first is
// Daily_Puzzle_2024_3_17_0.
std::vector<std::shared_ptr<RewardItem>> UIDailyPuzzleScript::GetRewardItems(
    const progress_records::DailyPuzzleProgress& dp) {
    const std::int64_t progressId = Progress() != nullptr ? Progress()->GetProgressId() : 0;
    rngSeedPrefix = "Daily_Puzzle_" + std::to_string(dp.year) + "_" + std::to_string(dp.month) + "_" +
                    std::to_string(progressId) + "_";
    std::vector<std::shared_ptr<RewardItem>> gifts;
    for (int i = 0; i < DailyPuzzleHelper::GetMaxGifts(); ++i) {
        gifts.push_back(std::make_shared<RewardItem>(RewardStringEnum::Gift, DailyPuzzleHelper::GetGiftMultiplier(i),
                                                     rngSeedPrefix + std::to_string(i)));
    }
    return gifts;
}

void UIDailyPuzzleScript::Setup() {
    ProgressManager* progress = Progress();
    auto* dp = progress != nullptr && progress->GetHighestCompletedLevel() >= DailyPuzzleHelper::unlockAfterLevel
                   ? progress->GetCurrentDailyPuzzleProgress()
                   : nullptr;
    isAvailable_ = dp != nullptr;
    if (dp == nullptr) {
        if (mapScreenButton != nullptr) mapScreenButton->SetActive(false);
        return;
    }
    if (mapScreenButton != nullptr) mapScreenButton->SetActive(true);
    maxGifts = DailyPuzzleHelper::GetMaxGifts();
    month = dp->month;
    giftsOpened = dp->giftsOpenedThisMonth;
    surplusStars = dp->surplusStarsThisMonth;
    GameManager* root = GameManager::instance;
    newStars = root != nullptr ? root->passingVariables.dailyPuzzleNewStars : 0;
    if (giftsOpened < maxGifts) {
        maxStars = DailyPuzzleHelper::GetSurplusStarLimit(giftsOpened, surplusStars);
    } else {
        surplusStars = 1;
        maxStars = 1;
    }
    rewardItems = GetRewardItems(*dp);
    earnedGift_ = nullptr;
    if (newStars > 0) {
        // The copies above have to be taken before this call: the check below finds an opened gift
        // by comparing the record's new count with the old one. The old count is also that gift's
        // index, so with 2 opened before it is the third item.
        progress->UpdateCurrentDailyPuzzleProgress(newStars);
        // Cleared once booked, so running Setup again does not count the same stars twice.
        root->passingVariables.dailyPuzzleNewStars = 0;
        // The gift the stars opened is granted where it is counted, so a game
        // closed before the fly-in keeps it.
        if (dp->giftsOpenedThisMonth > giftsOpened && RewardManager::instance != nullptr &&
            giftsOpened < static_cast<int>(rewardItems.size())) {
            earnedGift_ = rewardItems[static_cast<std::size_t>(giftsOpened)];
            RewardManager::instance->AddToProgress(*earnedGift_, "DailyPuzzle");
            RewardManager::instance->DecreaseCounterDisplayValue(*earnedGift_);
        }
    }
    if (mapScreenButton != nullptr) {
        if (auto* button = mapScreenButton->GetComponentInChildren<engine::Button>(true)) {
            // Keeps a repeated Setup from stacking listeners, which would open several popups at
            // one tap.
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([this] { ShowDailyPuzzlePopup(); });
        }
    }
    SetDial(static_cast<float>(surplusStars) / static_cast<float>(maxStars));
    // Hidden until RevealCalendar scales them back after the fly-in. The cover keeps its y, as
    // only x is tweened there.
    if (newStars > 0 && calendarScript != nullptr) {
        if (calendarScript->counter != nullptr) calendarScript->counter->transform()->SetLocalScale({0, 0, 1});
        if (calendarScript->monthDeactivated != nullptr) {
            engine::Transform* cover = calendarScript->monthDeactivated->transform();
            cover->SetLocalScale({0, cover->localScale().y, 1});
        }
    }
}

void UIDailyPuzzleScript::SetDial(float pct) {
    const float value = PctToFillAmount(pct);
    if (progressMeter != nullptr) progressMeter->SetFillAmount(value);
    // A fill of 1 is a full turn, so 0.25 puts the pointer at -90 degrees.
    if (progressPointer != nullptr) progressPointer->transform()->SetLocalEulerZ(value * -360);
}

// Starts from the fill the meter has now, so a star landing during the last tween carries on from
// there. A max of 0 counts as full. The lambdas hold plain pointers, hence the link to the game
// object.
void UIDailyPuzzleScript::SetProgressBarVisualization(int surplus, int max) {
    if (progressMeter == nullptr) return;
    const float pct = max > 0 ? static_cast<float>(surplus) / static_cast<float>(max) : 1.0f;
    const float target = PctToFillAmount(pct);
    engine::Image* meter = progressMeter;
    engine::Image* pointer = progressPointer;
    engine::TweenManager::Instance()
        .To([meter] { return meter->fillAmount(); },
            [meter, pointer](float value) {
                meter->SetFillAmount(value);
                if (pointer != nullptr) pointer->transform()->SetLocalEulerZ(value * -360);
            },
            target, kDialSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(meter)
        .SetLink(engine::HandleOf<engine::Object>(gameObject()));
}

void UIDailyPuzzleScript::Update() {
    // The attention pulse while today's puzzle is waiting.
    if (!isAvailable_ || animator == nullptr || calendarScript == nullptr) return;
    const auto* record = calendarScript->GetDailyPuzzleProgress();
    if (mapScreenButton != nullptr) mapScreenButton->SetActive(record != nullptr);
    const bool waiting = record != nullptr && !UIDailyPuzzleCalendarScript::IsPlayedToday(*record);
    // Going back to 0 makes the sine 0, which rests the button at scale 1.
    pulseTime_ = waiting ? pulseTime_ + engine::Time::deltaTime() : 0;
    const float scale = 1 + kPulseScale * std::sin(kPulseSpeed * pulseTime_);
    animator->transform()->SetLocalScale({scale, scale, 1});
}
