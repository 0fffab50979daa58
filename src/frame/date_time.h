#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// Which clock a date-time was read from. Carried along, but arithmetic and
// comparison look at the ticks only.
enum class DateTimeKind { Unspecified, Utc, Local };

// The length between two date-times, in 100 ns ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    double TotalSeconds() const;
    double TotalMilliseconds() const;
};

// A calendar date and time of day on the proleptic Gregorian calendar, years
// 1 to 9999, in ticks of 100 ns counted from 0001-01-01 00:00.
class DateTime {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00, unspecified.
    DateTime() = default;
    // Ticks outside the calendar's range are clamped to it.
    DateTime(std::int64_t ticks, DateTimeKind kind);

    // None when the numbers form no real day or time of day.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0,
                                                DateTimeKind kind = DateTimeKind::Unspecified);
    // 1970-01-01 00:00 plus the time since the system clock's epoch.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant, DateTimeKind kind);
    // 1970-01-01 00:00, unspecified.
    static DateTime UnixEpoch();

    std::int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    // 00:00 of the same day, same kind.
    DateTime Date() const;

    // Saturate at the ends of the calendar instead of overflowing.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan{ticks_ - other.ticks_}; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "yyyy-MM-dd HH:mm:ss": the one form a date-time takes in log lines.
    std::string ToString() const;

  private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};
