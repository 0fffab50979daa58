/*
 * Holds the shared service state and turns two remote JSON parameters, the world publish schedule
 * and the level overrides, into checked data. Each is read, parsed and tested entry by entry, and
 * a single bad entry rejects the whole set, so callers get all of it or none. The questions about
 * released worlds and the next release fetch and check the schedule again on each call and compare
 * it with the day of the last server timestamp. The countdown takes its target day from there but
 * measures the time left from the current UTC time.
 */
#include "frame/firebase_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/io/json.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"

namespace {

// Far more worlds and publish dates than the game will ever have: the worlds
// hold fewer levels than a progress record may.
constexpr int kMaxPublishedWorlds = 1000;
constexpr std::size_t kMaxScheduleEntries = 1000;

// The first rule an entry breaks, as its log line; none when it keeps all.
std::optional<std::string> ScheduleEntryError(const WorldPublishData& entry,
                                              const WorldPublishData* previous) {
    // The date is tested for presence before it is dereferenced. Passing this test is what lets
    // later code, including the comparison with the previous entry, dereference publishDate
    // freely.
    if (entry.totalWorldsPublished < 1 || entry.totalWorldsPublished > kMaxPublishedWorlds ||
        !entry.publishDate || !Helper::IsDateStringValidFormat(*entry.publishDate)) {
        return "Invalid data found in world publish schedule at date " + entry.publishDate.value_or("");
    }
    if (previous == nullptr) return std::nullopt;
    // Dates must strictly increase, so a repeated day is rejected, and so is a pair that can't be
    // compared.
    if (!Helper::IsDateGreaterThan(*entry.publishDate, *previous->publishDate).value_or(false)) {
        return "Non-monotonic publishing dates found in world publishing schedule: " + *entry.publishDate;
    }
    // Totals are cumulative and must grow: 3 followed by 3 is rejected, 3 followed by 5 passes.
    if (entry.totalWorldsPublished <= previous->totalWorldsPublished) {
        return "Non-monotonic number of worlds found in world publishing schedule: " +
               TextForm(entry.totalWorldsPublished);
    }
    return std::nullopt;
}

// The first rule an override entry breaks, as its log line; none when it keeps all.
std::optional<std::string> OverrideEntryError(const PlayManager::mylevel& entry) {
    // Zero means the field is not overridden and passes whatever the range. For numColors, 0, 2
    // and 6 pass while 1, 7 and negative values fail.
    const auto offRange = [](int value, int low, int high) {
        return value != 0 && (value < low || value > high);
    };
    if (entry.level <= 0) return "Missing level number found in level_parameter_overrides. Doing nothing.";
    if (offRange(entry.numColors, 2, 6))
        return "Erroneous numColors found in level_parameter_overrides. Doing nothing.";
    if (offRange(entry.numPunishmentBubbles, 1, 20)) {
        return "Erroneous numPunishmentBubbles found in level_parameter_overrides. Doing nothing.";
    }
    if (offRange(entry.punishmentUpperLimit, 1, 12)) {
        return "Erroneous punishmentUpperLimit found in level_parameter_overrides. Doing nothing.";
    }
    return std::nullopt;
}

// Lists the non-zero fields, each followed by a comma and a space: level 12 with four colours
// gives "Level 12 overrides: numColors: 4, ".
std::string OverrideDescription(const PlayManager::mylevel& entry) {
    std::string line = "Level " + TextForm(entry.level) + " overrides: ";
    if (entry.numColors != 0) line += "numColors: " + TextForm(entry.numColors) + ", ";
    if (entry.punishmentUpperLimit != 0)
        line += "punishmentUpperLimit: " + TextForm(entry.punishmentUpperLimit) + ", ";
    if (entry.numPunishmentBubbles != 0)
        line += "numPunishmentBubbles: " + TextForm(entry.numPunishmentBubbles) + ", ";
    return line;
}

// The UTC day of the last server timestamp; 1970-01-01 before any.
std::string ServerDay() {
    ProgressManager* progress = ProgressManager::Instance();
    const int serverTimestamp = progress != nullptr ? progress->GetLastRetrievedServerUnixTimestamp() : 0;
    return Helper::DateTimeToDateString(Helper::UnixTimestampToDateTimeUTC(serverTimestamp));
}

}  // namespace

bool FirebaseHelper::IsSafeToCallFirebase() {
    return isSafeToCallFirebase;
}

void FirebaseHelper::SetIsSafeToCallFirebase(bool value) {
    isSafeToCallFirebase = value;
}

bool FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted() {
    return hasRemoteConfigLoadedOrBeenAttempted;
}

// Repeats the initial values the fields have in the header; the two must be kept in step.
void FirebaseHelper::ResetRunState() {
    firebaseInstanceId = "N/A";
    isSafeToCallFirebase = false;
    lastServerTimeCheckTime = -1;
    hasRemoteConfigLoadedOrBeenAttempted = false;
}

