#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal digits in groups of three from the right, joined by separator;
// a leading '-' when negative.
std::string GroupThousands(std::int64_t value, std::string_view separator);

// The digit group separator of the user's locale (LC_ALL, LC_NUMERIC, LANG),
// as UTF-8; "," when the locale is unknown or groups no digits (C, POSIX).
std::string LocaleDigitGroupSeparator();
