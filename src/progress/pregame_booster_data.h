#pragma once

#include <string>

#include "engine/io/json.h"

namespace progress_records {

// The balance and infinite period of one pregame booster, keyed by the text of
// its PregameBoosterStringEnum member.
struct PregameBoosterData {
    std::string referenceName;
    int count = 0;
    bool hasBeenEnabledBefore = false;
    int infiniteUntilTimestamp = 0;  // UTC s
    int infiniteFromTimestamp = 0;   // UTC s

    bool operator==(const PregameBoosterData&) const = default;
};
POMBERLY_JSON_RECORD(PregameBoosterData, referenceName, count, hasBeenEnabledBefore, infiniteUntilTimestamp,
                     infiniteFromTimestamp)

}  // namespace progress_records
