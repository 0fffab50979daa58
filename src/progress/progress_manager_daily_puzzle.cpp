/*
 * Keeps one record of daily puzzle stars and gifts for the current month, replacing it when the
 * month changes and leaving it alone when the clock has gone back.
 */
#include "frame/helper.h"
#include "progress/daily_puzzle_helper.h"
#include "progress/progress_manager.h"

ProgressManager::DailyPuzzleProgress* ProgressManager::GetCurrentDailyPuzzleProgress() {
    DailyPuzzleProgress& record = progress.dailyPuzzleProgress;
    const int year = Helper::GetCurrentYear();
    const int month = Helper::GetCurrentMonth();
    if (record.year != 0) {
        // A record from a later day than today: the device clock went back.
        if (Helper::IsDateGreaterThan(record.year, record.month, record.lastPlayedDay, year, month,
                                      Helper::GetCurrentDay())) {
            return nullptr;
        }
        if (record.year == year && record.month == month) return &record;
    }
    // Also reached on first use, when year is 0. The previous month's totals are overwritten, and
    // a lastPlayedDay of -1 marks that nothing has been played yet.
    record = DailyPuzzleProgress{.year = year,
                                 .month = month,
                                 .lastPlayedDay = -1,
                                 .giftsOpenedThisMonth = 0,
                                 .surplusStarsThisMonth = 0,
                                 .totalStarsThisMonth = 0};
    WriteProgressToFile();
    return &record;
}

void ProgressManager::UpdateCurrentDailyPuzzleProgress(int newStars) {
    DailyPuzzleProgress* record = GetCurrentDailyPuzzleProgress();
    if (record == nullptr) return;
    // Read before the new stars are added, since the surplus is one of its inputs. If the limit is
    // 10, a surplus of 8 plus 5 stars makes 13, opens one gift and leaves 3.
    const int limit =
        DailyPuzzleHelper::GetSurplusStarLimit(record->giftsOpenedThisMonth, record->surplusStarsThisMonth);
    record->surplusStarsThisMonth += newStars;
    record->totalStarsThisMonth += newStars;
    // At most one gift per call, however many stars arrive.
    if (record->giftsOpenedThisMonth < DailyPuzzleHelper::GetMaxGifts() &&
        record->surplusStarsThisMonth >= limit) {
        record->surplusStarsThisMonth -= limit;
        record->giftsOpenedThisMonth += 1;
    }
    record->lastPlayedDay = Helper::GetCurrentDay();
    WriteProgressToFile();
}
