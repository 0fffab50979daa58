/*
 * Turns hex text into float channels and blends colours. FromHex settles the form by length first,
 * then reads channel by channel through HexDigit and gives up at the first bad character.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    // Only one '#' is dropped: "##fff" passes the length check as four digits, then fails on the
    // second '#'.
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const bool shortForm = text.size() == 3 || text.size() == 4;
    const bool longForm = text.size() == 6 || text.size() == 8;
    if (!shortForm && !longForm) return std::nullopt;

    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels = {1, 1, 1, 1};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const std::optional<int> digit = HexDigit(text[i * width + j]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // A short digit stands for itself repeated: "f" is "ff".
        if (shortForm) value *= 17;
        // Long "80" gives 128 / 255, about 0.50; short "8" gives 136 / 255, about 0.53.
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
