/*
 * Measures the time from static initialisation to the first frame shown after a screen was marked
 * as interactive. MarkInteractive stores the name, and the next FrameShown logs the time and keeps
 * it for interactiveMilliseconds.
 */
#include "engine/app/startup_timer.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Set during static initialisation, before main runs.
const SteadyClock::time_point processStart = SteadyClock::now();

struct State {
    std::optional<std::string> marked;
    bool logged = false;
    std::optional<double> interactive;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

double StartupTimer::MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - processStart).count();
}

void StartupTimer::MarkInteractive(const std::string& screen) {
    State& state = TheState();
    // Later marks are ignored, both while one waits for its frame and after the time was logged.
    if (!state.marked && !state.logged) state.marked = screen;
}

void StartupTimer::FrameShown(long long frame) {
    State& state = TheState();
    if (!state.marked || state.logged) return;
    state.logged = true;
    state.interactive = MillisecondsSinceStart();
    Log::Info(fmt::format("Start-up: {} interactive at frame {}, {:.0f} ms after start", *state.marked, frame,
                          *state.interactive));
    // The name has done its work; logged stays set, so later frames return early.
    state.marked.reset();
}

std::optional<double> StartupTimer::interactiveMilliseconds() {
    return TheState().interactive;
}

void StartupTimer::Reset() {
    // processStart is untouched, so a new measurement still counts from the start of the process.
    TheState() = State();
}

}  // namespace engine
