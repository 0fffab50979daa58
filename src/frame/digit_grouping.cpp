/*
 * Formats integers with digit groups and finds the separator that the user's locale puts between
 * them.
 */
#include "frame/digit_grouping.h"

#include <fmt/format.h>
#include <langinfo.h>
#include <locale.h>

std::string GroupThousands(std::int64_t value, std::string_view separator) {
    // Digits of the magnitude; the unsigned form also holds the smallest value.
    const auto magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = fmt::format("{}", magnitude);
    std::string grouped = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 gets one
        // before index 1 (six left) and index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

std::string LocaleDigitGroupSeparator() {
    std::string separator;
    if (const locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
        // Copied into the string before freelocale, since the returned text belongs to the locale.
        separator = nl_langinfo_l(THOUSEP, userLocale);
        freelocale(userLocale);
    }
    return separator.empty() ? "," : separator;
}
