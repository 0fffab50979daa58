// One shipped level set up and played headless through the game's own code:
// the play scene is loaded as a level start loads it, shots go in as pointer
// presses on the window, and every frame runs through the application's own
// frame. Everything lives in process-wide engine and game statics, so a
// process holds one session at a time (see forked_copy.h for the copies).
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"

class PlayManager;
class GameManager;
namespace engine {
class Application;
}

enum class LevelState { Playing, AtRest, Won, Lost };

class LevelSession {
  public:
    // Builds the run (clock, seeded random, a data folder of its own) and
    // opens `level` of the catalogue in the assets folder.
    LevelSession(int level, int framesPerSecond, const std::filesystem::path& assetsFolder,
                 const std::filesystem::path& dataFolder);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // False when the level could not be set up.
    bool opened() const;
    LevelState state() const;
    // Steps frames until the board is at rest or the level has ended; false
    // when neither happened within the time.
    bool StepUntilSettled(double maxSeconds);
    // Presses and releases the pointer on the ray from the shooter at this
    // angle (radians, 0 is to the right); false if the game fired nothing.
    bool Fire(float angle);

    int level() const { return level_; }
    PlayManager& play() { return *play_; }
    const PlayManager& play() const { return *play_; }
    int framesRun() const { return frames_; }
    int framesPerSecond() const { return framesPerSecond_; }

  private:
    void Step();

    int level_;
    int framesPerSecond_;
    int frames_ = 0;
    engine::ManualClock clock_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<GameManager> root_;
    PlayManager* play_ = nullptr;
};
