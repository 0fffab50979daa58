/*
 * Turns numbers, durations, months and weapon ids into display text, and reads weapon ids back
 * from text. The three countdown formatters each split a count of seconds by integer division and
 * differ in units, rounding and markup. The small functions at the top supply their shared pieces,
 * such as month lookup, unit text and zero padding. Nothing is stored between calls, and bad input
 * gives a fallback value, in some cases with an error logged.
 */
#include <fmt/format.h>

#include <array>
#include <cstdlib>

#include "frame/debug_console.h"
#include "frame/digit_grouping.h"
#include "frame/helper.h"
#include "frame/int_text.h"
#include "frame/utf16.h"

namespace {

constexpr std::array<const char*, 12> kShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kLongMonths{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// A month outside 1 to 12 falls back to index 0, so the callers return January for it instead of
// reading past the table.
std::size_t MonthIndex(int monthOneIndexed) {
    return monthOneIndexed >= 1 && monthOneIndexed <= 12 ? static_cast<std::size_t>(monthOneIndexed - 1) : 0;
}

// One unit of a compact countdown: "5 h", or "5 <size=40>h</size>" with a font size.
std::string ShortUnit(int number, std::string_view unit, int fontSize, bool anotherFollows) {
    const std::string letters =
        fontSize >= 1 ? fmt::format("<size={}>{}</size>", fontSize, unit) : std::string(unit);
    return fmt::format("{} {}{}", number, letters, anotherFollows ? " " : "");
}

// At least two digits after the sign, like the "00" number format: -5 is "-05".
std::string TwoDigits(int value) {
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

std::string Plural(int count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace

// Shows the two largest units, or one spelled-out unit when the second is zero and the flag is
// off: 3600 gives "1 hour", or "1 h 0 m" with the flag. The finished text is returned as given,
// without the smallcaps tags.
std::string Helper::GetFormattedTimeRemaining(int secsRemaining, std::string_view finishedString,
                                              bool showSecondaryUnitEvenIfZero) {
    const int s = secsRemaining;
    if (s <= 0) return std::string(finishedString);
    const int days = s / 86'400;
    const int hours = s % 86'400 / 3'600;
    const int minutes = s % 3'600 / 60;
    const int seconds = s % 60;
    std::string text;
    if (s >= 86'400) {
        // For 90000 seconds, days is 1 and the 3600 left over make hours 1, so the text is "1 d 1
        // h".
        text = hours >= 1 || showSecondaryUnitEvenIfZero ? fmt::format("{} d {} h", days, hours)
                                                         : Plural(days, "day");
    } else if (s >= 3'600) {
        text = minutes >= 1 || showSecondaryUnitEvenIfZero ? fmt::format("{} h {} m", hours, minutes)
                                                           : Plural(hours, "hour");
    } else if (s >= 60) {
        text = seconds >= 1 || showSecondaryUnitEvenIfZero ? fmt::format("{} m {} s", minutes, seconds)
                                                           : fmt::format("{} min", minutes);
    } else {
        // The flag has no effect below one minute, as there is no smaller unit to show.
        text = fmt::format("{} sec", seconds);
    }
    return "<smallcaps>" + text + "</smallcaps>";
}

std::string Helper::timeRemainingShort(int seconds, std::string_view textNegativeValue,
                                       int timeUnitFontSize) {
    // A negative time with an empty replacement text falls through to the normal formatting below.
    if (seconds < 0 && !textNegativeValue.empty()) return std::string(textNegativeValue);
    const int days = seconds / 86'400;
    const int hours = (seconds - days * 86'400) / 3'600;
    // Only the hours are taken off, not the days, so this is a minute of the hour only when days
    // is 0. The branch for days returns before it is used.
    const int minutes = seconds / 60 - hours * 60;
    const int size = timeUnitFontSize;
    if (days >= 1) {
        if (hours >= 1) return ShortUnit(days, "d", size, true) + ShortUnit(hours, "h", size, false);
        return ShortUnit(days, "d", size, false);
    }
    if (hours >= 1) {
        if (minutes >= 1) return ShortUnit(hours, "h", size, true) + ShortUnit(minutes, "min", size, false);
        return ShortUnit(hours, "h", size, false);
    }
    // Seconds are dropped rather than rounded, so 59 seconds reads "0 min".
    return ShortUnit(minutes, "min", size, false);
}

std::string Helper::digitalTimeRemainingFormatter(int seconds, std::string_view textNegativeValue) {
    if (seconds < 0 && !textNegativeValue.empty()) return std::string(textNegativeValue);
    // Hours are not split into days: 90000 seconds gives "25:00:00".
    const int hours = seconds / 3'600;
    const int minutes = seconds / 60 - hours * 60;
    // The remainder within the hour, less its whole minutes: 3661 leaves 61, minus 1 * 60, giving
    // 1 and "01:01:01".
    const int secs = seconds % 3'600 - minutes * 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string Helper::GetFormattedScoreString(std::int64_t score) {
    return GroupThousands(score, LocaleDigitGroupSeparator());
}

std::string Helper::GetOrdinalSuffix(int num) {
    const std::string digits = fmt::format("{}", num);
    const auto endsWith = [&](std::string_view end) { return std::string_view(digits).ends_with(end); };
    // The teens must be tested before the single digits, or 11 and 111 would end in "st". 21
    // passes this test and gets "st" below.
    if (endsWith("11") || endsWith("12") || endsWith("13")) return "th";
    if (endsWith("1")) return "st";
    if (endsWith("2")) return "nd";
    if (endsWith("3")) return "rd";
    return "th";
}

std::string Helper::MonthToShortString(int monthOneIndexed) {
    return kShortMonths[MonthIndex(monthOneIndexed)];
}

std::string Helper::MonthToLongString(int monthOneIndexed) {
    return kLongMonths[MonthIndex(monthOneIndexed)];
}

std::string Helper::CapStringToLength(std::string_view str, int maxLength) {
    // Checked before the cast below, where a negative length would become a huge unsigned one and
    // cap nothing.
    if (maxLength < 0) {
        DebugConsole::LogError(fmt::format("CapStringToLength: negative length {}", maxLength));
        return std::string();
    }
    return std::string(Utf16::FirstUnits(str, static_cast<std::size_t>(maxLength)));
}

int Helper::NiceRounderDown(int valueToRound, int pivotA, int pivotAAccuracy, int pivotB,
                            int pivotBAccuracy) {
    const int value = valueToRound;
    if (value < pivotA && value < pivotB) return value;
    // With pivots 100 and 1000 and steps 10 and 50, 57 is returned unchanged above, 257 becomes
    // 250 and 1234 becomes 1200.
    const int step = pivotA <= value && value < pivotB ? pivotAAccuracy : pivotBAccuracy;
    if (step <= 0) {
        DebugConsole::LogError(fmt::format("NiceRounderDown: step {} is not positive", step));
        return value;
    }
    return value / step * step;
}

std::int32_t Helper::MapStringToNumberLegacy(std::string_view str) {
    // Unsigned so that a very long string wraps around, where signed overflow would be undefined.
    // The order of characters does not count: "ab" and "ba" both give 195.
    std::uint32_t sum = 0;
    for (const char16_t unit : Utf16::FromUtf8(str)) sum += unit;
    return static_cast<std::int32_t>(sum);
}

std::string Helper::WeaponIdToString(const std::pair<std::string, int>& weaponId) {
    return fmt::format("{}/{}", weaponId.first, weaponId.second);
}

// Reads the form WeaponIdToString writes. The two failures differ: text without a slash gives an
// empty name with -1 and no error, while a part that is not a number is logged and gives nullopt.
std::optional<std::pair<std::string, int>> Helper::WeaponStringToTupleId(
    std::string_view weaponFullIdAsString) {
    const std::size_t slash = weaponFullIdAsString.find('/');
    if (slash == std::string_view::npos) return std::pair<std::string, int>{std::string(), -1};
    const std::string_view rest = weaponFullIdAsString.substr(slash + 1);
    // The number ends at a second slash, so "bow/3/x" gives "bow" and 3. A name that itself holds
    // a slash therefore does not survive the round trip.
    const auto number = ParseInt32(rest.substr(0, rest.find('/')));
    if (!number) {
        DebugConsole::LogError(fmt::format("Not a weapon id: \"{}\"", weaponFullIdAsString));
        return std::nullopt;
    }
    return std::pair<std::string, int>{std::string(weaponFullIdAsString.substr(0, slash)), *number};
}
