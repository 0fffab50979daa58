#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// One character read from the start of a text: its code point and how many
// bytes it took.
struct Utf8Char {
    char32_t codePoint;
    std::size_t bytes;
};

// The replacement for every byte that does not start a well-formed sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Strict: an overlong form, a surrogate, a code point past U+10FFFF, a
// sequence cut short and a stray continuation byte are each read as U+FFFD
// taking one byte, so text from outside can never turn into another
// character (an overlong NUL into a real one), make layout loop or read past
// the end. The text must not be empty.
Utf8Char DecodeFirstUtf8(std::string_view text);

// Reads the code point starting at `pos` and moves `pos` past it, as above.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t codepoint);

// Number of code points.
std::size_t Utf8Length(std::string_view text);

}  // namespace engine
