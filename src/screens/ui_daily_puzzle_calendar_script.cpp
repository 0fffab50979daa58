/*
 * Keeps a daily-puzzle calendar tile up to date: today's date, whether the puzzle was played
 * today, the countdown to the next day and the markers of running events. The first OnEnable sets
 * the starting look, then Update calls Refresh at intervals, which fetches the progress record
 * again and switches the parts on or off. Playing today's puzzle replaces the event markers with
 * the countdown. Each UI reference is optional and is skipped when null.
 */
#include "screens/ui_daily_puzzle_calendar_script.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "events/timed_challenge_manager.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace {

// A marker shows the small symbol of an event that runs and is not claimed yet.
void ShowEventMarker(engine::GameObject* marker, const progress_records::TimedChallengeProgress* record,
                     const TimedChallengeManager& manager) {
    if (marker == nullptr) return;
    // A missing or claimed record leaves the type null, which leaves the symbol empty and so hides
    // the marker.
    const TimedChallengeTypeStringEnum* type =
        record != nullptr && !record->isClaimed ? record->GetStringEnumType() : nullptr;
    const auto symbol = type != nullptr ? manager.GetTimedChallengeSymbolSmall(*type) : std::nullopt;
    marker->SetActive(symbol.has_value());
    if (!symbol) return;
    if (auto* image = marker->GetComponentInChildren<engine::Image>(true)) image->SetSprite(*symbol);
}

}  // namespace

bool UIDailyPuzzleCalendarScript::IsPlayedToday(const progress_records::DailyPuzzleProgress& record) {
    // Year and month are compared as well as the day, so a lastPlayedDay of 5 in an April record
    // doesn't count on 5 May.
    return Helper::IsDateEqualTo(Helper::GetCurrentYear(), Helper::GetCurrentMonth(), Helper::GetCurrentDay(),
                                 record.year, record.month, record.lastPlayedDay);
}

void UIDailyPuzzleCalendarScript::OnEnable() {
    // Enabling the object again does nothing; from then on Update does the refreshing.
    if (started_) return;
    started_ = true;
    UpdateCalendar();
    if (checkmark != nullptr) checkmark->SetActive(false);
    if (ProgressManager* progress = ProgressManager::Instance()) dailyPuzzleProgress = progress->GetCurrentDailyPuzzleProgress();
}

void UIDailyPuzzleCalendarScript::UpdateCalendar() {
    if (day != nullptr) day->SetText(std::to_string(Helper::GetCurrentDay()));
    if (month != nullptr) month->SetText(Helper::MonthToShortString(Helper::GetCurrentMonth()));
}

void UIDailyPuzzleCalendarScript::Update() {
    // Half the target frame rate gives about two refreshes a second: every 30 frames at 60. The
    // lower bound of 1 matters for a rate of 1 or less, where the division gives 0 and the modulo
    // below would divide by zero.
    const int every = std::max(1, Helper::GetDeviceTargetFrameRate() / 2);
    if (frame++ % every == 0) Refresh();
}

void UIDailyPuzzleCalendarScript::Refresh() {
    ProgressManager* progress = ProgressManager::Instance();
    // Fetched anew each time, so a record that has been replaced is picked up; without one, only
    // the date is updated.
    dailyPuzzleProgress = progress != nullptr ? progress->GetCurrentDailyPuzzleProgress() : nullptr;
    if (dailyPuzzleProgress != nullptr) {
        const bool played = IsPlayedToday(*dailyPuzzleProgress);
        if (counter != nullptr) counter->SetActive(played);
        if (monthDeactivated != nullptr) monthDeactivated->SetActive(played);
        if (played) {
            if (counterText != nullptr) {
                counterText->SetText(Helper::GetFormattedTimeRemaining(Helper::GetSecondsToNextDay(), "Finished", true));
            }
            // The markers are hidden here directly, since the branch that works out their state is
            // not entered on a played day.
            if (seasonalEventStamp != nullptr) seasonalEventStamp->SetActive(false);
            if (butterflyEventSymbol != nullptr) butterflyEventSymbol->SetActive(false);
        } else if (const TimedChallengeManager* manager = TimedChallengeManager::instance;
                   manager != nullptr && manager->IsEnabled()) {
            ShowEventMarker(seasonalEventStamp, manager->GetCurrentSeasonalEventProgress(), *manager);
            ShowEventMarker(butterflyEventSymbol, manager->GetCurrentButterflyEventProgress(), *manager);
        }
    }
    // Runs whatever the record says, so the date moves on when midnight passes while the tile is
    // showing.
    UpdateCalendar();
}
