#pragma once

#include "engine/tween/tween_control.h"

namespace engine {

// A handle to one running tween (a value, a punch, a delayed call, or a sequence seen as a tween).
// Default-constructed, it refers to nothing.
class Tween : public TweenControl<Tween> {
  public:
    using TweenControl<Tween>::TweenControl;
};

extern template class TweenControl<Tween>;

}  // namespace engine
