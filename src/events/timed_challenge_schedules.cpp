/*
 * Equips a definition with the functions that decide when its event runs, its dates, goals and
 * reward values. Seasonal and butterfly events ask a calendar lookup, while the others work from
 * the week index or the day of the week. The definition's type must be set before the
 * calendar-based set-ups, which read it at once. Switches and unlock levels are read when the
 * functions are called, so a change takes effect without rebuilding the catalogue.
 */
#include "events/timed_challenge_schedules.h"

#include <optional>
#include <string>

#include "events/timed_challenge_manager.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/season_information.h"
#include "progress/progress_manager.h"

namespace {

// Days count from Sunday as 0, so a span that ends on Sunday ends on the lowest number.
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kWednesday = 3;
constexpr int kThursday = 4;
constexpr int kWeeklyRotation = 3;

using CalendarLookup = std::optional<SeasonInformation> (*)(const DateTime&);

// Seasonal and butterfly events take their occurrence from the calendar.
void SetFromCalendar(TimedChallengeDefinition& definition, CalendarLookup lookup) {
    // The lambda keeps the type pointer and not a reference to the definition, so the definition
    // may be copied or moved afterwards.
    const TimedChallengeTypeStringEnum* type = definition.type;
    definition.IsActiveAt = [type, lookup](const DateTime& t) {
        const std::optional<SeasonInformation> season = lookup(t);
        return season.has_value() && season->type == type;
    };
    // Both dates are those of the season the lookup gives for the moment, whatever its type. They
    // belong to this event only while IsActiveAt holds.
    definition.GetStartDate = [lookup](const DateTime& t) -> std::optional<std::string> {
        const std::optional<SeasonInformation> season = lookup(t);
        return season ? std::optional(season->seasonStart) : std::nullopt;
    };
    definition.GetEndDate = [lookup](const DateTime& t) -> std::optional<std::string> {
        const std::optional<SeasonInformation> season = lookup(t);
        return season ? std::optional(season->seasonEnd) : std::nullopt;
    };
}

// A part of every week, from firstDay to lastDay (days of the week).
void SetWeekdays(TimedChallengeDefinition& definition, int firstDay, int lastDay) {
    // Looks back for the first day and forward for the last, so the pair fits together only inside
    // the span. For Monday to Wednesday, a Friday would give this week's Monday and next week's
    // Wednesday.
    definition.GetStartDate = [firstDay](const DateTime& t) {
        return Helper::GetPreviousDayOfWeekAsDateString(t, firstDay);
    };
    definition.GetEndDate = [lastDay](const DateTime& t) {
        return Helper::GetNextDayOfWeekAsDateString(t, lastDay);
    };
}

bool HasCompleted(int level) {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr && progress->GetHighestCompletedLevel() >= level;
}

}  // namespace

namespace TimedChallengeSchedules {

void SetWeekly(TimedChallengeDefinition& definition, int rotationIndex) {
    definition.IsActiveAt = [rotationIndex](const DateTime& t) {
        const int week = Helper::GetRunningWeekIndex(t) % kWeeklyRotation;
        // The second modulo handles negative indexes, because % keeps the sign in C++: index -1
        // gives -1, then 2. Index 7 gives 1 either way.
        return (week + kWeeklyRotation) % kWeeklyRotation == rotationIndex;
    };
    SetWeekdays(definition, kMonday, kSunday);
    // The goal is the same for every stage of the week.
    const int goal = rotationIndex == 2 ? 7 : 3;
    definition.GetProgressGoal = [goal](int) { return goal; };
    definition.GetRewardUsdCentValue = [](int) { return FirebaseHelper::IsStarRaceEnabled() ? 100 : 200; };
}

void SetSeasonal(TimedChallengeDefinition& definition) {
    SetFromCalendar(definition, &Helper::GetSeasonInformation);
    // Goals are 10, 20, 30 for stages 0, 1, 2.
    definition.GetProgressGoal = [](int r) { return 10 * r + 10; };
    // The anniversary pays 100, 200, 300, one step more at each stage.
    if (definition.type == &TimedChallengeTypeStringEnum::SeasonalEvent_Anniversary) {
        definition.GetRewardUsdCentValue = [](int r) { return (r + 1) * 100; };
    } else {
        // Every second stage pays more: 100, 100, 200, 200, 300, ...
        definition.GetRewardUsdCentValue = [](int r) { return (r + 2) / 2 * 100; };
    }
}

void SetButterfly(TimedChallengeDefinition& definition) {
    SetFromCalendar(definition, &Helper::GetButterflyEventInformation);
    // Copies the calendar test before the member is overwritten; the new function calls this copy,
    // and calling the member instead would recurse without end.
    const auto calendarActive = definition.IsActiveAt;
    definition.IsActiveAt = [calendarActive](const DateTime& t) {
        return FirebaseHelper::IsButterflyEventsEnabled() && calendarActive(t);
    };
    definition.GetProgressGoal = [](int r) { return r + 7; };
    definition.GetRewardUsdCentValue = [](int) { return 100; };
}

void SetTreasureQuest(TimedChallengeDefinition& definition, const TimedChallengeManager& manager) {
    // The manager is captured by reference and must outlive the definition.
    definition.IsActiveAt = [&manager](const DateTime& t) {
        const int day = t.DayOfWeek();
        return FirebaseHelper::IsTreasureQuestEnabled() &&
               HasCompleted(manager.unlockTreasureQuestAfterCompletingLevel) && day >= kMonday &&
               day <= kWednesday;
    };
    SetWeekdays(definition, kMonday, kWednesday);
    definition.GetProgressGoal = [](int r) { return r + 4; };
    // Stages 0, 1, 2 pay 200, 300, 400 while the star race is enabled and 300, 400, 500 while it
    // is not.
    definition.GetRewardUsdCentValue = [](int r) {
        return FirebaseHelper::IsStarRaceEnabled() ? (r + 2) * 100 : (r + 3) * 100;
    };
}

void SetStarRace(TimedChallengeDefinition& definition, const TimedChallengeManager& manager) {
    definition.IsActiveAt = [&manager](const DateTime& t) {
        const int day = t.DayOfWeek();
        // The span passes from Saturday (6) to Sunday (0), so it takes an "or": no day is both at
        // least 4 and at most 0.
        return FirebaseHelper::IsStarRaceEnabled() &&
               HasCompleted(manager.unlockStarRaceAfterCompletingLevel) &&
               (day >= kThursday || day == kSunday);
    };
    SetWeekdays(definition, kThursday, kSunday);
    // Goals are 8, 10, 12 for stages 0, 1, 2.
    definition.GetProgressGoal = [](int r) { return 2 * r + 8; };
    definition.GetRewardUsdCentValue = [](int r) { return 100 * r + 100; };
}

}  // namespace TimedChallengeSchedules
