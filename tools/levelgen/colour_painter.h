#pragma once

#include <set>

#include "levelgen/generator_random.h"
#include "levelgen/layout_grid.h"
#include "levelgen/layout_shape.h"
#include "levelgen/level_plan.h"

// Gives every cell of a grown board a colour 1..numColors. Easy levels get
// big same-colour areas (one colour per arm, band or sector, or large
// patches); harder ones smaller and smaller patches.
class ColourPainter {
  public:
    ColourPainter() = delete;

    static Board Paint(const std::set<Cell>& cells, const LayoutShape& shape, const LevelPlan& plan,
                       GeneratorRandom& random);
    // Makes sure every colour of the level is on the board at least `least`
    // times, repainting cells of the most common colour.
    static void KeepEveryColour(Board& board, int numColors, int least, GeneratorRandom& random);
};
