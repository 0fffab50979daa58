#pragma once

#include <string>
#include <vector>

#include "mapgen/map_plan.h"

// Draws one world of a plan as an SVG picture, 100 pixels per world unit:
// the sky (blue, a sunset, space and back by height), a winding strip of
// land along the path, the road between the level buttons with a pad under
// each, and the look's decorations. The sky, the land and the road are
// drawn from the whole map's path and colours, so neighbouring worlds meet
// without a seam.
namespace WorldPicture {

inline constexpr float kPixelsPerUnit = 100;

// world is 0-based into plan.
std::string Draw(const std::vector<MapPlan::PlannedWorld>& plan, std::size_t world);

}  // namespace WorldPicture
