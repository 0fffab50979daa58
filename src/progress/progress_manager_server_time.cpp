/*
 * Stores the last server time together with the device clock's distance from it, and keeps a count
 * of published worlds that only grows. The clock check reads the stored distance, so it tells how
 * the clock stood at the last accepted server time, not how it stands now. Both update methods
 * change the shared progress record and write it to file only when they accept a new value.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "progress/timestamp_arithmetic.h"

namespace {

constexpr int kClockToleranceSeconds = 60;
constexpr int kPublishedWorldsFloor = 92;

}  // namespace

void ProgressManager::UpdateServerTimeCheckData(int serverUnixTimestamp) {
    const int now = Helper::getUTCTimeStamp();
    if (serverUnixTimestamp <= 0) {
        DebugConsole::LogWarning("Server return invalid timestamp. Did not write it to progress.");
        return;
    }
    // This has to run before the new timestamp is stored, since it compares the previous server
    // time with the new one.
    if (MapManager::instance != nullptr) {
        MapManager::instance->CheckIfWelcomeBackGiftShouldBeGranted(progress.lastRetrievedServerUnixTimestamp,
                                                                    serverUnixTimestamp);
    }
    progress.lastRetrievedServerUnixTimestamp = serverUnixTimestamp;
    // Positive when the device clock is ahead. The subtraction is done in 64 bits so that it
    // cannot overflow an int.
    progress.lastRetrievedLocalTimeDifferenceSeconds =
        SaturatedTimestamp(std::int64_t{now} - serverUnixTimestamp);
    WriteProgressToFile();
    DebugConsole::Log(
        "Updated last retrieved server unix timestamp = " + std::to_string(serverUnixTimestamp) + " (" +
        TextForm(Helper::UnixTimestampToDateTimeUTC(serverUnixTimestamp)) + " UTC)");
    DebugConsole::Log("Updated last retrieved local unix timestamp = " + std::to_string(now) + " (" +
                      TextForm(Helper::UnixTimestampToDateTimeUTC(now)) + " UTC)");
    DebugConsole::Log("Updated last local time difference = " +
                      std::to_string(progress.lastRetrievedLocalTimeDifferenceSeconds) + " seconds");
}

int ProgressManager::GetLastRetrievedServerUnixTimestamp() const {
    return progress.lastRetrievedServerUnixTimestamp;
}

bool ProgressManager::WasUserDeviceClockAtRightTimeAtLastCheck() const {
    // Widened before std::abs because the smallest int has no positive counterpart. A clock 59
    // seconds off passes, one 60 seconds off does not.
    return std::abs(std::int64_t{progress.lastRetrievedLocalTimeDifferenceSeconds}) < kClockToleranceSeconds;
}

int ProgressManager::GetCurrentMaxPublishedWorlds() const {
    return progress.maxPublishedWorlds;
}

// The world of the highest completed level is rounded up: with 11 levels per world, level 11 gives
// 1, level 12 gives 2, and no completed level gives 0.
void ProgressManager::CheckAndUpdateMaxPublishedWorlds() {
    const int stored = progress.maxPublishedWorlds;
    // A completed level in a world counts that world as released.
    const int worldsTouched = (GetHighestCompletedLevel() + kLevelsPerWorld - 1) / kLevelsPerWorld;
    // The stored count is itself a candidate, so the result never falls below it, and a schedule
    // that reports fewer worlds takes none away.
    const int newCount =
        std::max({stored, FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck(),
                  worldsTouched, kPublishedWorldsFloor});
    if (newCount > stored) {
        progress.maxPublishedWorlds = newCount;
        DebugConsole::Log("Increased number of published worlds from " + std::to_string(stored) + " to " +
                          std::to_string(newCount) + " according to schedule.");
        WriteProgressToFile();
    } else {
        DebugConsole::Log("No changes in the number of published worlds = " + std::to_string(stored));
    }
}
