#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/date_time.h"
#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

DateTime At(int year, int month, int day, int hour = 12) {
    return *DateTime::FromCalendar(year, month, day, hour, 0, 0, DateTimeKind::Local);
}

TEST(EventCalendarTest, SeasonalWindowsByDate) {
    struct Case {
        DateTime when;
        const Type* type;  // null: no seasonal event
        const char* first;
        const char* last;
    };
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
            EXPECT_FALSE(season.has_value()) << season->type->ToString();
            continue;
        }
        ASSERT_TRUE(season.has_value());
        EXPECT_EQ(season->type, c.type);
        EXPECT_EQ(season->seasonStart, c.first);
        EXPECT_EQ(season->seasonEnd, c.last);
    }
}

}  // namespace
