/*
 * Drives the game from a backend: events are polled, input and the draw list are prepared, the
 * frame runner steps, and the picture is presented. Run adds timing, pausing and pacing around
 * RunFrame, while StepFrame runs the same frame with the caller's step. Window sizes pass through
 * FitScreen, which keeps the display size, the backend's frame area and the pointer origin in
 * agreement.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/app/input.h"
#include "engine/app/startup_timer.h"
#include "engine/core/frame_runner.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/display.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
// A frame after a long stall (a debugger, a dragged window) counts as this
// long at most, so nothing jumps across the screen.
constexpr float kLongestFrameSeconds = 1.0f / 3.0f;
constexpr auto kPausedPoll = std::chrono::milliseconds(50);

Application* current = nullptr;

float SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<float>(to - from).count();
}

}  // namespace

// The backend must not be null, because its sizes are read at once. A refresh rate of 0 or less
// becomes 60.
Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    if (current != nullptr) Log::Error("A second Application was created; the first one stays current");
    if (current == nullptr) current = this;
    FitScreen(backend_->ScreenWidth(), backend_->ScreenHeight());
    const int refreshRate = backend_->RefreshRate();
    Display::SetRefreshRate(refreshRate > 0 ? refreshRate : kDefaultFrameRate);
    EngineSystems::Register(&renderSystem_, SystemOrder::Render);
}

Application::~Application() {
    // An Application that never became current must not clear the pointer of the one that did.
    if (current == this) current = nullptr;
}

Application* Application::Current() {
    return current;
}

void Application::KeepAspectAtMost(float aspect) {
    widestAspect_ = aspect > 0 ? aspect : 0;
    FitScreen(windowWidth_, windowHeight_);
}

// A 1920 x 1080 window with a widest aspect of 0.5625 gives 1080 * 0.5625 = 607.5, rounded to 608,
// so the screen starts at x = (1920 - 608) / 2 = 656. The clamp keeps a narrower window at its
// full width.
void Application::FitScreen(int windowWidth, int windowHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    int width = windowWidth;
    if (widestAspect_ > 0) {
        const auto widest = static_cast<int>(std::lround(static_cast<double>(windowHeight) * widestAspect_));
        width = std::clamp(widest, 1, std::max(windowWidth, 1));
    }
    screenArea_ = {(windowWidth - width) / 2, 0, width, windowHeight};
    backend_->SetFrameArea(screenArea_);
    Display::SetSize(screenArea_.width, screenArea_.height);
}

int Application::FixedStepRate() {
    const int target = Time::targetFrameRate();
    return target > 0 ? target : kDefaultFrameRate;
}

void Application::Run(std::optional<long long> frames) {
    const bool realTime = backend_->RunsInRealTime();
    SteadyClock::time_point last = SteadyClock::now();
    float delta = 1.0f / static_cast<float>(FixedStepRate());
    // framesRun_ counts from construction, StepFrame included: Run(100) after 40 stepped frames
    // runs 60 more.
    while (!quitRequested_ && (!frames || framesRun_ < *frames)) {
        HandleEvents();
        if (paused_) {
            WaitWhilePaused();
            // Without this the whole pause would count as the next frame's length.
            last = SteadyClock::now();
            pacer_.Restart();
        }
        if (quitRequested_) break;

        const SteadyClock::time_point start = SteadyClock::now();
        // The first frame has no earlier one to measure from and keeps the fixed step. Later, a 2
        // s stall gives 1/3 s.
        if (realTime && framesRun_ > 0) delta = std::min(SecondsBetween(last, start), kLongestFrameSeconds);
        if (!realTime) delta = 1.0f / static_cast<float>(FixedStepRate());
        last = start;
        RunFrame(delta);

        if (realTime) {
            const auto interval = std::chrono::duration_cast<SteadyClock::duration>(
                std::chrono::duration<double>(1.0 / FixedStepRate()));
            // The deadline is counted from the frame's start, so its work is part of the interval:
            // at 60 frames a second, 5 ms of work leaves about 11.7 ms to sleep.
            std::this_thread::sleep_until(pacer_.Next(start, interval));
        }
    }
    FrameRunner::Quit();
}

void Application::StepFrame(float deltaSeconds) {
    HandleEvents();
    if (!quitRequested_ && !paused_) RunFrame(deltaSeconds);
}

void Application::RunFrame(float deltaSeconds) {
    // Scripted events must be queued before BeginFrame, or they would show up one frame late.
    if (inputScript_) inputScript_->Deliver(framesRun_);
    Input::BeginFrame(windowHeight_, static_cast<float>(screenArea_.x), static_cast<float>(screenArea_.y));
    DrawList& list = DrawList::Current();
    list.Clear();
    FrameRunner::Step(deltaSeconds);
    if (drawing_) {
        list.Sort();
        backend_->Present(list);
    }
    StartupTimer::FrameShown(framesRun_);
    ++framesRun_;
}

void Application::SetDrawing(bool drawing) {
    drawing_ = drawing;
    if (drawing) {
        EngineSystems::Register(&renderSystem_, SystemOrder::Render);
    } else {
        EngineSystems::Unregister(&renderSystem_);
    }
}

void Application::HandleEvents() {
    for (const SystemEvent& event : backend_->PollEvents()) {
        switch (event.kind) {
            case SystemEvent::Kind::Quit:
                quitRequested_ = true;
                break;
            case SystemEvent::Kind::Pause:
                Pause(true);
                break;
            case SystemEvent::Kind::Resume:
                Pause(false);
                break;
            case SystemEvent::Kind::Resized:
                FitScreen(event.width, event.height);
                break;
            case SystemEvent::Kind::Pointer:
                Input::Queue(event.pointer);
                break;
            case SystemEvent::Kind::TextInput:
                Input::Queue(event.textInput);
                break;
        }
    }
}

void Application::Pause(bool paused) {
    // A repeated pause or resume event stops here, so components are told only of real changes.
    if (paused == paused_) return;
    paused_ = paused;
    FrameRunner::SetApplicationPaused(paused);
}

void Application::WaitWhilePaused() {
    // A paused game runs no frames, as on a phone in the background, but its
    // real time keeps counting.
    SteadyClock::time_point last = SteadyClock::now();
    while (paused_ && !quitRequested_) {
        std::this_thread::sleep_for(kPausedPoll);
        // Resume and Quit arrive as events, so without polling here the wait would never end.
        HandleEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        FrameRunner::AdvanceRealtime(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace engine