// A returned schedule has a non-empty list whose entries all have a valid date, in rising order.
// The callers below rely on this and dereference without checking.
std::optional<WorldPublishSchedule> FirebaseHelper::GetSanityCheckedWorldPublishSchedule() {
    const std::string text = GetActiveStringParameterValue(
        DebugConsole::IsDebugModeOn() ? "world_publish_schedule_DEBUG" : "world_publish_schedule");
    auto parsed = engine::FromJsonText<WorldPublishSchedule>(text);
    if (!parsed.ok()) {
        DebugConsole::LogError("ERROR: worldPublishSchedule json-data could not be parsed: " + parsed.error());
        return std::nullopt;
    }
    const auto& entries = parsed.value().worldPublishSchedule;
    if (!entries || entries->empty()) {
        DebugConsole::Log("World publish schedule was empty");
        return std::nullopt;
    }
    if (entries->size() > kMaxScheduleEntries) {
        DebugConsole::LogError("World publish schedule has " + TextForm(entries->size()) +
                               " entries, more than " + TextForm(kMaxScheduleEntries));
        return std::nullopt;
    }
    const WorldPublishData* previous = nullptr;
    for (const WorldPublishData& entry : *entries) {
        if (auto error = ScheduleEntryError(entry, previous)) {
            DebugConsole::LogError(*error);
            return std::nullopt;
        }
        previous = &entry;
    }
    // Moves the schedule out of the parse result, so entries and previous, which point into it,
    // must not be used after this.
    return std::move(parsed).value();
}

// Takes the total of the last entry already due, not a sum. With totals 3, 5 and 8 released on
// days 1, 10 and 20, server day 10 gives 5, since a release counts on its own day.
int FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck() {
    const auto schedule = GetSanityCheckedWorldPublishSchedule();
    if (!schedule) return 0;
    const std::string serverDay = ServerDay();
    int published = 0;
    for (const WorldPublishData& entry : *schedule->worldPublishSchedule) {
        // Rising dates allow stopping at the first future entry. A failed comparison counts as
        // future, so doubt never releases worlds.
        if (Helper::IsDateGreaterThan(*entry.publishDate, serverDay).value_or(true)) break;
        published = std::max(published, entry.totalWorldsPublished);
    }
    return published;
}

std::optional<std::string> FirebaseHelper::GetNextWorldPublishDateStringAtLastServerTimeCheck() {
    const std::string serverDay = ServerDay();
    const auto schedule = GetSanityCheckedWorldPublishSchedule();
    if (!schedule) return std::nullopt;
    ProgressManager* progress = ProgressManager::Instance();
    const int publishedSoFar = progress != nullptr ? progress->GetCurrentMaxPublishedWorlds() : 0;
    for (const WorldPublishData& entry : *schedule->worldPublishSchedule) {
        // A later date alone is not enough: with 6 worlds published, a future entry totalling 5 is
        // passed over and a later one totalling 8 is returned. Here a failed comparison skips the
        // entry.
        if (Helper::IsDateGreaterThan(*entry.publishDate, serverDay).value_or(false) &&
            entry.totalWorldsPublished > publishedSoFar) {
            return entry.publishDate;
        }
    }
    return std::nullopt;
}

std::int32_t FirebaseHelper::GetSecondsToNextWorldPublish() {
    const auto nextDay = GetNextWorldPublishDateStringAtLastServerTimeCheck();
    if (!nextDay || !Helper::IsDateStringValidFormat(*nextDay)) return -1;
    ProgressManager* progress = ProgressManager::Instance();
    // The countdown depends on the current time, so it is given only if the device clock was right
    // at the last check.
    if (progress == nullptr || !progress->WasUserDeviceClockAtRightTimeAtLastCheck()) return -1;
    const auto releaseStart = Helper::DateStringToDateTime(*nextDay);
    if (!releaseStart) return -1;
    const float seconds = static_cast<float>((*releaseStart - Helper::getUTCTime()).TotalSeconds());
    // The next day was chosen by the last server timestamp, so it may have begun since then; that
    // gives 0, not a negative count.
    if (!(seconds > 0)) return 0;
    // A release centuries away must not wrap into a negative count.
    if (seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // As a float the int32 maximum rounds up to 2147483648, which the test above already catches.
    // The largest float below it is 2147483520, so this cast can't overflow.
    return static_cast<std::int32_t>(std::trunc(seconds));
}

// Entries are checked singly and not against each other, so repeated level numbers and any order
// get through. A returned value has a non-empty levels list.
std::optional<PlayManager::myworld> FirebaseHelper::GetSanityCheckedLevelParameterOverrides() {
    const bool debug = DebugConsole::IsDebugModeOn();
    const std::string text = GetActiveStringParameterValue(debug ? "level_parameter_overrides_DEBUG"
                                                                 : "level_parameter_overrides");
    auto parsed = engine::FromJsonText<PlayManager::myworld>(text);
    if (!parsed.ok()) {
        DebugConsole::LogError("ERROR: level_parameter_overrides json-data could not be parsed: " +
                               parsed.error());
        return std::nullopt;
    }
    const auto& entries = parsed.value().levels;
    if (!entries || entries->empty()) {
        DebugConsole::Log("Parameter level_parameter_overrides was empty. Doing nothing.");
        return std::nullopt;
    }
    for (const PlayManager::mylevel& entry : *entries) {
        if (auto error = OverrideEntryError(entry)) {
            DebugConsole::LogError(*error);
            return std::nullopt;
        }
    }
    if (debug) {
        for (const PlayManager::mylevel& entry : *entries) DebugConsole::Log(OverrideDescription(entry));
    }
    return std::move(parsed).value();
}
