/*
 * Supplies the current time through one replaceable global pointer, falling back to a system clock
 * built on first use. The range helpers reject or clamp a count of seconds before it becomes a
 * time point. FrameClock adds the run's elapsed real time to a fixed start and borrows the
 * machine's time zone.
 */
#include "engine/core/clock.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Not owned, so an installed clock must stay alive until another one or nullptr replaces it.
const Clock* installedClock = nullptr;

const SystemClock& TheSystemClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace

std::string ClockRange::Description() {
    const auto format = [](std::int64_t seconds) {
        return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::sys_seconds{std::chrono::seconds{seconds}});
    };
    return format(kEarliestUnixSeconds) + " to " + format(kLatestUnixSeconds);
}

std::optional<Clock::TimePoint> ClockRange::FromUnixSeconds(std::int64_t seconds) {
    // Tested before the conversion, because turning a larger count of seconds into the clock's
    // finer ticks could overflow. Both limits are themselves accepted.
    if (seconds < kEarliestUnixSeconds || seconds > kLatestUnixSeconds) return std::nullopt;
    return Clock::TimePoint{std::chrono::seconds{seconds}};
}

std::int64_t ClockRange::ClampUnixSeconds(std::int64_t seconds, std::string_view what) {
    const std::int64_t clamped = std::clamp(seconds, kEarliestUnixSeconds, kLatestUnixSeconds);
    if (clamped != seconds) {
        Log::Warning(fmt::format("{}: {} s since 1970 is outside {}; using {}", what, seconds, Description(), clamped));
    }
    return clamped;
}

const Clock& Clock::Current() { return installedClock ? *installedClock : TheSystemClock(); }

void Clock::Install(const Clock* clock) { installedClock = clock; }

Clock::TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::LocalOffsetAt(TimePoint instant) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC, including any daylight saving in force at that
    // instant, so UTC+2 gives 7200.
    return std::chrono::seconds{local.tm_gmtoff};
}

Clock::TimePoint FrameClock::UtcNow() const {
    const std::chrono::duration<double> elapsed{Time::realtimeSinceStartupAsDouble()};
    return start_ + std::chrono::round<std::chrono::system_clock::duration>(elapsed);
}

std::chrono::seconds FrameClock::LocalOffsetAt(TimePoint instant) const { return zone_.LocalOffsetAt(instant); }

}  // namespace engine
