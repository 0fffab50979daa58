#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/clock.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/temp_data_folder.h"

namespace game_testing {

// A fresh in-process run of the whole game for one test: every engine and
// game static at its start-of-run value, the game's scenes, templates and
// clips registered, a manual clock, an empty data folder and an empty
// documents folder (where the older version kept its files). Use it as a
// fixture member; create a LogCapture after it.
class GameRun {
  public:
    explicit GameRun(float framesPerSecond = engine::testing::HeadlessGame::kDefaultFrameRate,
                     int screenWidth = engine::testing::HeadlessGame::kScreenWidth,
                     int screenHeight = engine::testing::HeadlessGame::kScreenHeight);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Loads the first scene, as a launch does; it appears on the next frame.
    void Launch();
    // Leaves a progress file of a player who has started level 3, so start-up
    // skips the consent flow.
    void WritePlayedProgress();
    // Steps until that scene is the active one; false if it is not within maxFrames.
    bool StepUntilScene(const char* sceneName, int maxFrames);

    void Step(int frames = 1) { game_.Step(frames); }
    void StepSeconds(double seconds) { game_.StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        return game_.StepUntil(condition, maxFrames);
    }

    engine::ManualClock& clock() { return game_.clock(); }
    engine::testing::TempDataFolder& dataFolder() { return game_.dataFolder(); }
    engine::Application& application() { return game_.application(); }
    const engine::testing::TempDataFolder& dataFolder() const { return const_cast<GameRun*>(this)->dataFolder(); }
    // The documents folder of this run (empty, inside the data folder's parent).
    const std::filesystem::path& documentsFolder() const { return documents_; }

  private:
    // Resets the game's statics before the engine run below is set up, and
    // again after it was torn down.
    struct FreshGame {
        FreshGame();
        ~FreshGame();
    };

    FreshGame fresh_;
    engine::testing::HeadlessGame game_;
    std::filesystem::path documents_;
};

}  // namespace game_testing
