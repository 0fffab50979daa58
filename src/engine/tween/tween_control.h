#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_id.h"

namespace engine {

namespace detail {
class TweenCore;
}

// What tweens and sequences share: options (each returns the handle, so calls chain) and control.
// A handle is weak: once its tween has finished or was killed, every call does nothing and the
// queries answer "not active". A tween placed in a sequence is driven by it and ignores control.
template <class Self>
class TweenControl {
  public:
    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Self& SetEase(Ease ease);
    // overshootOrAmplitude: the overshoot of Back eases, the amplitude of Elastic ones.
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    Self& SetDelay(float seconds);
    // loops below 0 repeat for ever; 0 and 1 play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Values are rounded to whole numbers as they are set.
    Self& SetSnapping(bool snapping = true);
    // The end value is taken as an offset from the start.
    Self& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the given value is shown at once.
    Self& From();
    // Advance on unscaled time (true) or on game time (false, the default).
    Self& SetUpdate(bool unscaledTime);
    Self& SetId(TweenId id);
    // The object the tween acts on, for the manager's by-target kills and completes.
    Self& SetTarget(const void* target);
    // Binds the tween to an object's life: once the object is destroyed the tween stops without
    // completing, and never touches it again.
    Self& SetLink(Handle<Object> owner);
    // Called after each step with the play time so far (seconds, delay excluded).
    Self& OnUpdate(std::function<void(float elapsed)> callback);
    Self& OnComplete(std::function<void()> callback);

    // Stops the tween; with complete, first jumps to the end and runs the completion.
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion.
    void Complete();
    // Jumps to a play time (delay skipped) and keeps playing from there.
    void Goto(float seconds);

    bool IsActive() const;
    // Play time so far, delay excluded.
    float Elapsed() const;
    // One cycle, or all cycles (infinite for endless loops).
    float Duration(bool includeLoops = true) const;

    const std::weak_ptr<detail::TweenCore>& core() const { return core_; }

  protected:
    // The tween when it can still be set up or controlled.
    std::shared_ptr<detail::TweenCore> Controllable() const;
    Self& self() { return static_cast<Self&>(*this); }

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
