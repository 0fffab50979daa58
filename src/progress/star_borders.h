#pragma once

#include <array>
#include <cstddef>

// Entry i is the total number of stars that completes worlds 1 to i + 1.
// Mostly 31 stars per world of 11 levels, with an uneven stretch at worlds 13
// to 15 where the level designs changed.
inline constexpr std::size_t kStarBorderCount = 158;

constexpr std::array<int, kStarBorderCount> MakeStarBorders() {
    std::array<int, kStarBorderCount> borders{};
    borders[0] = 23;
    for (std::size_t i = 1; i <= 11; ++i) borders[i] = 50 + 31 * static_cast<int>(i - 1);
    borders[12] = 373;
    borders[13] = 416;
    for (std::size_t i = 14; i < kStarBorderCount; ++i) borders[i] = 450 + 31 * static_cast<int>(i - 14);
    return borders;
}

inline constexpr std::array<int, kStarBorderCount> kStarBorders = MakeStarBorders();
