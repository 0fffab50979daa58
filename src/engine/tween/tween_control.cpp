/*
 * Carries out the handle calls shared by Tween and Sequence on the core that the handle weakly
 * refers to. Changes go through Controllable, which answers null when the tween is gone, killed or
 * placed in a sequence, so such calls do nothing and the setters still return the handle for
 * chaining. IsActive, Elapsed and Duration look at the core directly, so they also answer for a
 * tween inside a sequence.
 */
#include "engine/tween/tween_control.h"

#include <algorithm>
#include <utility>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace engine {

template <class Self>
std::shared_ptr<detail::TweenCore> TweenControl<Self>::Controllable() const {
    // Held for the whole call: a callback run by it may make the manager drop the tween.
    auto core = core_.lock();
    // A nested tween is driven by its sequence, whose layout relies on the child's timing staying
    // as it was when placed.
    if (!core || core->killed || core->nested) return nullptr;
    return core;
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    // The shorter overloads end in the three argument one, so parameter and period are set
    // together with the ease and none is left from an earlier call.
    return SetEase(ease, DefaultEaseParameter(ease), 0.0f);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    return SetEase(ease, overshootOrAmplitude, 0.0f);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (auto core = Controllable()) {
        core->ease = ease;
        core->easeParameter = amplitude;
        core->easePeriod = period;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    if (auto core = Controllable()) core->delay = std::max(seconds, 0.0f);
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    if (auto core = Controllable()) {
        // Negative counts are all stored as -1, and 0 becomes 1: -5 gives -1, while 3 stays 3.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetSnapping(bool snapping) {
    if (auto core = Controllable()) core->snapping = snapping;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (auto core = Controllable()) core->relative = relative;
    return self();
}

template <class Self>
Self& TweenControl<Self>::From() {
    if (auto core = Controllable()) core->ChangeToFrom();
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool unscaledTime) {
    if (auto core = Controllable()) core->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetId(TweenId id) {
    if (auto core = Controllable()) core->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const void* target) {
    if (auto core = Controllable()) core->target = target;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLink(Handle<Object> owner) {
    if (auto core = Controllable()) {
        core->link = owner;
        // Tells a tween that was linked from one that never was, whatever the handle now finds.
        core->linked = true;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void(float)> callback) {
    if (auto core = Controllable()) core->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
    if (auto core = Controllable()) core->onComplete = std::move(callback);
    return self();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    if (auto core = Controllable()) core->Kill(complete);
}

template <class Self>
void TweenControl<Self>::Complete() {
    if (auto core = Controllable()) core->Complete();
}

template <class Self>
void TweenControl<Self>::Goto(float seconds) {
    if (auto core = Controllable()) core->Goto(seconds);
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    auto core = core_.lock();
    return core && !core->killed;
}

template <class Self>
float TweenControl<Self>::Elapsed() const {
    auto core = core_.lock();
    if (!core) return 0.0f;
    // Capped, so the result does not exceed what Duration(true) reports.
    return static_cast<float>(std::min(core->Position(), core->FullDuration()));
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    auto core = core_.lock();
    if (!core) return 0.0f;
    return includeLoops ? static_cast<float>(core->FullDuration()) : core->duration;
}

// The member functions are defined here, and the headers of both handles declare these
// instantiations extern, so another handle type needs its own line after the definitions or its
// calls will not link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace engine
