#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The game measures and cuts texts in UTF-16 code units, while it keeps them
// as UTF-8. A malformed byte counts as one unit (U+FFFD). Cuts never split a
// character: a character that does not fit whole is left out.
namespace Utf16 {

std::u16string FromUtf8(std::string_view utf8);
std::size_t Length(std::string_view utf8);
// The longest start of the text that has at most maxUnits units.
std::string_view FirstUnits(std::string_view utf8, std::size_t maxUnits);
// The longest end of the text that has at most maxUnits units.
std::string_view LastUnits(std::string_view utf8, std::size_t maxUnits);

}  // namespace Utf16
