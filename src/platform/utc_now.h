#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/clock.h"

namespace platform {

// The wall clock as the services see it: UTC, without the game's debug offset.
inline std::int64_t UnixMillisNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(engine::Clock::Current().UtcNow().time_since_epoch()).count();
}

inline std::int64_t UnixSecondsNow() {
    using namespace std::chrono;
    return floor<seconds>(engine::Clock::Current().UtcNow()).time_since_epoch().count();
}

}  // namespace platform
