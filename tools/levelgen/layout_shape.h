#pragma once

#include <map>
#include <vector>

#include "levelgen/generator_random.h"
#include "levelgen/hex_cells.h"

// The outline of a board as a score per cell: the board grows from the jewel
// ring by always taking the free neighbouring cell with the lowest score, so
// low-score regions fill first and every cell stays attached to the centre.
class LayoutShape {
  public:
    enum class Kind { Hexagon, Disc, Rings, Spiral, Petals, Lobes, Crescent, Sponge };

    // A shape of the given kind with its proportions drawn from random.
    static LayoutShape Make(Kind kind, GeneratorRandom& random);

    double Score(Cell cell) const;
    // The arm, petal, band or sector a cell belongs to, so painting can give
    // each its own colour.
    int ArmOf(Cell cell) const;

  private:
    explicit LayoutShape(Kind kind) : kind_(kind) {}

    Kind kind_;
    // Per-cell jitter in [0, 1), so equal scores do not fill in a fixed order.
    std::map<Cell, double> jitter_;
    double jitterWeight_ = 0.3;
    int count_ = 1;              // arms, petals, spokes or lobes
    double twist_ = 0;           // turns per ring (spiral)
    double width_ = 0;           // arm or spoke half-width in turns; a crescent's lean
    double offset_ = 0;          // rotation of the pattern, in turns
    std::vector<int> gapRings_;  // rings left open between bands
    std::vector<Cell> lobes_;
};
