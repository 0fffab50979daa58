/*
 * Checks which event window a local date falls in and which window comes next, for seasonal
 * events, butterflies and the weekday events. Each lookup in Helper answers an optional
 * SeasonInformation; the tests compare its type by address with the static enum members, and its
 * two ends as year-month-day strings. The seasonal, butterfly and next-event tests set up nothing
 * but the date they pass in. The weekday tests also need the switches and completed levels that
 * their fixture sets before a lookup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/date_time.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "timed_event_fixture.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

// The result of FromCalendar is dereferenced unchecked, so the arguments must form a real calendar
// date. Noon is the default because it lies well inside the day; tests of a window's exact ends
// pass hour 0 or 23 instead.
DateTime At(int year, int month, int day, int hour = 12) {
    return *DateTime::FromCalendar(year, month, day, hour, 0, 0, DateTimeKind::Local);
}

// Both ends of a window belong to it: 17 March still has St Patrick's Day and 18 March has
// nothing. The rows mostly sit on such edges, so a window shifted by one day fails here.
TEST(EventCalendarTest, SeasonalWindowsByDate) {
    struct Case {
        DateTime when;
        const Type* type;  // null: no seasonal event
        const char* first;
        const char* last;
    };
    // The two New Year rows expect one and the same window from either side of the year's end: 5
    // January 2026 has to report a start in 2025, and 31 December 2025 an end in 2026.
    const std::vector<Case> cases = {
        {At(2025, 12, 31), &Type::SeasonalEvent_NewYear, "2025-12-29", "2026-01-09"},
        {At(2026, 1, 5), &Type::SeasonalEvent_NewYear, "2025-12-29", "2026-01-09"},
        {At(2024, 12, 27), nullptr, "", ""},
        {At(2024, 1, 10), nullptr, "", ""},
        {At(2024, 1, 27), &Type::SeasonalEvent_ValentinesDay, "2024-01-27", "2024-02-14"},
        {At(2024, 2, 15), nullptr, "", ""},
        {At(2024, 3, 17), &Type::SeasonalEvent_StPatricksDay, "2024-03-04", "2024-03-17"},
        {At(2024, 3, 18), nullptr, "", ""},
        {At(2024, 3, 23), &Type::SeasonalEvent_Anniversary, "2024-03-19", "2024-03-23"},
        {At(2024, 3, 24), nullptr, "", ""},
        // Easter 2024 (31 March) would start on 9 March: held at 25 March.
        {At(2024, 3, 25, 0), &Type::SeasonalEvent_Easter, "2024-03-25", "2024-04-17"},
        {At(2024, 4, 17, 23), &Type::SeasonalEvent_Easter, "2024-03-25", "2024-04-17"},
        {At(2024, 4, 18, 0), nullptr, "", ""},
        {At(2025, 3, 29), &Type::SeasonalEvent_Easter, "2025-03-29", "2025-04-21"},
        {At(2038, 4, 26), &Type::SeasonalEvent_Easter, "2038-04-03", "2038-04-26"},
        // Outside the years with an Easter date the event keeps 25 March to 17 April.
        {At(2043, 4, 1), &Type::SeasonalEvent_Easter, "2043-03-25", "2043-04-17"},
        {At(2021, 3, 25), &Type::SeasonalEvent_Easter, "2021-03-25", "2021-04-17"},
        {At(2024, 5, 20), &Type::SeasonalEvent_SpringBlossom, "2024-05-07", "2024-05-20"},
        {At(2024, 6, 9), &Type::SeasonalEvent_SummerSolstice, "2024-06-09", "2024-06-30"},
        {At(2024, 8, 2), &Type::SeasonalEvent_FishingTrip, "2024-07-19", "2024-08-02"},
        {At(2024, 8, 3), nullptr, "", ""},
        {At(2024, 8, 21), &Type::SeasonalEvent_BeachVacation, "2024-08-05", "2024-08-21"},
        {At(2024, 9, 10), &Type::SeasonalEvent_HarvestFestival, "2024-09-10", "2024-09-26"},
        {At(2024, 10, 15), &Type::SeasonalEvent_Halloween, "2024-10-15", "2024-10-31"},
        {At(2024, 11, 28), &Type::SeasonalEvent_Thanksgiving, "2024-11-15", "2024-11-28"},
        {At(2024, 11, 29), nullptr, "", ""},
        {At(2024, 12, 25), &Type::SeasonalEvent_Xmas, "2024-12-01", "2024-12-26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when.ToString());
        const std::optional<SeasonInformation> season = Helper::GetSeasonInformation(c.when);
        if (c.type == nullptr) {
            // The streamed message is evaluated only when the expectation fails, which is when
            // season holds a value, so the dereference does not touch an empty optional.
            EXPECT_FALSE(season.has_value()) << season->type->ToString();
            continue;
        }
        // An ASSERT leaves the whole test function, not just this row. It has to come before the
        // dereferences below.
        ASSERT_TRUE(season.has_value());
        EXPECT_EQ(season->type, c.type);
        EXPECT_EQ(season->seasonStart, c.first);
        EXPECT_EQ(season->seasonEnd, c.last);
    }
}

// Compares the calendar with its rule, worked out independently for each year. In 2025 Easter
// Sunday is 20 April, and 22 days earlier gives 29 March. In 2024 it is 31 March, which would give
// 9 March, so the start is held at 25 March.
TEST(EventCalendarTest, EasterRunsFrom22DaysBeforeEasterSundayButNeverBefore25March) {
    // Western Easter Sundays of the years the calendar knows.
    const int easterSunday[][2] = {{4, 17}, {4, 9},  {3, 31}, {4, 20}, {4, 5},  {3, 28}, {4, 16},
                                   {4, 1},  {4, 21}, {4, 13}, {3, 28}, {4, 17}, {4, 9},  {3, 25},
                                   {4, 13}, {4, 5},  {4, 25}, {4, 10}, {4, 1},  {4, 21}, {4, 6}};
    // The table is indexed by year - 2022 and has 21 rows, one for each year up to 2042. Moving
    // either bound of the loop means changing the table with it.
    for (int year = 2022; year <= 2042; ++year) {
        SCOPED_TRACE(year);
        const int* sunday = easterSunday[year - 2022];
        const DateTime fromSunday = At(year, sunday[0], sunday[1], 0).AddDays(-22);
        const DateTime earliest = At(year, 3, 25, 0);
        const DateTime first = fromSunday < earliest ? earliest : fromSunday;
        EXPECT_EQ(Helper::DateTimeToDateString(Helper::GetEasterEventStartingDate(year, 24)),
                  Helper::DateTimeToDateString(first));
        // The window covers 24 days counting both ends, so its last day is the first plus 23: 25
        // March leads to 17 April. Asking on the last day shows that the reported start is still
        // the first day and not the date asked about.
        const std::optional<SeasonInformation> season = Helper::GetSeasonInformation(first.AddDays(23));
        ASSERT_TRUE(season.has_value());
        EXPECT_EQ(season->type, &Type::SeasonalEvent_Easter);
        EXPECT_EQ(season->seasonStart, Helper::DateTimeToDateString(first));
        EXPECT_EQ(season->seasonEnd, Helper::DateTimeToDateString(first.AddDays(23)));
        // This holds in every year of the loop because the Anniversary window ends on 23 March,
        // which leaves the 24th free even when Easter starts at its earliest.
        EXPECT_FALSE(Helper::GetSeasonInformation(At(year, 3, 24)).has_value()) << "never before 25 March";
        // The latest start in the table is 3 April 2038, which puts this day on 27 April, still
        // before Spring Blossom begins on 7 May. No neighbouring window can therefore answer in
        // Easter's place.
        EXPECT_FALSE(Helper::GetSeasonInformation(first.AddDays(24)).has_value());
    }
}

TEST(EventCalendarTest, GapsBetweenSeasonalWindowsHaveNoEvent) {
    // 2027: Easter on 28 March, so its event runs 25 March to 17 April.
    const int gaps[][4] = {{12, 27, 12, 28}, {1, 10, 1, 26},  {2, 15, 3, 3},   {3, 18, 3, 18}, {3, 24, 3, 24},
                           {4, 18, 5, 6},    {5, 21, 6, 8},   {7, 1, 7, 18},   {8, 3, 8, 4},   {8, 22, 9, 9},
                           {9, 27, 10, 14},  {11, 1, 11, 14}, {11, 29, 11, 30}};
    // A row holds first month, first day, last month and last day, both ends included; a gap of
    // one day repeats the same date. Both ends are placed in 2027, so a gap must not run across
    // the year's end.
    for (const auto& gap : gaps) {
        // Both bounds are at noon, so the comparison still admits the last day, and {3, 18, 3, 18}
        // runs the body once.
        for (DateTime day = At(2027, gap[0], gap[1]); day <= At(2027, gap[2], gap[3]); day = day.AddDays(1)) {
            EXPECT_FALSE(Helper::GetSeasonInformation(day).has_value()) << day.ToString();
        }
    }
}

TEST(EventCalendarTest, ButterflyWindowsByDate) {
    struct Case {
        // A reference rather than a copy, so that &c.type below is the address of the static
        // member, which is what the lookup's type pointer is compared with.
        const Type& type;
        int firstMonth, firstDay, lastMonth, lastDay;
    };
    const std::vector<Case> cases = {
        {Type::ButterflyEvent_Azure, 1, 12, 1, 24},    {Type::ButterflyEvent_Peacock, 2, 17, 3, 1},
        {Type::ButterflyEvent_Monarch, 4, 20, 5, 4},   {Type::ButterflyEvent_Brimstone, 5, 23, 6, 6},
        {Type::ButterflyEvent_Ulysses, 7, 3, 7, 16},   {Type::ButterflyEvent_Emerald, 8, 24, 9, 7},
        {Type::ButterflyEvent_Emperor, 9, 29, 10, 12}, {Type::ButterflyEvent_EasternTiger, 11, 3, 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.StringValue);
        // The first day is tried from its midnight and the last at 23:00, so a comparison that
        // took the hour into account and cut off part of either day would show up.
        const DateTime first = At(2026, c.firstMonth, c.firstDay, 0);
        const DateTime last = At(2026, c.lastMonth, c.lastDay, 23);
        for (const DateTime& inside : {first, last}) {
            const std::optional<SeasonInformation> butterfly = Helper::GetButterflyEventInformation(inside);
            ASSERT_TRUE(butterfly.has_value());
            EXPECT_EQ(butterfly->type, &c.type);
            EXPECT_EQ(butterfly->seasonStart, Helper::DateTimeToDateString(first));
            EXPECT_EQ(butterfly->seasonEnd, Helper::DateTimeToDateString(last));
        }
        // No two butterfly windows touch, so the day on either side of each one must be empty. For
        // Azure those are 11 and 25 January.
        EXPECT_FALSE(Helper::GetButterflyEventInformation(first.AddDays(-1)).has_value());
        EXPECT_FALSE(Helper::GetButterflyEventInformation(last.AddDays(1)).has_value());
    }
    // Leap day lies in the Peacock window.
    const std::optional<SeasonInformation> leap = Helper::GetButterflyEventInformation(At(2028, 2, 29));
    ASSERT_TRUE(leap.has_value());
    EXPECT_EQ(leap->type, &Type::ButterflyEvent_Peacock);
}

// The search has to pass over the rest of the running window before it accepts one. From 5
// January, in the New Year window, it finds Valentine's Day 22 days ahead, within the 30 allowed.
TEST(EventCalendarTest, NextEventSkipsTheOneRunningNow) {
    struct Case {
        DateTime from;
        bool butterflies;
        int lookUpDays;
        const Type* type;  // null: none found
        const char* first;
        const char* last;
    };
    // Two rows fix the far end of the look-ahead. From 20 December, New Year is 9 days off and a
    // look-ahead of 9 misses it; from 12 January, Peacock is 36 days off and 37 finds it. The
    // window must therefore start fewer than lookUpDays days ahead.
    const std::vector<Case> cases = {
        {At(2026, 1, 5), false, 30, &Type::SeasonalEvent_ValentinesDay, "2026-01-27", "2026-02-14"},
        {At(2026, 1, 5), true, 30, &Type::ButterflyEvent_Azure, "2026-01-12", "2026-01-24"},
        // The look-ahead counts from today, through the days of the running one.
        {At(2026, 1, 12), true, 30, nullptr, "", ""},
        {At(2026, 1, 12), true, 37, &Type::ButterflyEvent_Peacock, "2026-02-17", "2026-03-01"},
        // Christmas runs on every day of the look-ahead.
        {At(2026, 12, 1), false, 20, nullptr, "", ""},
        // After the Eastern Tiger no butterflies come for two months.
        {At(2026, 11, 13), true, 30, nullptr, "", ""},
        // Christmas ends on 26 December and New Year follows on the 29th.
        {At(2026, 12, 20), false, 30, &Type::SeasonalEvent_NewYear, "2026-12-29", "2027-01-09"},
        {At(2026, 12, 20), false, 9, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString());
        // Both lookups share one signature, which lets the conditional yield a single function
        // pointer and the same search serve either calendar.
        const auto lookup =
            c.butterflies ? &Helper::GetButterflyEventInformation : &Helper::GetSeasonInformation;
        const std::optional<SeasonInformation> next =
            Helper::GetNextEventInformation(c.from, lookup, c.lookUpDays);
        if (c.type == nullptr) {
            EXPECT_FALSE(next.has_value()) << next->type->StringValue;
            continue;
        }
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->type, c.type);
        EXPECT_EQ(next->seasonStart, c.first);
        EXPECT_EQ(next->seasonEnd, c.last);
    }
}

class WeekdayEventWindowTest : public timed_event_testing::TimedEventTest {};

// The quest runs Monday to Wednesday and the race Thursday to Sunday. Each is asked about on a day
// other than its first, so the reported start has to be worked back to the week's Monday or
// Thursday.
TEST_F(WeekdayEventWindowTest, TreasureQuestAndStarRaceSplitTheWeek) {
    SetSwitchesOn(true);
    CompleteLevels(45);
    // 2026-06-02 is a Tuesday.
    const std::optional<SeasonInformation> quest = Helper::GetTreasureQuestInformation(At(2026, 6, 2));
    ASSERT_TRUE(quest.has_value());
    EXPECT_EQ(quest->type, &Type::TreasureQuest);
    EXPECT_EQ(quest->seasonStart, "2026-06-01");
    EXPECT_EQ(quest->seasonEnd, "2026-06-03");
    EXPECT_FALSE(Helper::GetTreasureQuestInformation(At(2026, 6, 4)).has_value());
    EXPECT_FALSE(Helper::GetStarRaceInformation(At(2026, 6, 2)).has_value());

    const std::optional<SeasonInformation> race = Helper::GetStarRaceInformation(At(2026, 6, 7));
    ASSERT_TRUE(race.has_value());
    EXPECT_EQ(race->type, &Type::StarRace);
    EXPECT_EQ(race->seasonStart, "2026-06-04");
    EXPECT_EQ(race->seasonEnd, "2026-06-07");

    // From a Thursday the next quest is the coming Monday's.
    const std::optional<SeasonInformation> nextQuest =
        Helper::GetNextEventInformation(At(2026, 6, 4), &Helper::GetTreasureQuestInformation, 30);
    ASSERT_TRUE(nextQuest.has_value());
    EXPECT_EQ(nextQuest->seasonStart, "2026-06-08");
    EXPECT_EQ(nextQuest->seasonEnd, "2026-06-10");
}

// Switches and completed levels are each enough to close both windows. The dates are a Tuesday and
// a Friday, inside the quest's and the race's days, so an empty answer comes from the gate and not
// from the weekday.
TEST_F(WeekdayEventWindowTest, NoWindowBeforeTheUnlockOrWithTheSwitchOff) {
    SetSwitchesOn(true);
    CompleteLevels(44);
    EXPECT_FALSE(Helper::GetTreasureQuestInformation(At(2026, 6, 2)).has_value());
    EXPECT_FALSE(Helper::GetStarRaceInformation(At(2026, 6, 5)).has_value());
    // Reaching 45 levels first leaves the switch as the sole reason for the empty answers that
    // follow.
    CompleteLevels(45);
    SetSwitchesOn(false);
    EXPECT_FALSE(Helper::GetTreasureQuestInformation(At(2026, 6, 2)).has_value());
    EXPECT_FALSE(Helper::GetStarRaceInformation(At(2026, 6, 5)).has_value());
}

}  // namespace
