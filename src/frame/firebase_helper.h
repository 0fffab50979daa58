#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "map/world_publish_schedule.h"

// The facade over analytics, remote configuration and the cloud function.
// Only the remote-configuration reads the progress store makes exist so far.
// The remote configuration service is not connected yet, so every typed read
// gives the compiled-in default with its warning, as before a successful
// dependency check.
class FirebaseHelper {
  public:
    FirebaseHelper() = delete;

    static bool IsSafeToCallFirebase();

    static bool GetActiveBoolParameterValue(std::string_view key);
    static std::string GetActiveStringParameterValue(std::string_view key);

    // "spread_out_daily_puzzle_rewards"; on in debug mode.
    static bool SpreadOutDailyPuzzleRewards();

    // The schedule of "world_publish_schedule" ("world_publish_schedule_DEBUG"
    // in debug mode); none, with a log line, when empty, unreadable or unsound.
    static std::optional<WorldPublishSchedule> GetSanityCheckedWorldPublishSchedule();
    // Worlds the schedule releases up to the UTC day of the last server time
    // check; 0 without a schedule.
    static int GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck();
};
