#pragma once

#include <vector>

#include "engine/tween/shaped_tween.h"

namespace engine::detail {

// Moves through way points in straight lines at an even speed (by distance), from the start.
class PathTween final : public ShapedTween {
  public:
    PathTween(Getter getter, Setter setter, std::vector<Vec3> wayPoints, float seconds);

  protected:
    void Prepare(const Vec3& start) override;
    Vec3 At(const Vec3& start, float eased) const override;

  private:
    std::vector<Vec3> points_;    // the start, then the way points
    std::vector<float> reached_;  // distance along the path at each point
};

}  // namespace engine::detail
