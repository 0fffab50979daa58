#pragma once

#include "engine/tween/shaped_tween.h"

namespace engine::detail {

// Swings out by the punch and back, in a number of dying swings, ending where it started.
// vibrato: swings per second (at least one in all); elasticity 0..1: how far each swing goes to
// the other side of the start (0 only out and back, 1 as far as it went out).
class PunchTween final : public ShapedTween {
  public:
    PunchTween(Getter getter, Setter setter, Vec3 punch, float seconds, int vibrato, float elasticity);

    // The punch offset (as a multiple of the punch) at a progress of 0..1.
    static float Swing(float progress, int swings, float elasticity);

  protected:
    Vec3 At(const Vec3& start, float eased) const override;

  private:
    Vec3 punch_;
    int swings_;
    float elasticity_;
};

}  // namespace engine::detail
