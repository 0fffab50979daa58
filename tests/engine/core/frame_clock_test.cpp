/*
 * Checks that a FrameClock given a fixed start time advances with the game's stepped frames, not
 * with the wall clock, and that its zone offset agrees with SystemClock's.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/testing/headless_game.h"

namespace engine {
namespace {

using namespace std::chrono;

class FrameClockTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
    const Clock::TimePoint start{seconds{1772357400}};
    FrameClock clock{start};
};

TEST_F(FrameClockTest, StandsAtTheStartTimeUntilTheFirstFrame) {
    EXPECT_EQ(clock.UtcNow(), start);
}

TEST_F(FrameClockTest, MovesOneFrameTimePerFrameWhateverTheWallClockDoes) {
    // Stepped frames take next to no wall time, yet 30 of them are half a second.
    game.Step(30);
    EXPECT_NEAR(duration<double>(clock.UtcNow() - start).count(), 0.5, 1e-6);
    game.Step(30);
    EXPECT_NEAR(duration<double>(clock.UtcNow() - start).count(), 1.0, 1e-6);
    // Rounding the double seconds to the system clock's tick allows an exact comparison here,
    // where the checks above need a tolerance.
    EXPECT_EQ(clock.UtcNow() - start, round<system_clock::duration>(duration<double>(Time::realtimeSinceStartupAsDouble())));
}

TEST_F(FrameClockTest, TheLocalZoneIsTheMachines) {
    EXPECT_EQ(clock.LocalOffsetAt(start), SystemClock().LocalOffsetAt(start));
}

}  // namespace
}  // namespace engine
