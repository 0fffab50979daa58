#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_id.h"

namespace engine::detail {

// The state shared by every kind of tween and by sequences: options, play position, loops and the
// end of life. Owned by the manager (or by the sequence it was put into); handles hold it weakly.
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    // Options.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // below 0: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float easeParameter = DefaultEaseParameter(kDefaultEase);
    float easePeriod = 0.0f;
    bool unscaled = false;
    bool snapping = false;
    bool relative = false;
    TweenId id;
    const void* target = nullptr;
    // When set, the tween stops (without completing) once this object is destroyed.
    Handle<Object> link;
    bool linked = false;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    // Life.
    bool killed = false;
    bool nested = false;  // inside a sequence, which drives and owns it

    bool Infinite() const { return loops < 0; }
    // Play time without the delay; infinite for endless loops.
    double FullDuration() const;
    // Delay plus play time, as a sequence lays it out (endless loops count once there).
    double LengthInSequence() const;
    bool HasStarted() const { return started_; }
    double Position() const { return position_; }

    // One frame of the manager: delay, then play; finishes the tween at its end.
    void Advance(double deltaSeconds);
    // Jumps to a play position (delay skipped); finishing when a finite tween reaches its end.
    void Goto(double position);
    // Jumps to the end and finishes, running the completion callback.
    void Complete();
    // Stops the tween, completing it first when asked. Asked again from a callback of the same
    // completion, it lets that completion finish.
    void Kill(bool complete);
    // Puts the tween at a play position without finishing it; sequences drive their children so.
    void SetPosition(double position);
    // Turns a "to" tween into a "from" tween: what was the end becomes the start, shown at once.
    virtual void ChangeToFrom() {}

    bool TargetAlive() const { return !linked || link.Get() != nullptr; }

  protected:
    // Called once, at the first position set: capture start values.
    virtual void Startup() {}
    // Shows the tween at a time of the current pass (0..duration, already reversed on a yoyo pass).
    virtual void Apply(double passTime) = 0;
    // A new pass begins (sequences put their children back in place).
    virtual void OnPassChange(int /*oldLoop*/, bool /*oldForward*/, bool /*newForward*/) {}

    float Eased(double passTime) const;

  private:
    void Finish();

    double delayElapsed_ = 0.0;
    double position_ = 0.0;
    int loop_ = -1;
    bool started_ = false;
    bool completing_ = false;
};

}  // namespace engine::detail
