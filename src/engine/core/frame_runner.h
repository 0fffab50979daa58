#pragma once

namespace engine {

// Runs logical frames. The caller owns the clock: the application passes the
// measured frame time, tests and headless runs a fixed step. One Step is:
//   1. Time advances (frameCount, deltaTime, realtimeSinceStartup);
//   2. pending scene loads are applied (unload, build, Awake, sceneLoaded);
//   3. pending Starts run;
//   4. systems, phase BeforeUpdate (UI input);
//   5. Update of every enabled component on an active object;
//   6. systems, phase AfterUpdate (tweens, audio);
//   7. routines whose wait is over resume;
//   8. LateUpdate;
//   9. Destroys requested so far are carried out (OnDisable, OnDestroy);
//  10. systems, phase Render;
//  11. routines waiting for the end of the frame resume.
class FrameRunner {
  public:
    // Runs one frame. A call from inside a frame is refused and logged.
    static void Step(float unscaledDeltaSeconds);
    static bool inFrame();

    // Broadcasts OnApplicationPause to every live component, then to systems.
    static void SetApplicationPaused(bool paused);
    static bool applicationPaused();
    // Broadcasts OnApplicationQuit to every live component, then to systems.
    static void Quit();
    // Real time that passed without frames (while paused).
    static void AdvanceRealtime(double seconds);

    static void Reset();
};

}  // namespace engine
