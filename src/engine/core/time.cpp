/*
 * Keeps one process-wide clock record that BeginFrame advances and the getters read, with scaled,
 * unscaled and real time summed separately.
 */
#include "engine/core/time.h"

namespace engine {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // A small frame step added to a large float total would lose precision, so the sums are
    // doubles and the float getters narrow only on return.
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

TimeState state;

}  // namespace

float Time::deltaTime() {
    return state.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(state.time);
}
float Time::unscaledTime() {
    return static_cast<float>(state.unscaledTime);
}
double Time::timeAsDouble() {
    return state.time;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(state.realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return state.realtime;
}
int64_t Time::frameCount() {
    return state.frameCount;
}

float Time::timeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    // The comparison is false for NaN too, which therefore becomes 0.
    state.timeScale = scale > 0 ? scale : 0;
}
int Time::targetFrameRate() {
    return state.targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}
int Time::vSyncCount() {
    return state.vSyncCount;
}
void Time::SetVSyncCount(int count) {
    state.vSyncCount = count;
}

void Time::Reset() {
    state = TimeState{};
}

void Time::BeginFrame(float unscaledDeltaSeconds) {
    // Also catches NaN: a broken measurement must not run time backwards.
    const float dt = unscaledDeltaSeconds > 0 ? unscaledDeltaSeconds : 0;
    ++state.frameCount;
    state.unscaledDeltaTime = dt;
    // A step of 0.02 at scale 0.5 adds 0.01 to time but 0.02 to unscaled and real time.
    state.deltaTime = dt * state.timeScale;
    state.time += state.deltaTime;
    state.unscaledTime += dt;
    state.realtime += dt;
}

void Time::AdvanceRealtime(double seconds) {
    // Moves the real clock alone; zero, negative and NaN amounts are ignored.
    if (seconds > 0) state.realtime += seconds;
}

}  // namespace engine
