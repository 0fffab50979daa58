#pragma once

#include <vector>

#include "levelgen/layout_grid.h"

// Questions about a board that both the generator and the validator ask.
class BoardAnalysis {
  public:
    BoardAnalysis() = delete;

    static bool IsColour(int value) { return value >= 1 && value <= 6; }
    // Rocks stop shots for good and a skull ends the level when touched.
    static bool BarsTheWay(int value);
    // Whether a shot from beyond the board can reach the jewel ring through
    // cells that do not bar the way (other bubbles can be popped or dropped).
    static bool JewelRingReachable(const Board& board);
    // Cells that do not hang on the jewel ring through other cells; they would
    // fall at the first pop. Random cells that may stay empty do not hold.
    static std::vector<Cell> Detached(const Board& board, bool randomCellsMayBeEmpty);
};
