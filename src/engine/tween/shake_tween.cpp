/*
 * Prepare draws the offsets at the segment boundaries when the tween starts, and At only blends
 * between neighbours, so the same progress gives the same value and the shake can be played
 * backwards. The first and last offsets stay zero, which brings the value back to the start.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace engine::detail {

ShakeTween::ShakeTween(Getter getter, Setter setter, float seconds, Vec3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : ShapedTween(std::move(getter), std::move(setter), seconds),
      strength_(strength),
      segments_(std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * seconds)))),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void ShakeTween::Prepare(const Vec3&) {
    // One more entry than segments; the minimum of two segments leaves at least one inner boundary
    // to move.
    offsets_.assign(static_cast<std::size_t>(segments_) + 1, Vec3{});
    constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
    float angle = randomness_ > 0.0f ? Random::Range(0.0f, 360.0f) : 0.0f;
    for (int i = 1; i < segments_; ++i) {
        // With 4 segments the fading factors at the inner boundaries are 0.75, 0.5 and 0.25.
        const float amplitude =
            fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(segments_) : 1.0f;
        if (randomness_ > 0.0f) {
            if (i > 1) angle += 180.0f + Random::Range(-randomness_, randomness_);
            // Random directions drop the z strength; the steady shake below uses all three axes.
            offsets_[i] = Vec3{strength_.x * std::cos(angle * kDegrees),
                               strength_.y * std::sin(angle * kDegrees), 0.0f} *
                          amplitude;
        } else {
            offsets_[i] = strength_ * (i % 2 == 1 ? amplitude : -amplitude);
        }
    }
}

Vec3 ShakeTween::At(const Vec3& start, float eased) const {
    const float scaled = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments_);
    const int segment = std::min(static_cast<int>(scaled), segments_ - 1);
    const float within = scaled - static_cast<float>(segment);
    return start + Vec3::Lerp(offsets_[segment], offsets_[segment + 1], within);
}

}  // namespace engine::detail
