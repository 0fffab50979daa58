#pragma once

#include <cstdint>
#include <functional>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/testing/temp_data_folder.h"

namespace engine::testing {

// A fresh in-process run of the engine for one test, driven frame by frame.
// Construction returns every engine static to its start-of-run value, installs
// a manual wall clock (2024-01-01 00:00:00 UTC, offset 0, advanced with each
// frame), seeds the shared random generator and points storage at an empty
// data folder; destruction resets everything again. Use it as a fixture member:
//
//   class MyTest : public ::testing::Test {   // note ::testing inside namespace engine
//   protected:
//       engine::testing::HeadlessGame game;
//   };
//
// Register scenes and templates, LoadScene, then Step(). Frames run through an
// Application on the null backend, so pointer events queued with Input::Queue
// reach Input and the draw list is built and sorted as in a real run.
class HeadlessGame {
  public:
    static constexpr float kDefaultFrameRate = 60;
    static constexpr uint32_t kRandomSeed = 20240101u;
    static constexpr long long kStartUnixSeconds = 1704067200;
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    explicit HeadlessGame(float framesPerSecond = kDefaultFrameRate, int screenWidth = kScreenWidth,
                          int screenHeight = kScreenHeight);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs whole frames at the fixed rate.
    void Step(int frames = 1);
    // Enough frames for at least this much time.
    void StepSeconds(double seconds);
    // Steps until the condition holds (checked before each frame); false if
    // it still does not after maxFrames frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    float frameSeconds() const { return frameSeconds_; }
    ManualClock& clock() { return clock_; }
    // Storage's data folder for this run: empty at start, removed afterwards.
    TempDataFolder& dataFolder() { return dataFolder_; }
    Application& application() { return application_; }

  private:
    // Resets on construction; declared first so that the members below are
    // set up after the reset. The destructor resets before they are torn down,
    // so objects freed then still see this run's clock and data folder.
    struct FreshRun {
        FreshRun();
    };

    FreshRun freshRun_;
    float frameSeconds_;
    ManualClock clock_;
    TempDataFolder dataFolder_;
    Application application_;
};

}  // namespace engine::testing
