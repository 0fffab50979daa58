/*
 * Stores a box by centre and full size; centre 1 and size 4 on an axis span -1 to 3.
 */
#pragma once

#include "engine/core/vector.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
