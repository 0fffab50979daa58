/*
 * Follows the start-up time from the mark to the log: MarkInteractive names a screen, the next
 * shown frame fixes the elapsed milliseconds, and later marks leave that figure alone.
 */
#include "engine/app/startup_timer.h"

#include <gtest/gtest.h>

#include "../render/render_test_fixture.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using StartupTimerTest = RenderTest;

TEST_F(StartupTimerTest, TheFirstMarkedFrameIsLoggedOnceWhenShown) {
    // The capture has to exist before the first step, as the count at the end covers the Info
    // lines of the whole test.
    testing::LogCapture log;
    StepFrame();
    EXPECT_FALSE(StartupTimer::interactiveMilliseconds());

    StartupTimer::MarkInteractive("Menu");
    EXPECT_FALSE(StartupTimer::interactiveMilliseconds()) << "not before the frame is shown";
    StepFrame();
    ASSERT_TRUE(StartupTimer::interactiveMilliseconds());
    const double first = *StartupTimer::interactiveMilliseconds();
    EXPECT_GT(first, 0.0);
    EXPECT_LE(first, StartupTimer::MillisecondsSinceStart());

    // Later screens are not start-up any more.
    StartupTimer::MarkInteractive("Map");
    StepFrame();
    // Exact equality is meant: the stored number must be the same one, not a new measurement that
    // happens to be close.
    EXPECT_EQ(*StartupTimer::interactiveMilliseconds(), first);
    const auto lines = log.Messages(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("Start-up: Menu interactive at frame 1"), std::string::npos) << lines.front();
}

}  // namespace
}  // namespace engine
