#pragma once

#include <cstdint>

// The button colours a popup record can name.
enum class UIColorSpecName : std::int32_t {
    Default = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Pink = 4,
    Magenta = 5,
};
