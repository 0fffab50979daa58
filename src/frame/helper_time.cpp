/*
 * Supplies the current time, timestamps, countdowns and date-string handling. Current time is read
 * through getLocalTime and getUTCTime, which add the debug offset, so the timestamps and
 * countdowns built on them shift along with it. Date strings go through one parser that logs
 * failures, and its callers pass an empty optional on. Results in seconds are held to the 32-bit
 * range instead of wrapping.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/clock.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/int_text.h"

namespace {

constexpr std::int64_t kSecondsPerWeek = 604'800;

// Whole seconds, truncated toward zero and held to the 32-bit range.
std::int32_t SaturatedSeconds(double seconds) {
    const double whole = std::trunc(seconds);
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(whole);
}

std::int32_t SaturatedInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The offset counts only while debug mode is on; a value left in it has no effect otherwise.
DateTime WithDebugShift(const DateTime& now) {
    if (!DebugConsole::IsDebugModeOn() || Helper::debugTimeOffsetSeconds == 0) return now;
    return now.AddSeconds(Helper::debugTimeOffsetSeconds);
}

std::int32_t TimestampOf(const DateTime& value) {
    return SaturatedSeconds((value - DateTime::UnixEpoch()).TotalSeconds());
}

// Keeps empty parts, so "-5" gives an empty part and "5", and text without a dash gives one part.
// The parts are views into text and must not outlive it.
std::vector<std::string_view> SplitAtDashes(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-', start)) {
        parts.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Starts at offset 0, so dt itself is the answer when it already falls on the wanted day. Seven
// steps in either direction meet each weekday once; a number that matches no weekday gives
// nullopt.
std::optional<std::string> DayOfWeekSearch(const DateTime& dt, int dayOfWeek, int step) {
    for (int offset = 0; offset < 7; ++offset) {
        const DateTime candidate = dt.AddDays(offset * step);
        if (candidate.DayOfWeek() == dayOfWeek) return Helper::DateTimeToDateString(candidate);
    }
    return std::nullopt;
}

}  // namespace

DateTime Helper::getLocalTime() {
    const engine::Clock& clock = engine::Clock::Current();
    // Read once, so that the time and its local offset belong to the same instant.
    const auto utc = clock.UtcNow();
    return WithDebugShift(DateTime::FromTimePoint(utc + clock.LocalOffsetAt(utc), DateTimeKind::Local));
}

DateTime Helper::getUTCTime() {
    return WithDebugShift(DateTime::FromTimePoint(engine::Clock::Current().UtcNow(), DateTimeKind::Utc));
}

std::int32_t Helper::getUTCTimeStamp() {
    return TimestampOf(getUTCTime());
}

std::int32_t Helper::getLocalTimeStamp() {
    return TimestampOf(getLocalTime());
}

// Returned as a double, neither truncated nor limited to 32 bits as the timestamps in seconds are.
double Helper::getUTCTimeStampMilliseconds() {
    return (getUTCTime() - DateTime::UnixEpoch()).TotalMilliseconds();
}

int Helper::GetCurrentYear() {
    return getLocalTime().Year();
}

int Helper::GetCurrentMonth() {
    return getLocalTime().Month();
}

int Helper::GetCurrentDay() {
    return getLocalTime().Day();
}

std::string Helper::GetCurrentDateString() {
    return DateTimeToDateString(getLocalTime());
}

int Helper::GetClosestNewYear() {
    // Adding 182 days crosses into the next year from 3 July on; up to 2 July the current year is
    // returned.
    return getLocalTime().AddDays(182).Year();
}

std::int32_t Helper::GetSecondsToNextMonth() {
    const DateTime now = getLocalTime();
    const bool december = now.Month() == 12;
    // Midnight on the first of the next month, with December rolling over to January of the
    // following year.
    const auto target =
        DateTime::FromCalendar(december ? now.Year() + 1 : now.Year(), december ? 1 : now.Month() + 1, 1);
    // Only December of year 9999 has no next month; the calendar's end stands in.
    const DateTime end = target.value_or(DateTime{DateTime::kMaxTicks, DateTimeKind::Unspecified});
    // The clock is read again; should the month have turned in between, the
    // countdown shows 0 rather than going negative.
    return std::max(SaturatedSeconds((end - getLocalTime()).TotalSeconds()), 0);
}

// Counts to the midnight that ends the given day. A day already over gives zero or a negative
// number, so callers wanting a countdown must clamp it as GetSecondsToNextDay does.
std::optional<std::int32_t> Helper::GetSecondsToTheEndOfDate(int year, int month, int day) {
    const auto lastSecond = DateTime::FromCalendar(year, month, day, 23, 59, 59);
    if (!lastSecond) {
        DebugConsole::LogError(fmt::format("Not a calendar day: {}-{}-{}", year, month, day));
        return std::nullopt;
    }
    const double remaining = std::trunc((*lastSecond - getLocalTime()).TotalSeconds());
    // The 1 covers the day's last second: at noon 43199 seconds remain to 23:59:59, giving 43200.
    // It is added in 64 bits so that the sum cannot overflow before it is limited.
    return SaturatedInt32(static_cast<std::int64_t>(remaining) + 1);
}

std::optional<std::int32_t> Helper::GetSecondsToTheEndOfDate(std::string_view dateString) {
    const auto date = DateStringToDateTime(dateString);
    if (!date) return std::nullopt;
    return GetSecondsToTheEndOfDate(date->Year(), date->Month(), date->Day());
}

std::int32_t Helper::GetSecondsToNextDay() {
    const DateTime now = getLocalTime();
    // Today always exists, so there is always a value; should the day have
    // turned before the second read of the clock, the countdown shows 0.
    return std::max(GetSecondsToTheEndOfDate(now.Year(), now.Month(), now.Day()).value_or(0), 0);
}

// Converts the given value as it is; the debug offset is not applied.
DateTime Helper::UnixTimestampToDateTimeUTC(std::int32_t unixTimestamp) {
    return DateTime::UnixEpoch().AddSeconds(unixTimestamp).WithKind(DateTimeKind::Utc);
}

std::string Helper::DateTimeToDateString(const DateTime& dt) {
    return fmt::format("{:04}-{:02}-{:02}", dt.Year(), dt.Month(), dt.Day());
}

// More lenient than IsDateStringValidFormat: padding is not required, and anything after a third
// dash is ignored. A day that is not in the calendar fails just like text that is not a number.
std::optional<DateTime> Helper::DateStringToDateTime(std::string_view date) {
    const std::vector<std::string_view> parts = SplitAtDashes(date);
    std::optional<DateTime> result;
    if (parts.size() >= 3) {
        const auto year = ParseInt32(parts[0]);
        const auto month = ParseInt32(parts[1]);
        const auto day = ParseInt32(parts[2]);
        if (year && month && day) result = DateTime::FromCalendar(*year, *month, *day);
    }
    if (!result) DebugConsole::LogError(fmt::format("Not a date: \"{}\"", date));
    return result;
}

std::optional<std::int32_t> Helper::GetTimestampAtEOD(std::string_view date) {
    const auto day = DateStringToDateTime(date);
    if (!day) return std::nullopt;
    // The end of a day is the midnight after it, not 23:59:59: "1970-01-01" gives 86400.
    return TimestampOf(day->AddDays(1));
}

// Accepts only four, two and two digits with dashes between them, and the day must exist, so
// "2023-02-29" is refused. It does not go through DateStringToDateTime, so a bad string is not
// logged as an error here.
bool Helper::IsDateStringValidFormat(std::string_view date) {
    // Ten ASCII characters are exactly ten UTF-16 units; anything else fails a test below.
    if (date.size() != 10) return false;
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool dashPlace = i == 4 || i == 7;
        if (dashPlace ? date[i] != '-' : !IsDigit(date[i])) return false;
    }
    const auto parts = SplitAtDashes(date);
    if (parts.size() != 3) return false;
    const auto year = ParseInt32(parts[0]);
    const auto month = ParseInt32(parts[1]);
    const auto day = ParseInt32(parts[2]);
    return year && month && day && DateTime::FromCalendar(*year, *month, *day).has_value();
}

// Check that there is a value before using it: an optional holding false still tests as true. Both
// strings are parsed before the check, so two bad ones are both logged.
std::optional<bool> Helper::IsDateGreaterThan(std::string_view date1, std::string_view date2) {
    const auto first = DateStringToDateTime(date1);
    const auto second = DateStringToDateTime(date2);
    if (!first || !second) return std::nullopt;
    return *first > *second;
}

// The first differing field decides, from year down to day. The numbers are not checked against
// the calendar.
bool Helper::IsDateGreaterThan(int year1, int month1, int day1, int year2, int month2, int day2) {
    if (year1 != year2) return year1 > year2;
    if (month1 != month2) return month1 > month2;
    return day1 > day2;
}

bool Helper::IsDateEqualTo(int year1, int month1, int day1, int year2, int month2, int day2) {
    return year1 == year2 && month1 == month2 && day1 == day2;
}

bool Helper::IsDateEqualTo(std::string_view date1, std::string_view date2) {
    // Compares the text, not the dates: "2024-5-6" and "2024-05-06" are not equal here, though
    // both parse to the same day.
    return date1 == date2;
}

DateTime Helper::MaxDate(const DateTime& a, const DateTime& b) {
    return a < b ? b : a;
}

std::int32_t Helper::GetRunningWeekIndex(const DateTime& dt) {
    // 1 January 1970 was a Thursday, so four days later is the first Monday, where week 0 begins.
    const DateTime firstMonday = DateTime::UnixEpoch().AddDays(4);
    const std::int32_t seconds = SaturatedSeconds((dt - firstMonday).TotalSeconds());
    // Exactly 14 days after that Monday, 1209600 / 604800 gives 2. Division truncates toward zero,
    // so the days less than a week before it also give 0.
    return static_cast<std::int32_t>(seconds / kSecondsPerWeek);
}

// "Next" includes dt itself: if it already falls on dayOfWeek, its own date is returned. The same
// holds for the previous-day search below.
std::optional<std::string> Helper::GetNextDayOfWeekAsDateString(const DateTime& dt, int dayOfWeek) {
    return DayOfWeekSearch(dt, dayOfWeek, +1);
}

std::optional<std::string> Helper::GetPreviousDayOfWeekAsDateString(const DateTime& dt, int dayOfWeek) {
    return DayOfWeekSearch(dt, dayOfWeek, -1);
}
