#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Time stamps are stored in 32 bits, but a stamp plus a duration (or the
// difference of two stamps) can leave that range: compute in 64 bits and
// saturate, so a period never wraps around into the past.
inline int SaturatedTimestamp(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
