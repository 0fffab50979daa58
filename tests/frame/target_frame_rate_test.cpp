/*
 * Checks the frame rate target that the root object derives from the display's refresh rate, both
 * when it is created and when the display changes later. Vertical sync is turned on before each
 * check, so reading 0 afterwards proves that the game switched it off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "frame/game_manager.h"
#include "frame/game_templates.h"

namespace {

class TargetFrameRateTest : public ::testing::Test {
  protected:
    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

TEST_F(TargetFrameRateTest, RootObjectSetsTheRateTheDisplayCalls) {
    struct Case {
        int refreshRate;
        int target;
    };
    // Rates of 60, 75 and 90 are kept, while 120 and 144 are halved. Half of 165 is 82.5, cut to
    // 82; 240 comes down to 60, and a reported 0 also gives 60.
    const std::vector<Case> cases = {
        {60, 60}, {120, 60}, {90, 90}, {144, 72}, {165, 82}, {75, 75}, {0, 60}, {240, 60},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.refreshRate);
        engine::Display::SetRefreshRate(each.refreshRate);
        engine::Time::SetVSyncCount(1);
        // Clears what the previous case left behind before another root object is created.
        GameManager::ResetRunState();
        engine::Templates::Instantiate(GameTemplateNames::kGameManager);
        EXPECT_EQ(engine::Time::targetFrameRate(), each.target);
        EXPECT_EQ(engine::Time::vSyncCount(), 0);
        EXPECT_TRUE(log.Contains("Helper.GetDeviceTargetFrameRate(): " + std::to_string(each.target)));
        EXPECT_TRUE(log.Contains("Display refresh rate: " + std::to_string(each.refreshRate)));
    }
}

TEST_F(TargetFrameRateTest, ChangedDisplayRateTakesEffectOnTheNextFrame) {
    engine::Display::SetRefreshRate(60);
    engine::Templates::Instantiate(GameTemplateNames::kGameManager);
    game.Step(2);
    ASSERT_EQ(engine::Time::targetFrameRate(), 60);

    engine::Display::SetRefreshRate(144);
    engine::Time::SetVSyncCount(1);
    // A single frame is enough for the running root object to notice the change, with no new
    // instantiation.
    game.Step();
    EXPECT_EQ(engine::Time::targetFrameRate(), 72);
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
}

}  // namespace
