/*
 * Decodes UTF-8 one character at a time and counts or emits the UTF-16 units each needs: two from
 * U+10000 up, else one. The cutting functions return views into the caller's text, which must
 * outlive them.
 */
#include "frame/utf16.h"

#include "engine/ui/utf8.h"

namespace Utf16 {
namespace {

std::size_t UnitsOf(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string units;
    // Enough for the whole result: no character takes more units than bytes.
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const engine::Utf8Char one = engine::DecodeFirstUtf8(utf8);
        if (one.codePoint >= 0x10000) {
            // Surrogate pair, for example U+1F600: the offset is 0xF600, its upper bits 0x3D give
            // 0xD83D and its lower ten 0x200 give 0xDE00.
            const char32_t offset = one.codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(one.codePoint));
        }
        utf8.remove_prefix(one.bytes);
    }
    return units;
}

std::size_t Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) {
        const engine::Utf8Char one = engine::DecodeFirstUtf8(utf8);
        units += UnitsOf(one.codePoint);
        utf8.remove_prefix(one.bytes);
    }
    return units;
}

std::string_view FirstUnits(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t bytes = 0;
    while (bytes < utf8.size()) {
        const engine::Utf8Char one = engine::DecodeFirstUtf8(utf8.substr(bytes));
        // With maxUnits 2, "a" followed by U+1F600 would reach 3 units, so only "a" is kept.
        if (units + UnitsOf(one.codePoint) > maxUnits) break;
        units += UnitsOf(one.codePoint);
        bytes += one.bytes;
    }
    return utf8.substr(0, bytes);
}

std::string_view LastUnits(std::string_view utf8, std::size_t maxUnits) {
    // Walk forwards (so malformed bytes decode the same as elsewhere) and
    // drop whole characters from the front until the rest fits.
    std::size_t excess = Length(utf8);
    std::size_t start = 0;
    // excess is the unit count of what remains from start, so with maxUnits 1 the same text goes
    // from 3 to 2, then to 0, and comes back empty.
    while (excess > maxUnits) {
        const engine::Utf8Char one = engine::DecodeFirstUtf8(utf8.substr(start));
        excess -= UnitsOf(one.codePoint);
        start += one.bytes;
    }
    return utf8.substr(start);
}

}  // namespace Utf16
