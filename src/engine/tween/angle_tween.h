#pragma once

#include <cmath>

#include "engine/tween/value_tween.h"

namespace engine::detail {

// A tween of an angle in degrees. "To" an angle turns the short way round (at most 180 degrees);
// a relative turn goes exactly as far as asked, whole turns included.
class AngleTween final : public ValueTween<float> {
  public:
    using ValueTween<float>::ValueTween;

  protected:
    float ResolveEnd(const float& start, const float& input) const override {
        if (relative) return start + input;
        return start + std::remainder(input - start, 360.0f);
    }
};

}  // namespace engine::detail
