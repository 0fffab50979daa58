#pragma once

#include <vector>

#include "engine/tween/shaped_tween.h"

namespace engine::detail {

// Jumps between random offsets around the start and comes back to it at the end.
// vibrato: jumps per second; randomness 0..180 degrees: how far each jump's direction strays from
// straight back across the start (0 shakes back and forth along the strength itself); fadeOut:
// the offsets shrink towards the end. Offsets are drawn from the engine's random source when the
// tween starts, in the plane (x, y) scaled per axis by the strength.
class ShakeTween final : public ShapedTween {
  public:
    ShakeTween(Getter getter, Setter setter, float seconds, Vec3 strength, int vibrato, float randomness,
               bool fadeOut);

  protected:
    void Prepare(const Vec3& start) override;
    Vec3 At(const Vec3& start, float eased) const override;

  private:
    Vec3 strength_;
    int segments_;
    float randomness_;
    bool fadeOut_;
    std::vector<Vec3> offsets_;  // at each segment boundary, zero at both ends
};

}  // namespace engine::detail
