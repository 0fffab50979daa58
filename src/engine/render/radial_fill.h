#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace engine {

// Where a radial fill starts, as the UI names it.
enum class FillOrigin { Bottom, Right, Top, Left };

// Shows the part of an image swept from the origin by amount x 360 degrees
// about its centre.
struct RadialFill {
    float amount = 1;
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;
    bool operator==(const RadialFill&) const = default;
};

// The shown part of the unit square [0, 1] x [0, 1] (y up) as a triangle fan:
// the centre first, then the outline from the start edge through the corners
// swept to the end edge. Empty when nothing shows.
std::vector<Vec2> RadialFillFan(const RadialFill& fill);

}  // namespace engine
