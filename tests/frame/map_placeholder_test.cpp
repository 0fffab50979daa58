/*
 * Runs the whole game with a save that lies past the end of the level catalogue, and follows the
 * player between map and level. SetUp writes the save, launches, waits for the menu and moves on
 * to the map, so each test begins on a settled map. From there one test clicks the level button
 * and the other forces a level that cannot be set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"

namespace {

constexpr int kFramesToSettle = 600;

// A player who has won more levels than this build's catalogue holds (a
// progress file from a longer catalogue, or every level won).
class MapPlaceholderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        progress_records::ProgressData played;
        for (int level = 1; level <= kWonLevels; ++level)
            played.levels.emplace_back("Level" + std::to_string(level), 3, 100);
        played.highestLevelStarted = kWonLevels;
        // The save has to be in place before the launch, so that the game starts with it.
        game.dataFolder().WriteRaw("data.json", engine::ToJsonText(played));
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToSettle));
        game.Step();
        ASSERT_TRUE(GoTo("Map"));
    }

    bool GoTo(const char* scene) {
        GameManager::instance->GoToScene(scene);
        return SettleIn(scene);
    }

    // The scene is active and no transition runs.
    bool SettleIn(const char* scene) {
        return game.StepUntil(
            [scene] {
                // The name alone is not enough: the scene may already be active while its
                // transition still runs.
                return engine::SceneManager::ActiveSceneName() == scene &&
                       !GameManager::instance->sceneTransitionInProgress;
            },
            kFramesToSettle);
    }

    // Looked up anew at each call, so no pointer to the button is kept across a scene change.
    static engine::GameObject* LevelButton() { return engine::GameObject::Find("LevelButton"); }

    static constexpr int kWonLevels = 2000;
    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

TEST_F(MapPlaceholderTest, NeverOffersALevelPastTheCatalogue) {
    const int last = PlayManager::instance->GetLastCatalogueLevel();
    ASSERT_GT(last, 1000);
    // Guards the setup: the case only exists while the player has won more levels than the
    // catalogue holds.
    ASSERT_LT(last, kWonLevels);
    ASSERT_NE(LevelButton(), nullptr);
    EXPECT_EQ(LevelButton()->GetComponentInChildren<engine::Text>()->text(), "Level " + std::to_string(last));

    LevelButton()->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(game.StepUntilScene("Play", kFramesToSettle));
    // A few more frames give a failure to set up the level time to reach the log.
    game.Step(5);
    EXPECT_EQ(ProgressManager::Instance()->GetActiveLevel(), last);
    EXPECT_FALSE(log.Contains("PlayManager could not find the level to play"));
}

TEST_F(MapPlaceholderTest, ALevelThatCannotBeSetUpReturnsToAWorkingMap) {
    // Goes around the button, which would offer the last catalogue level instead.
    ProgressManager::Instance()->SetActiveLevel(kWonLevels);
    GameManager::instance->GoToScene("Play");
    ASSERT_TRUE(game.StepUntilScene("Play", kFramesToSettle));
    ASSERT_TRUE(SettleIn("Map")) << "the play scene stayed without a level";
    EXPECT_TRUE(log.Contains("PlayManager could not find the level to play"));
    ASSERT_NE(LevelButton(), nullptr);

    // And the map still plays.
    LevelButton()->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(game.StepUntilScene("Play", kFramesToSettle));
}

}  // namespace
