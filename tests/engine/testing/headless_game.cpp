/*
 * Drives an Application on the null backend with a manual clock and a fixed seed, so that time and
 * random draws repeat from run to run. All stepping goes through Step, which keeps the clock and
 * the frames together.
 */
#include "engine/testing/headless_game.h"

#include <chrono>
#include <cmath>

#include "engine/backend/null/null_backend.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"

namespace engine::testing {

HeadlessGame::FreshRun::FreshRun() {
    ResetRunState();
}

HeadlessGame::HeadlessGame(float framesPerSecond, int screenWidth, int screenHeight)
    : frameSeconds_(1.0f / framesPerSecond),
      application_(std::make_unique<NullBackend>(screenWidth, screenHeight, static_cast<int>(framesPerSecond))) {
    clock_.SetUnixSeconds(kStartUnixSeconds);
    Clock::Install(&clock_);
    Random::InitState(kRandomSeed);
}

HeadlessGame::~HeadlessGame() {
    ResetRunState();
}

void HeadlessGame::Step(int frames) {
    const auto frameDuration = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(frameSeconds_));
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its own new time.
        clock_.Advance(frameDuration);
        application_.StepFrame(frameSeconds_);
    }
}

void HeadlessGame::StepSeconds(double seconds) {
    // Rounds up: 0.02 s at 60 Hz is about 1.2 frames, so 2 run. The small margin stops rounding
    // noise just above a whole number from adding a frame.
    Step(static_cast<int>(std::ceil(seconds / static_cast<double>(frameSeconds_) - 1e-9)));
}

bool HeadlessGame::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Looks once more, so the last frame's effect counts.
    return condition();
}

}  // namespace engine::testing
