#pragma once

#include <set>

#include "levelgen/hex_cells.h"
#include "levelgen/layout_shape.h"

// Grows a board of exactly `count` cells from the jewel ring, taking the free
// neighbour with the lowest shape score each time. Every cell is attached to
// the centre through the others, and none lies beyond the start distance.
// Asks for more cells than fit get every cell there is.
std::set<Cell> GrowLayout(const LayoutShape& shape, int count);
