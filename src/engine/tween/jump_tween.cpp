/*
 * Adds hop heights to a straight move between start and end; a count below 1 becomes one hop.
 */
#include "engine/tween/jump_tween.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

JumpTween::JumpTween(Getter getter, Setter setter, Vec3 end, float power, int count, float seconds)
    : ShapedTween(std::move(getter), std::move(setter), seconds),
      end_(end),
      power_(power),
      count_(std::max(count, 1)) {}

Vec3 JumpTween::At(const Vec3& start, float eased) const {
    Vec3 value = Vec3::Lerp(start, end_, eased);
    // Clamped so that an ease swinging past its ends adds no extra hops. With 2 hops, eased 0.25
    // is halfway through the first, where 4 * 0.5 * 0.5 gives the full power_.
    const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(count_);
    const float within = hops - std::floor(hops);
    value.y += power_ * 4.0f * within * (1.0f - within);
    return value;
}

}  // namespace engine::detail
