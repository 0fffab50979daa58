/*
 * Turns elapsed time into a play position, then into a pass and a time within it for the subclass
 * to show. Advance, Goto and Complete turn away killed or nested tweens and stop on a destroyed
 * link before they call SetPosition, which checks neither because sequences drive their children
 * through it. Reaching the end leads to Finish, and the killed flag keeps the completion from
 * running twice.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {
namespace {

// Fixed-step frames add up to a hair under a round duration (60 x 1/60 in float); treat such a
// rounding gap as having arrived, so the end does not slip to the next frame.
constexpr double kArrivalTolerance = 1e-6;

}  // namespace

double TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

double TweenCore::LengthInSequence() const {
    return delay + static_cast<double>(duration) * (Infinite() ? 1 : std::max(loops, 1));
}

float TweenCore::Eased(double passTime) const {
    if (duration <= 0.0f) return 1.0f;
    return EaseValue(ease, static_cast<float>(passTime / duration), easeParameter, easePeriod);
}

void TweenCore::SetPosition(double position) {
    if (!started_) {
        started_ = true;
        Startup();
    }
    // With duration 2 and three loops, position 5 is pass 2 at time 1, while position 6 stays on
    // pass 2 at time 2 instead of opening pass 3 at time 0. On a yoyo, position 2.5 is pass 1 at
    // 0.5, shown as 1.5.
    int loop = 0;
    double inLoop = 0.0;
    if (duration <= 0.0f) {
        loop = Infinite() ? 0 : std::max(loops, 1) - 1;
    } else if (!Infinite() && position >= FullDuration()) {
        loop = std::max(loops, 1) - 1;
        inLoop = duration;
    } else {
        loop = static_cast<int>(std::floor(position / duration));
        inLoop = position - static_cast<double>(loop) * duration;
    }
    const auto forwardOn = [this](int l) { return loopType == LoopType::Restart || l % 2 == 0; };
    const bool forward = forwardOn(loop);
    if (loop != loop_) {
        OnPassChange(loop_, loop_ >= 0 && forwardOn(loop_), forward);
        loop_ = loop;
    }
    position_ = position;
    Apply(forward ? inLoop : duration - inLoop);
    if (onUpdate && !killed) onUpdate(static_cast<float>(std::min(position_, FullDuration())));
}

void TweenCore::Advance(double deltaSeconds) {
    if (killed || nested) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    if (delayElapsed_ < delay) {
        delayElapsed_ += deltaSeconds;
        if (delayElapsed_ < delay) return;
        // What the frame has beyond the delay goes into play: 0.75 waited of 1 and a frame of 0.5
        // play 0.25.
        deltaSeconds = delayElapsed_ - delay;
    }
    const double next = position_ + deltaSeconds;
    if (!Infinite() && next >= FullDuration() - kArrivalTolerance) {
        SetPosition(FullDuration());
        if (!killed) Finish();
        return;
    }
    SetPosition(next);
}

void TweenCore::Goto(double position) {
    if (killed || nested) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    delayElapsed_ = delay;
    position = std::max(position, 0.0);
    if (!Infinite() && position >= FullDuration() - kArrivalTolerance) {
        SetPosition(FullDuration());
        if (!killed) Finish();
        return;
    }
    SetPosition(position);
}

void TweenCore::Complete() {
    if (killed || nested || completing_) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    if (Infinite()) {
        // An endless tween completes at the end of the cycle it is in.
        const int passed = duration > 0.0f ? static_cast<int>(std::floor(position_ / duration)) : 0;
        // At position 5 with duration 2, two cycles have passed, so loops becomes 3 and the end is
        // 6.
        loops = passed + 1;
    }
    completing_ = true;
    SetPosition(FullDuration());
    completing_ = false;
    if (!killed) Finish();
}

void TweenCore::Kill(bool complete) {
    if (complete) {
        Complete();
        // An outer Complete is still inside SetPosition; setting killed here would make it skip
        // Finish and the completion callback.
        if (completing_) return;
    }
    killed = true;
}

void TweenCore::Finish() {
    killed = true;
    if (onComplete) {
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

}  // namespace engine::detail
