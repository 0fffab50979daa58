#pragma once

#include <string>

#include "engine/io/json.h"

class TimedChallengeTypeStringEnum;

namespace progress_records {

// The player's side of one run of one timed event.
struct TimedChallengeProgress {
    std::string type;       // text of a TimedChallengeTypeStringEnum member
    std::string startDate;  // "yyyy-MM-dd", first day of the run
    std::string endDate;    // "yyyy-MM-dd", last day of the run (inclusive)
    int progressCount = 0;
    int progressMax = 0;
    bool isClaimed = false;
    std::string rewardType;  // text of a RewardStringEnum member
    int rewardMultiplier = 0;
    int restartCount = 0;
    int restartMax = 0;
    bool hasNotOpenedInfoPopup = false;
    int lastRestartLocalTimestamp = 0;  // local s

    // The member whose text is `type`; none (with an error line) when no
    // member carries it, which only a damaged or foreign file can cause.
    const TimedChallengeTypeStringEnum* GetStringEnumType() const;

    bool operator==(const TimedChallengeProgress&) const = default;
};
POMBERLY_JSON_RECORD(TimedChallengeProgress, type, startDate, endDate, progressCount, progressMax, isClaimed,
                     rewardType, rewardMultiplier, restartCount, restartMax, hasNotOpenedInfoPopup,
                     lastRestartLocalTimestamp)

}  // namespace progress_records
