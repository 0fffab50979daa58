#include "screens/ui_daily_puzzle_calendar_script.h"

#include <algorithm>

#include "frame/helper.h"
#include "progress/progress_manager.h"

bool UIDailyPuzzleCalendarScript::IsPlayedToday(const progress_records::DailyPuzzleProgress& record) {
    return Helper::IsDateEqualTo(Helper::GetCurrentYear(), Helper::GetCurrentMonth(), Helper::GetCurrentDay(),
                                 record.year, record.month, record.lastPlayedDay);
}

void UIDailyPuzzleCalendarScript::OnEnable() {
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
    const int every = std::max(1, Helper::GetDeviceTargetFrameRate() / 2);
    if (frame++ % every == 0) Refresh();
}

void UIDailyPuzzleCalendarScript::Refresh() {
    ProgressManager* progress = ProgressManager::Instance();
    dailyPuzzleProgress = progress != nullptr ? progress->GetCurrentDailyPuzzleProgress() : nullptr;
    if (dailyPuzzleProgress != nullptr) {
        const bool played = IsPlayedToday(*dailyPuzzleProgress);
        if (counter != nullptr) counter->SetActive(played);
        if (monthDeactivated != nullptr) monthDeactivated->SetActive(played);
        if (played) {
            if (counterText != nullptr) {
                counterText->SetText(Helper::GetFormattedTimeRemaining(Helper::GetSecondsToNextDay(), "Finished", true));
            }
            if (seasonalEventStamp != nullptr) seasonalEventStamp->SetActive(false);
            if (butterflyEventSymbol != nullptr) butterflyEventSymbol->SetActive(false);
        }
    }
    UpdateCalendar();
}
