#pragma once

#include "engine/io/json.h"

namespace progress_records {

// The daily puzzles of one local calendar month. A year of 0 means there is
// no record: the file always carries the object, so "absent" and "zeros" are
// the same thing.
struct DailyPuzzleProgress {
    int year = 0;
    int month = 0;
    int lastPlayedDay = 0;  // -1 when none was played this month
    int giftsOpenedThisMonth = 0;
    int surplusStarsThisMonth = 0;
    int totalStarsThisMonth = 0;

    bool operator==(const DailyPuzzleProgress&) const = default;
};
POMBERLY_JSON_RECORD(DailyPuzzleProgress, year, month, lastPlayedDay, giftsOpenedThisMonth,
                     surplusStarsThisMonth, totalStarsThisMonth)

}  // namespace progress_records
