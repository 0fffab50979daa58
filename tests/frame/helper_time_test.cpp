/*
 * Checks the date and time helpers, mostly against a clock the tests set themselves. Tests on the
 * fixture fix the time, often with a zone offset, and then read dates, timestamps or countdowns
 * through the helper. The tests without the fixture work on dates passed in and need no clock.
 * Several helpers return an empty optional for a date they cannot read, and timestamps beyond 32
 * bits stop at the limit of the type.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame_fixture.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The result is dereferenced directly, so callers must pass a day and time that exist.
DateTime Day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *DateTime::FromCalendar(year, month, day, hour, minute, second);
}

// Two zones either side of UTC, so a day boundary in one is mid-day in UTC.
const std::vector<seconds> kZones{hours{+9}, hours{-5} - std::chrono::minutes{30}};

class HelperTimeTest : public FrameFixture {};

TEST_F(HelperTimeTest, DebugOffsetShiftsBothClocksOnlyInDebugMode) {
    SetLocalNow(2024, 3, 1, 10, 0, 0, {}, hours{2});
    DebugConsole* console = AddConsole(false);
    const std::int32_t unshifted = Helper::getUTCTimeStamp();
    // The offset is one day. It is set while debug mode is off, so the next two checks show that
    // the mode, and not the offset alone, moves the clocks.
    Helper::debugTimeOffsetSeconds = 86'400;

    EXPECT_EQ(Helper::GetCurrentDateString(), "2024-03-01");
    EXPECT_EQ(Helper::getUTCTimeStamp(), unshifted);

    console->isDebugModeOn = true;
    EXPECT_EQ(Helper::GetCurrentDateString(), "2024-03-02");
    EXPECT_EQ(Helper::getUTCTimeStamp(), unshifted + 86'400);
    EXPECT_EQ(Helper::getLocalTimeStamp(), unshifted + 86'400 + 7'200);
    // The conversion of a timestamp never takes the offset.
    EXPECT_EQ(Helper::UnixTimestampToDateTimeUTC(0), DateTime::UnixEpoch());
    EXPECT_EQ(Helper::UnixTimestampToDateTimeUTC(0).kind(), DateTimeKind::Utc);
}

TEST_F(HelperTimeTest, ClockReadsCarryTheirKindsAndTheZone) {
    // Half past midnight at five hours behind UTC is 05:30 UTC on the same date. The quarter
    // second shows in the millisecond stamp, which ends in 250.
    SetLocalNow(2024, 3, 1, 0, 30, 0, milliseconds{250}, hours{-5});
    const DateTime local = Helper::getLocalTime();
    const DateTime utc = Helper::getUTCTime();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToString(), "2024-03-01 00:30:00");
    EXPECT_EQ(utc.ToString(), "2024-03-01 05:30:00");
    EXPECT_EQ(Helper::GetCurrentYear(), 2024);
    EXPECT_EQ(Helper::GetCurrentMonth(), 3);
    EXPECT_EQ(Helper::GetCurrentDay(), 1);
    EXPECT_EQ(Helper::getUTCTimeStamp() - Helper::getLocalTimeStamp(), 5 * 3'600);
    EXPECT_DOUBLE_EQ(Helper::getUTCTimeStampMilliseconds(), 1'709'271'000'250.0);
}

TEST_F(HelperTimeTest, TimestampsSaturateInsteadOfWrapping) {
    // 2^32 is above the int32 limit of 2'147'483'647; a plain narrowing would wrap it to 0.
    game.clock().SetUnixSeconds(std::int64_t{1} << 32);  // the year 2106
    EXPECT_EQ(Helper::getUTCTimeStamp(), std::numeric_limits<std::int32_t>::max());
    game.clock().SetUnixSeconds(0);
    EXPECT_EQ(Helper::GetSecondsToTheEndOfDate(9999, 12, 31), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Helper::GetSecondsToTheEndOfDate(1, 1, 1), std::numeric_limits<std::int32_t>::min());
}

TEST_F(HelperTimeTest, SecondsToTheEndOfADayInTwoZones) {
    struct Case {
        const char* name;
        int hour, minute, second;
        milliseconds fraction;
        const char* date;
        std::int32_t expected;
    };
    // The fraction of the current second does not count: at 23:59:59.5 one second is left, not
    // zero, and at 00:00:10.5 yesterday ended 10 seconds ago, not 11. Tomorrow seen from noon is
    // 12 + 24 hours, or 129'600 seconds.
    const std::vector<Case> cases{
        {"start of today", 0, 0, 0, milliseconds{0}, "2024-03-10", 86'400},
        {"last second of today", 23, 59, 59, milliseconds{500}, "2024-03-10", 1},
        {"yesterday, ten seconds on", 0, 0, 10, milliseconds{500}, "2024-03-09", -10},
        {"tomorrow, at noon", 12, 0, 0, milliseconds{0}, "2024-03-11", 129'600},
    };
    for (const seconds zone : kZones) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", zone " << zone.count());
            SetLocalNow(2024, 3, 10, c.hour, c.minute, c.second, c.fraction, zone);
            EXPECT_EQ(Helper::GetSecondsToTheEndOfDate(c.date), c.expected);
            const DateTime day = *Helper::DateStringToDateTime(c.date);
            EXPECT_EQ(Helper::GetSecondsToTheEndOfDate(day.Year(), day.Month(), day.Day()), c.expected);
        }
        SetLocalNow(2024, 3, 10, 23, 0, 0, {}, zone);
        EXPECT_EQ(Helper::GetSecondsToNextDay(), 3'600);
        // The end of the local day on the local timestamp scale.
        EXPECT_EQ(*Helper::GetTimestampAtEOD("2024-03-10") - Helper::getLocalTimeStamp(), 3'600);
    }
}

TEST_F(HelperTimeTest, EndOfDayTimestampIgnoresTheZone) {
    for (const seconds zone : kZones) {
        SetLocalNow(2024, 1, 15, 8, 0, 0, {}, zone);
        // The stamp is the midnight that ends the day, here 2024-03-01 00:00:00 read as UTC, and
        // not 23:59:59. The date text alone decides it, so both zones give the same number.
        EXPECT_EQ(Helper::GetTimestampAtEOD("2024-02-29"), 1'709'251'200);
        EXPECT_EQ(Helper::GetTimestampAtEOD("2024-2-29"), 1'709'251'200);
    }
}

TEST_F(HelperTimeTest, MalformedDaysGiveNoValue) {
    EXPECT_EQ(Helper::GetSecondsToTheEndOfDate(2023, 2, 29), std::nullopt);
    EXPECT_EQ(Helper::GetSecondsToTheEndOfDate("2024-02"), std::nullopt);
    EXPECT_EQ(Helper::GetTimestampAtEOD("tomorrow"), std::nullopt);
    EXPECT_EQ(Helper::IsDateGreaterThan("2024-01-02", "2024-13-01"), std::nullopt);
}

TEST_F(HelperTimeTest, SecondsToNextMonth) {
    struct Case {
        int year;
        unsigned month, day;
        int hour;
        std::int32_t expected;
    };
    // The rows cover a year end, a full 31-day month and the end of February: from the 28th, two
    // days are left in leap year 2024 and one in 2023.
    const std::vector<Case> cases{
        {2023, 12, 31, 23, 3'600},
        {2023, 12, 1, 0, 31 * 86'400},
        {2024, 2, 28, 0, 2 * 86'400},
        {2023, 2, 28, 0, 86'400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        SetLocalNow(c.year, c.month, c.day, c.hour, 0, 0, {}, hours{3});
        EXPECT_EQ(Helper::GetSecondsToNextMonth(), c.expected);
    }
}

// A clock that moves on at every read, as a slow device would between the two
// reads of a countdown.
class SteppingClock final : public engine::Clock {
  public:
    explicit SteppingClock(TimePoint start) : now_(start) {}
    // Hands out the current time and then moves on two seconds, so the first read gives exactly
    // the start time.
    TimePoint UtcNow() const override {
        const TimePoint read = now_;
        now_ += seconds{2};
        return read;
    }
    seconds LocalOffsetAt(TimePoint) const override { return seconds{0}; }

  private:
    // Mutable because UtcNow is const and still has to move the clock on.
    mutable TimePoint now_;
};

TEST_F(HelperTimeTest, CountdownsToTheNextDayAndMonthNeverGoNegative) {
    using namespace std::chrono;
    // The first read is 23:59:59 on 31 January and the second 00:00:01 on 1 February. Measured
    // from the second read to the month start found with the first, the countdown would be -1; it
    // has to stop at 0.
    SteppingClock clock(sys_days{2024y / January / 31d} + hours{23} + minutes{59} + seconds{59});
    engine::Clock::Install(&clock);
    EXPECT_EQ(Helper::GetSecondsToNextMonth(), 0);
    SteppingClock dayClock(sys_days{2024y / March / 10d} + hours{23} + minutes{59} + seconds{59});
    engine::Clock::Install(&dayClock);
    EXPECT_EQ(Helper::GetSecondsToNextDay(), 0);
    // Both stepping clocks die with this scope, so the game's clock must be put back before the
    // installed pointer goes stale.
    engine::Clock::Install(&game.clock());
}

TEST_F(HelperTimeTest, ClosestNewYearTurnsOnTheThirdOfJuly) {
    struct Case {
        int year;
        unsigned month, day;
        int expected;
    };
    // The turn is a calendar date, not a measured distance: noon on 2 July 2024 is already past
    // the middle of that leap year, yet it still gives 2024.
    const std::vector<Case> cases{
        {2023, 7, 2, 2023}, {2023, 7, 3, 2024}, {2024, 7, 2, 2024}, {2024, 1, 1, 2024}, {2024, 12, 31, 2025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        SetLocalNow(c.year, c.month, c.day, 12, 0, 0);
        EXPECT_EQ(Helper::GetClosestNewYear(), c.expected);
    }
}

TEST(DateTextTest, StrictFormatCheck) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Valid text has exactly ten characters, with padded fields of plain digits between dashes,
    // and names a real day from year 1 to 9999. "+024-02-29" has the right length but fails on its
    // sign.
    const std::vector<Case> cases{
        {"2024-02-29", true},   {"2023-02-29", false},  {"2024-2-29", false},  {"2024/02/29", false},
        {"0000-01-01", false},  {"2024-13-01", false},  {"2024-00-10", false}, {"2024-04-31", false},
        {"9999-12-31", true},   {"0001-01-01", true},   {"2024-02-2x", false}, {"+024-02-29", false},
        {" 2024-02-29", false}, {"2024-02-290", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Helper::IsDateStringValidFormat(c.text), c.valid);
    }
}

TEST(DateTextTest, LooseParsing) {
    struct Case {
        const char* text;
        std::optional<std::string> day;
    };
    // The text is cut at the dashes: " 2024 - +3 -1 " gives 2024, +3 and 1, with spaces and a plus
    // sign accepted. Parts after the third are ignored, and a leading dash leaves the first part
    // empty, so there is no value.
    const std::vector<Case> cases{
        {"2024-03-01", "2024-03-01"},       {"2024-3-1", "2024-03-01"},   {" 2024 - +3 -1 ", "2024-03-01"},
        {"2024-03-01-extra", "2024-03-01"}, {"2024-02-30", std::nullopt}, {"2024-03", std::nullopt},
        {"2024-xx-01", std::nullopt},       {"", std::nullopt},           {"-2024-03-01", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Helper::DateStringToDateTime(c.text);
        ASSERT_EQ(parsed.has_value(), c.day.has_value());
        if (parsed) {
            EXPECT_EQ(Helper::DateTimeToDateString(*parsed), *c.day);
            EXPECT_EQ(parsed->Hour() + parsed->Minute() + parsed->Second(), 0);
            EXPECT_EQ(parsed->kind(), DateTimeKind::Unspecified);
        }
    }
}

TEST(DateTextTest, DateTextDropsTheTimeAndPadsTheFields) {
    EXPECT_EQ(Helper::DateTimeToDateString(Day(5, 3, 1, 23, 59, 59)), "0005-03-01");
    EXPECT_EQ(Helper::DateTimeToDateString(Day(2024, 12, 9, 7)), "2024-12-09");
}

TEST(DateCompareTest, GreaterAndEqual) {
    // The text overload returns an optional, so its value is compared with true; a bare truth
    // check would only ask whether a value is there.
    EXPECT_EQ(Helper::IsDateGreaterThan("2024-01-02", "2024-01-01"), true);
    EXPECT_EQ(Helper::IsDateGreaterThan("2024-01-01", "2024-01-01"), false);
    EXPECT_EQ(Helper::IsDateGreaterThan("2024-1-1", "2023-12-31"), true);
    EXPECT_TRUE(Helper::IsDateGreaterThan(2024, 1, 1, 2023, 12, 31));
    EXPECT_TRUE(Helper::IsDateGreaterThan(2024, 2, 1, 2024, 1, 31));
    EXPECT_FALSE(Helper::IsDateGreaterThan(2024, 1, 31, 2024, 2, 1));
    EXPECT_FALSE(Helper::IsDateGreaterThan(2024, 1, 1, 2024, 1, 1));
    // Numbers are compared as they are, without a calendar check.
    EXPECT_TRUE(Helper::IsDateGreaterThan(2024, 2, 31, 2024, 2, 30));
    EXPECT_TRUE(Helper::IsDateEqualTo(2024, 1, 1, 2024, 1, 1));
    EXPECT_FALSE(Helper::IsDateEqualTo(2024, 1, 1, 2024, 1, 2));
    EXPECT_TRUE(Helper::IsDateEqualTo("2024-01-01", "2024-01-01"));
    // Equality of texts compares the characters, so the same day written without padding is not
    // equal, while the greater-than check above reads unpadded fields as numbers.
    EXPECT_FALSE(Helper::IsDateEqualTo("2024-1-1", "2024-01-01"));
}

TEST(DateCompareTest, MaxDateKeepsTheFirstOfEqualValues) {
    // Two equal times with different kinds: the kind shows which argument came back.
    const DateTime local = Day(2024, 1, 1).WithKind(DateTimeKind::Local);
    const DateTime utc = Day(2024, 1, 1).WithKind(DateTimeKind::Utc);
    EXPECT_EQ(Helper::MaxDate(local, utc).kind(), DateTimeKind::Local);
    EXPECT_EQ(Helper::MaxDate(Day(2024, 1, 1), Day(2024, 1, 2)), Day(2024, 1, 2));
    EXPECT_EQ(Helper::MaxDate(Day(2024, 1, 2), Day(2024, 1, 1)), Day(2024, 1, 2));
}

TEST(WeekIndexTest, WeeksStartOnMonday) {
    struct Case {
        DateTime at;
        std::int32_t week;
    };
    // Weeks count from Monday 5 January 1970: 2024-01-01 is 19'719 days later, and 19'719 / 7 =
    // 2817. The division cuts toward zero, so 1 January 1970, four days early, still gives 0, and
    // 8 days early gives -1 just like 7. In 2100 the seconds are capped at the int32 limit first,
    // which gives 3550.
    const std::vector<Case> cases{
        {Day(2024, 1, 1), 2817},
        {Day(2024, 1, 7, 23, 59, 59), 2817},
        {Day(2024, 1, 8), 2818},
        {Day(1970, 1, 5), 0},
        {Day(1970, 1, 11, 23, 59, 59), 0},
        {Day(1970, 1, 12), 1},
        {Day(1970, 1, 1), 0},
        {Day(1969, 12, 29), -1},
        {Day(1969, 12, 28), -1},
        {Day(2100, 1, 1), std::numeric_limits<std::int32_t>::max() / 604'800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(Helper::GetRunningWeekIndex(c.at), c.week);
    }
}

TEST(DayOfWeekTest, NextAndPreviousIncludeTheDayItself) {
    // Days are numbered from 0 for Sunday to 6 for Saturday; the 7 and -1 below fall outside and
    // give an empty result.
    constexpr int kSunday = 0;
    constexpr int kMonday = 1;
    constexpr int kSaturday = 6;
    const DateTime monday = Day(2024, 1, 1, 18, 30);
    const DateTime sunday = Day(2024, 1, 7, 9);
    EXPECT_EQ(monday.DayOfWeek(), kMonday);
    EXPECT_EQ(Helper::GetNextDayOfWeekAsDateString(monday, kMonday), "2024-01-01");
    EXPECT_EQ(Helper::GetPreviousDayOfWeekAsDateString(monday, kMonday), "2024-01-01");
    EXPECT_EQ(Helper::GetNextDayOfWeekAsDateString(monday, kSunday), "2024-01-07");
    EXPECT_EQ(Helper::GetPreviousDayOfWeekAsDateString(sunday, kMonday), "2024-01-01");
    EXPECT_EQ(Helper::GetNextDayOfWeekAsDateString(sunday, kSaturday), "2024-01-13");
    // 2024-03-01 is a Friday, so the last Saturday lies six days back, across the leap day.
    EXPECT_EQ(Helper::GetPreviousDayOfWeekAsDateString(Day(2024, 3, 1), kSaturday), "2024-02-24");
    EXPECT_EQ(Helper::GetNextDayOfWeekAsDateString(monday, 7), std::nullopt);
    EXPECT_EQ(Helper::GetPreviousDayOfWeekAsDateString(monday, -1), std::nullopt);
}

TEST(DateTimeTest, CalendarFieldsAndTextForm) {
    const DateTime leap = Day(2024, 2, 29, 7, 8, 9);
    EXPECT_EQ(leap.ToString(), "2024-02-29 07:08:09");
    EXPECT_EQ(leap.AddDays(1).ToString(), "2024-03-01 07:08:09");
    EXPECT_EQ(DateTime::UnixEpoch().ToString(), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime::UnixEpoch().DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(Day(1, 1, 1).DayOfWeek(), 1);
    EXPECT_DOUBLE_EQ((Day(2024, 1, 2) - Day(2024, 1, 1, 12)).TotalSeconds(), 43'200.0);
    EXPECT_DOUBLE_EQ((Day(2024, 1, 1) - Day(2024, 1, 1, 0, 0, 1)).TotalMilliseconds(), -1'000.0);
    // Arithmetic stops at the ends of the calendar.
    EXPECT_EQ(Day(9999, 12, 31).AddDays(5).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(Day(1, 1, 2).AddSeconds(-10 * 86'400).ToString(), "0001-01-01 00:00:00");
}

}  // namespace
