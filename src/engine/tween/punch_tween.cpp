/*
 * Adds a multiple of the punch to the start value; Swing works the multiple out from progress
 * alone, so moments can be shown in any order and both ends give zero.
 */
#include "engine/tween/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {

PunchTween::PunchTween(Getter getter, Setter setter, Vec3 punch, float seconds, int vibrato, float elasticity)
    : ShapedTween(std::move(getter), std::move(setter), seconds),
      punch_(punch),
      swings_(std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * seconds)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTween::Swing(float progress, int swings, float elasticity) {
    if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
    // Each swing is two half waves, out and back; every half wave is a little weaker than the last.
    const int halves = 2 * swings;
    const float scaled = progress * static_cast<float>(halves);
    const int half = std::min(static_cast<int>(scaled), halves - 1);
    const float within = scaled - static_cast<float>(half);
    const float strength = 1.0f - static_cast<float>(half) / static_cast<float>(halves);
    const float side = half % 2 == 0 ? 1.0f : -elasticity;
    // With 2 swings, progress 0.375 is the middle of the second of four half waves: strength 0.75,
    // side -elasticity, sine 1, so the result is -0.75 times elasticity.
    return side * strength * std::sin(std::numbers::pi_v<float> * within);
}

Vec3 PunchTween::At(const Vec3& start, float eased) const {
    return start + punch_ * Swing(eased, swings_, elasticity_);
}

}  // namespace engine::detail
