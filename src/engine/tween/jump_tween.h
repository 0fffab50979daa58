#pragma once

#include "engine/tween/shaped_tween.h"

namespace engine::detail {

// Moves to an end in a number of hops: along the straight line, plus a parabola of the given height
// (in y) per hop.
class JumpTween final : public ShapedTween {
  public:
    JumpTween(Getter getter, Setter setter, Vec3 end, float power, int count, float seconds);

  protected:
    Vec3 At(const Vec3& start, float eased) const override;

  private:
    Vec3 end_;
    float power_;
    int count_;
};

}  // namespace engine::detail
