/*
 * Prepare turns the way points into a table of distances from the start, and At searches that
 * table to turn eased progress into a point, so speed stays even however the points are spaced.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>

namespace engine::detail {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vec3> wayPoints, float seconds)
    : ShapedTween(std::move(getter), std::move(setter), seconds), points_(std::move(wayPoints)) {}

void PathTween::Prepare(const Vec3& start) {
    points_.insert(points_.begin(), start);
    reached_.assign(points_.size(), 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        reached_[i] = reached_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
    }
}

Vec3 PathTween::At(const Vec3&, float eased) const {
    const float total = reached_.back();
    // Also covers an empty way point list, where the start is the only point.
    if (!(total > 0.0f)) return points_.back();
    const float distance = std::clamp(eased, 0.0f, 1.0f) * total;
    // Leaving out both end entries keeps the index from 1 to the last: distances 0, 3, 4 at
    // progress 0.5 give distance 2, two thirds along the first segment.
    const auto after = std::upper_bound(reached_.begin() + 1, reached_.end() - 1, distance);
    const std::size_t to = static_cast<std::size_t>(after - reached_.begin());
    const float length = reached_[to] - reached_[to - 1];
    const float within = length > 0.0f ? (distance - reached_[to - 1]) / length : 1.0f;
    return Vec3::Lerp(points_[to - 1], points_[to], within);
}

}  // namespace engine::detail
