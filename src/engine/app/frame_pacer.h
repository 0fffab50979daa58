#pragma once

#include <chrono>
#include <optional>

namespace engine {

// When a window's next frame is due. Deadlines follow one another at the
// frame interval, so frames come evenly at the target rate however long each
// took (waking late is not carried into the next frame); after a stall of
// more than a frame the count starts again from then instead of rushing to
// catch up. The frame loop sleeps until the deadline: it never spins.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // The deadline of the frame after the one that began at or before now.
    Clock::time_point Next(Clock::time_point now, Clock::duration interval);
    // Forgets the deadlines (after a pause).
    void Restart() { due_.reset(); }

  private:
    std::optional<Clock::time_point> due_;
};

}  // namespace engine
