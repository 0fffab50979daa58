/*
 * Converts between calendar dates, system clock instants and one 64-bit tick count, and does date
 * arithmetic on that count. Values built from ticks go through the constructor, which clamps them,
 * so the accessors can rely on a count from 0 to kMaxTicks. They split it into whole days, which
 * the chrono calendar turns into year, month and day, and a remainder that gives the time of day.
 */
#include "frame/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

std::int64_t Clamp(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

year_month_day CalendarDay(std::int64_t ticks) {
    // Day 719162 becomes 0, which is 1970-01-01; earlier days become negative, which sys_days
    // accepts.
    const auto dayNumber = ticks / DateTime::kTicksPerDay - kDaysToUnixEpoch;
    return year_month_day{sys_days{days{dayNumber}}};
}

std::int64_t TicksOfDay(std::int64_t ticks) {
    return ticks % DateTime::kTicksPerDay;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both numbers have the same sign, so the sign of b alone tells
        // which end was passed.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        // An overflowing product has no zero factor, so differing signs mean it fell below the
        // minimum.
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

}  // namespace

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / DateTime::kTicksPerSecond;
}

double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks) / (DateTime::kTicksPerSecond / 1000);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

std::optional<DateTime> DateTime::FromCalendar(int yearNumber, int monthNumber, int dayNumber, int hour,
                                               int minute, int second, DateTimeKind kind) {
    // Checked before the chrono types are built: they accept year 0 and negative years, and their
    // month and day do not reliably hold large numbers.
    if (yearNumber < 1 || yearNumber > 9999 || monthNumber < 1 || monthNumber > 12 || dayNumber < 1 ||
        dayNumber > 31) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const year_month_day date{year{yearNumber}, month{static_cast<unsigned>(monthNumber)},
                              day{static_cast<unsigned>(dayNumber)}};
    // Catches days the month lacks, such as 30 February, or 29 February in a common year.
    if (!date.ok()) return std::nullopt;
    const std::int64_t dayCount = sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
    const std::int64_t seconds = dayCount * 86'400 + hour * 3'600 + minute * 60 + second;
    return DateTime{seconds * kTicksPerSecond, kind};
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point instant, DateTimeKind kind) {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // Rounds down, also before 1970: an instant 1.5 ticks before the epoch becomes -2, where a
    // plain cast would give -1.
    const auto sinceEpoch = std::chrono::floor<Tick>(instant.time_since_epoch()).count();
    return UnixEpoch().AddTicks(sinceEpoch).WithKind(kind);
}

DateTime DateTime::UnixEpoch() {
    return DateTime{kDaysToUnixEpoch * kTicksPerDay, DateTimeKind::Unspecified};
}

DateTime DateTime::WithKind(DateTimeKind kind) const {
    return DateTime{ticks_, kind};
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay(ticks_) / (kTicksPerSecond * 3'600));
}

int DateTime::Minute() const {
    // At 13:45:30 the day is 825 whole minutes old, and 825 % 60 is 45.
    return static_cast<int>(TicksOfDay(ticks_) / (kTicksPerSecond * 60) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TicksOfDay(ticks_) / kTicksPerSecond % 60);
}

// For 1970-01-01 this is (719162 + 1) % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime{ticks_ - TicksOfDay(ticks_), kind_};
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The sum stops at the 64-bit limits and the constructor then clamps it to the calendar, so a
    // huge negative step ends at 0001-01-01 00:00.
    return DateTime{SaturatingAdd(ticks_, ticks), kind_};
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Saturating here keeps the sign of an oversized step, so AddTicks still ends at the correct
    // end of the calendar.
    return AddTicks(SaturatingMultiply(seconds, kTicksPerSecond));
}

DateTime DateTime::AddDays(std::int64_t days) const {
    return AddTicks(SaturatingMultiply(days, kTicksPerDay));
}

std::string DateTime::ToString() const {
    // Zero padding gives each field a fixed width, so these texts sort in time order; fractions of
    // a second and the kind are left out.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}
