#include "frame/utf16.h"

#include <cstdint>

namespace Utf16 {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t bytes;
};

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One character at the start of text; a malformed sequence is one byte of U+FFFD.
Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() < length) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return {kReplacement, 1};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {kReplacement, 1};
    return {codePoint, length};
}

std::size_t UnitsOf(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded one = DecodeOne(utf8);
        if (one.codePoint >= 0x10000) {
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
        const Decoded one = DecodeOne(utf8);
        units += UnitsOf(one.codePoint);
        utf8.remove_prefix(one.bytes);
    }
    return units;
}

std::string_view FirstUnits(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t bytes = 0;
    while (bytes < utf8.size()) {
        const Decoded one = DecodeOne(utf8.substr(bytes));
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
    while (excess > maxUnits) {
        const Decoded one = DecodeOne(utf8.substr(start));
        excess -= UnitsOf(one.codePoint);
        start += one.bytes;
    }
    return utf8.substr(start);
}

}  // namespace Utf16
