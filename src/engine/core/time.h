#pragma once

#include <cstdint>

namespace engine {

// Frame time, as set by the frame runner. Time is injected by whoever drives
// the frames (the application measures it, tests pass a fixed step), so every
// value here is deterministic under a fixed step.
class Time {
  public:
    // Scaled seconds of this frame (unscaledDeltaTime * timeScale).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Sum of the scaled / unscaled frame times so far.
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    // Seconds since start-up, also counting time that passed between frames
    // (the application paused); FrameRunner::AdvanceRealtime adds such time.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // 0 before the first frame, 1 during the first frame.
    static int64_t frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);  // negative is taken as 0
    // Frames per second the application paces itself to; -1 is the platform default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    static void Reset();

  private:
    friend class FrameRunner;
    static void BeginFrame(float unscaledDeltaSeconds);
    static void AdvanceRealtime(double seconds);
};

}  // namespace engine
