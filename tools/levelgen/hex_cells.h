#pragma once

#include <array>
#include <compare>
#include <vector>

// A board cell in axial coordinates; (0, 0) is the centre object.
struct Cell {
    int i = 0;
    int j = 0;
    friend auto operator<=>(const Cell&, const Cell&) = default;
    Cell operator+(const Cell& other) const { return {i + other.i, j + other.j}; }
    Cell operator-(const Cell& other) const { return {i - other.i, j - other.j}; }
};

// Cell arithmetic the generator and the validator share. Everything is whole
// numbers or exact ratios, so shapes never depend on the maths library.
class HexCells {
  public:
    HexCells() = delete;

    // The board's neighbour order.
    static constexpr std::array<Cell, 6> kNeighbourOffsets{
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}}};
    // Distance between neighbouring cell centres, and how far from the centre
    // a cell may start so that punishment waves still find room.
    static constexpr double kCellPitch = 0.902;
    static constexpr double kMaxStartDistance = 5.6;

    // Steps from the centre: 1 for the jewel ring.
    static int Distance(Cell cell);
    // Squared straight-line distance from the centre in cell pitches (i² + ij + j²).
    static int SquaredLength(Cell cell);
    static bool WithinStartDistance(Cell cell) {
        return SquaredLength(cell) * kCellPitch * kCellPitch <= kMaxStartDistance * kMaxStartDistance;
    }
    // Position around the centre as a fraction of a turn, walking each ring
    // counter-clockwise from the cell straight to the right; 0 for the centre.
    static double TurnFraction(Cell cell);
    // Every cell a layout may fill: within the start distance, outside the
    // jewel ring; ordered by ring, then around it.
    static const std::vector<Cell>& LayoutCells();
    static std::array<Cell, 6> Neighbours(Cell cell);
};
