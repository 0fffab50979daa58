#pragma once

#include <map>
#include <optional>
#include <vector>

#include "levelgen/hex_cells.h"

// A level's board as a map from cell to layout value, and its square layout
// form: row r, column c is the cell (r - origin row, c - origin column).
using Board = std::map<Cell, int>;

class LayoutGrid {
  public:
    LayoutGrid() = delete;

    // The smallest square centred on the origin that holds every cell; the
    // origin's own entry marks the centre.
    static std::vector<int> Write(const Board& board);

    struct Read {
        int side = 0;
        int originRow = 0;
        int originColumn = 0;
        // Every entry other than empty and the origin, by the cell it names.
        Board board;
    };
    // None unless the layout is a whole square with exactly one origin.
    static std::optional<Read> ReadSquare(const std::vector<int>& layout);
};
