#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// A handle to a sequence: tweens and callbacks laid out on one timeline and played as one tween.
// Lay it out before it first plays (the frame after it was made); later layout calls are ignored.
class Sequence : public TweenControl<Sequence> {
  public:
    using TweenControl<Sequence>::TweenControl;

    // The tween starts when everything placed so far has ended.
    Sequence& Append(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    // Starts together with the element placed last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // The sequence lasts at least until atSeconds + seconds.
    Sequence& InsertInterval(float atSeconds, float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }
};

extern template class TweenControl<Sequence>;

}  // namespace engine
