#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/time.h"

namespace engine {
namespace {

const Clock* installedClock = nullptr;

const SystemClock& TheSystemClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace

const Clock& Clock::Current() { return installedClock ? *installedClock : TheSystemClock(); }

void Clock::Install(const Clock* clock) { installedClock = clock; }

Clock::TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::LocalOffsetAt(TimePoint instant) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

Clock::TimePoint FrameClock::UtcNow() const {
    const std::chrono::duration<double> elapsed{Time::realtimeSinceStartupAsDouble()};
    return start_ + std::chrono::round<std::chrono::system_clock::duration>(elapsed);
}

std::chrono::seconds FrameClock::LocalOffsetAt(TimePoint instant) const { return zone_.LocalOffsetAt(instant); }

}  // namespace engine
