/*
 * Finds the region by cutting a locale name down to what follows its first separator, then
 * checking the shape of that remainder.
 */
#include "engine/device/locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

// Accepts two letters or three digits. The casts matter because the ctype functions are undefined
// for negative char values.
bool IsRegionCode(std::string_view code) {
    if (code.size() == 2)
        return std::isalpha(static_cast<unsigned char>(code[0])) &&
               std::isalpha(static_cast<unsigned char>(code[1]));
    if (code.size() == 3) {
        for (char c : code)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    }
    return false;
}

}  // namespace

std::string Locale::ParseRegion(std::string_view localeName) {
    // language[_REGION][.codeset][@modifier]; browsers and some desktops write "-".
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    std::size_t separator = localeName.find_first_of("_-");
    if (separator == std::string_view::npos) return "";
    std::string_view region = localeName.substr(separator + 1);
    if (!IsRegionCode(region)) return "";
    std::string result(region);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string Locale::RegionCode() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides alone: with LC_ALL=C the result is empty even if
        // LANG is "de_DE.UTF-8".
        if (value != nullptr && *value != '\0') return ParseRegion(value);
    }
    return "";
}

}  // namespace engine
