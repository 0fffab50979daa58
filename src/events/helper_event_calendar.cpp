/*
 * Finds the seasonal event running on a date, with the first and last day of that occurrence.
 * GetSeasonInformation tries New Year, the fixed windows before Easter, Easter itself and then the
 * later fixed windows, and the first match wins. Easter's window moves with the year and comes
 * from GetEasterEventStartingDate; the others are set by month and day. The dates returned carry
 * the DateTimeKind of the argument.
 */
#include <optional>

#include "frame/helper.h"
#include "frame/timed_challenge_type_string_enum.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

constexpr int kEasterEventLengthDays = 24;
constexpr int kFirstEasterTableYear = 2022;
constexpr int kLastEasterTableYear = 2042;

// A fixed yearly window, both days inclusive, within one year.
struct Window {
    const Type& type;
    int firstMonth;
    int firstDay;
    int lastMonth;
    int lastDay;
};

// A date the calendar rejects becomes DateTime(0, kind), so callers get a plain value and need no
// check of their own.
DateTime DayOf(int year, int month, int day, DateTimeKind kind) {
    return DateTime::FromCalendar(year, month, day, 0, 0, 0, kind).value_or(DateTime(0, kind));
}

// Western Easter Sunday by the anonymous Gregorian computus.
DateTime EasterSunday(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2025, h is 23, l is 6 and m is 0, so the sum is 143: month 143 / 31 = 4 and day 143 % 31
    // + 1 = 20, which is 20 April.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return DayOf(year, month, day, DateTimeKind::Unspecified);
}

}  // namespace

DateTime Helper::GetEasterEventStartingDate(int year, int easterEventLengthDays) {
    const DateTime earliest = DayOf(year, 3, 25, DateTimeKind::Unspecified);
    if (year < kFirstEasterTableYear || year > kLastEasterTableYear) return earliest;
    // With 24 days the event ends on Easter Monday: 20 April 2025 less 22 days starts it on 29
    // March. An early Easter is held at 25 March, so in 2024 (31 March) the event starts then and
    // runs past the Monday.
    return MaxDate(EasterSunday(year).AddDays(2 - easterEventLengthDays), earliest);
}

std::optional<SeasonInformation> Helper::GetSeasonInformation(const DateTime& dt) {
    const int year = dt.Year();
    const int month = dt.Month();
    const int day = dt.Day();
    const DateTimeKind kind = dt.kind();
    const auto in = [&](const Window& w) {
        // Packing month and day into one number keeps windows that cross a month in order: 2
        // August is 802, the last value inside 719 to 802.
        const int date = month * 100 + day;
        return date >= w.firstMonth * 100 + w.firstDay && date <= w.lastMonth * 100 + w.lastDay;
    };
    const auto occurrence = [&](const Window& w) {
        return SeasonInformation(w.type, DayOf(year, w.firstMonth, w.firstDay, kind),
                                 DayOf(year, w.lastMonth, w.lastDay, kind));
    };

    // New Year spans the turn of the year: 29 December to 9 January.
    constexpr int kNewYearDays = 11;
    // December counts forward from the 29th and January back from the 9th, so both halves report
    // the same pair of dates across two years.
    if (month == 12 && day >= 29) {
        const DateTime first = DayOf(year, 12, 29, kind);
        return SeasonInformation(Type::SeasonalEvent_NewYear, first, first.AddDays(kNewYearDays));
    }
    if (month == 1 && day <= 9) {
        const DateTime last = DayOf(year, 1, 9, kind);
        return SeasonInformation(Type::SeasonalEvent_NewYear, last.AddDays(-kNewYearDays), last);
    }

    const Window beforeEaster[] = {
        {Type::SeasonalEvent_ValentinesDay, 1, 27, 2, 14},
        {Type::SeasonalEvent_StPatricksDay, 3, 4, 3, 17},
        {Type::SeasonalEvent_Anniversary, 3, 19, 3, 23},
    };
    for (const Window& w : beforeEaster) {
        if (in(w)) return occurrence(w);
    }

    // The start is made as Unspecified, so it takes the kind of dt before it is compared and
    // returned.
    const DateTime easterStart = GetEasterEventStartingDate(year, kEasterEventLengthDays).WithKind(kind);
    // The end is exclusive, so all hours of the last day count; the last day reported is therefore
    // one less than the length.
    if (easterStart <= dt && dt < easterStart.AddDays(kEasterEventLengthDays)) {
        return SeasonInformation(Type::SeasonalEvent_Easter, easterStart,
                                 easterStart.AddDays(kEasterEventLengthDays - 1));
    }

    const Window afterEaster[] = {
        {Type::SeasonalEvent_SpringBlossom, 5, 7, 5, 20},   {Type::SeasonalEvent_SummerSolstice, 6, 9, 6, 30},
        {Type::SeasonalEvent_FishingTrip, 7, 19, 8, 2},     {Type::SeasonalEvent_BeachVacation, 8, 5, 8, 21},
        {Type::SeasonalEvent_HarvestFestival, 9, 10, 9, 26}, {Type::SeasonalEvent_Halloween, 10, 15, 10, 31},
        {Type::SeasonalEvent_Thanksgiving, 11, 15, 11, 28},  {Type::SeasonalEvent_Xmas, 12, 1, 12, 26},
    };
    for (const Window& w : afterEaster) {
        if (in(w)) return occurrence(w);
    }
    return std::nullopt;
}
