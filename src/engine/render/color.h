#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // The colour of a sprite that could not be loaded: loud on purpose.
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", the '#' optional, either case.
    // None for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    // Per channel, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

}  // namespace engine
