#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/frame_runner.h"
#include "engine/core/time.h"
#include "setup_test_fixture.h"

namespace {

using level_testing::LevelSetupTest;

// The play controller lives on the persistent object, so it hears the
// application go to the background and come back in every scene.
class AppLifecycleTest : public LevelSetupTest {
  protected:
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }
    double lastSessionLength() const {
        const auto& event = analytics.events.back();
        EXPECT_EQ(event.name, "AppClose");
        EXPECT_EQ(event.parameters.front().name, "sessionLengthInSeconds");
        return std::get<double>(event.parameters.front().value);
    }
};

TEST_F(AppLifecycleTest, PauseSendsTheSessionLengthAndResumeStartsTheNextSession) {
    analytics.events.clear();
    game.StepSeconds(2);
    const double firstPause = engine::Time::realtimeSinceStartupAsDouble();
    engine::FrameRunner::SetApplicationPaused(true);
    ASSERT_EQ(eventNames(), std::vector<std::string>{"AppClose"});
    // The first session is counted from launch.
    EXPECT_DOUBLE_EQ(lastSessionLength(), firstPause);
    // Ten common parameters follow the session length.
    EXPECT_EQ(analytics.events.back().parameters.size(), 11u);

    // Time in the background is not part of the next session.
    engine::FrameRunner::AdvanceRealtime(600);
    engine::FrameRunner::SetApplicationPaused(false);
    ASSERT_EQ(eventNames(), (std::vector<std::string>{"AppClose", "AppOpen"}));
    EXPECT_EQ(root.timeAtOpen, engine::Time::realtimeSinceStartupAsDouble());

    game.StepSeconds(3);
    engine::FrameRunner::SetApplicationPaused(true);
    EXPECT_NEAR(lastSessionLength(), 3, 0.05);
    // Below level 5 no notifications are scheduled.
    EXPECT_FALSE(log.Contains("Sending notifications on pause"));
}

}  // namespace
