#pragma once

#include <memory>
#include <optional>

#include "engine/app/frame_pacer.h"
#include "engine/app/input_script.h"
#include "engine/backend/backend.h"
#include "engine/render/render_system.h"

namespace engine {

// Owns the backend and runs the frame loop. Each frame: the machine's events
// (pause, resume, quit, resize, pointer, typing) and the replayed ones go in, Input
// takes them, the frame runner runs one frame, and the sorted draw list goes
// to the backend. A backend in real time is paced to the target frame rate
// (FramePacer) with measured frame times; any other steps as fast as it can
// by 1 / target frame rate.
class Application {
  public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application running, or null.
    static Application* Current();

    // Runs until Quit or, when given, until that many frames ran; then tells
    // every component the application quits.
    void Run(std::optional<long long> frames = std::nullopt);
    // One frame with the given step (tests; Run measures or fixes it).
    void StepFrame(float deltaSeconds);
    // Ends Run after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SetInputScript(InputScript script) { inputScript_ = std::move(script); }
    // Frames this application has run; the next frame's number for replays.
    long long framesRun() const { return framesRun_; }
    Backend& backend() { return *backend_; }
    // Off: frames still run every phase but build and present no picture
    // (headless runs that never look at one, such as the level bot).
    void SetDrawing(bool drawing);

    // Keeps the game's screen no wider than width / height = aspect: a wider
    // window shows it centred between black bars. 0 (the default) lets the
    // screen fill any window.
    void KeepAspectAtMost(float aspect);
    // Where the game's screen sits in the window, in window pixels (origin bottom left).
    const PixelRect& screenArea() const { return screenArea_; }

    // The rate of fixed steps: Time::targetFrameRate when set, else 60.
    static int FixedStepRate();

  private:
    void RunFrame(float deltaSeconds);
    void HandleEvents();
    void Pause(bool paused);
    void WaitWhilePaused();
    // The screen for a window of this size: the size the game sees, and where frames go.
    void FitScreen(int windowWidth, int windowHeight);

    std::unique_ptr<Backend> backend_;
    RenderSystem renderSystem_;
    std::optional<InputScript> inputScript_;
    FramePacer pacer_;
    long long framesRun_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool drawing_ = true;
    float widestAspect_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    PixelRect screenArea_;
};

}  // namespace engine
