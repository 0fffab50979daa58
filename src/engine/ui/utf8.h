#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point starting at `pos` and moves `pos` past it. A malformed
// byte is read as U+FFFD and skipped alone, so text from outside can never
// make layout loop or read past the end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t codepoint);

// Number of code points.
std::size_t Utf8Length(std::string_view text);

}  // namespace engine
