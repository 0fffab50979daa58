#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The wall clock. The game reads every "now" through Clock::Current(), so tests
// can set the date and the time zone.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // UTC now, with sub-second precision.
    virtual TimePoint UtcNow() const = 0;
    // Offset of the local time zone from UTC at the given instant.
    virtual std::chrono::seconds LocalOffsetAt(TimePoint instant) const = 0;

    // The clock in use; the system clock unless a test installed another.
    static const Clock& Current();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void Install(const Clock* clock);
};

// The instants the clock can hold: its nanoseconds since 1970 in 64 bits reach
// from 1677-09-21 to 2262-04-11, and the range stops a few months inside so
// that the durations the game adds cannot run over. A time read from outside
// (a file, a flag) is checked against it once, where it is read.
struct ClockRange {
    static constexpr std::int64_t kEarliestUnixSeconds =
        std::chrono::sys_days{std::chrono::year{1678} / 1 / 1}.time_since_epoch().count() * 86400;
    static constexpr std::int64_t kLatestUnixSeconds =
        std::chrono::sys_days{std::chrono::year{2262} / 1 / 1}.time_since_epoch().count() * 86400 - 1;
    // "1678-01-01T00:00:00Z to 2261-12-31T23:59:59Z", for messages.
    static std::string Description();

    ClockRange() = delete;

    // The instant, or none when it lies outside the range.
    static std::optional<Clock::TimePoint> FromUnixSeconds(std::int64_t seconds);
    // The seconds brought into the range, logged with what when they were outside.
    static std::int64_t ClampUnixSeconds(std::int64_t seconds, std::string_view what);
};

// The machine's clock and its time zone (honours TZ).
class SystemClock final : public Clock {
public:
    TimePoint UtcNow() const override;
    std::chrono::seconds LocalOffsetAt(TimePoint instant) const override;
};

// A clock that moves with the frames: UTC now is the start time plus the
// run's real time since start-up (Time), and the local zone is the machine's.
// A headless run steps that time by exactly one frame per frame, so every
// "now" it reads is the same on any machine, however loaded.
class FrameClock final : public Clock {
public:
    explicit FrameClock(TimePoint start) : start_(start) {}

    TimePoint UtcNow() const override;
    std::chrono::seconds LocalOffsetAt(TimePoint instant) const override;

    TimePoint start() const { return start_; }

private:
    TimePoint start_;
    SystemClock zone_;
};

// A clock that stands still until told otherwise; for tests and scripted runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint now = TimePoint{}, std::chrono::seconds offset = std::chrono::seconds{0})
        : now_(now), offset_(offset) {}

    TimePoint UtcNow() const override { return now_; }
    std::chrono::seconds LocalOffsetAt(TimePoint) const override { return offset_; }

    void SetUtcNow(TimePoint now) { now_ = now; }
    void SetUnixSeconds(long long seconds) { now_ = TimePoint{std::chrono::seconds{seconds}}; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void SetLocalOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    TimePoint now_;
    std::chrono::seconds offset_;
};

}  // namespace engine
