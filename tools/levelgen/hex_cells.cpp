/*
 * Does the geometry of the hexagonal board on whole-number cells: ring number, straight-line
 * length and position around a ring. LayoutCells combines the three to list the cells a layout may
 * use, and builds that list once, on the first call.
 */
#include "levelgen/hex_cells.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Ring corners counter-clockwise, starting straight to the right.
constexpr std::array<Cell, 6> kCornerDirections{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};

}  // namespace

int HexCells::Distance(Cell cell) {
    return std::max({std::abs(cell.i), std::abs(cell.j), std::abs(cell.i + cell.j)});
}

int HexCells::SquaredLength(Cell cell) {
    return cell.i * cell.i + cell.i * cell.j + cell.j * cell.j;
}

double HexCells::TurnFraction(Cell cell) {
    const int ring = Distance(cell);
    if (ring == 0) return 0;
    // The ring runs from corner m along the direction two corners further.
    for (int corner = 0; corner < 6; ++corner) {
        const Cell start{kCornerDirections[corner].i * ring, kCornerDirections[corner].j * ring};
        const Cell step = kCornerDirections[(corner + 2) % 6];
        for (int s = 0; s < ring; ++s) {
            if (Cell{start.i + step.i * s, start.j + step.j * s} == cell) {
                // A ring has 6 * ring cells: (1, 1) on ring 2 is one step past corner 5, so it
                // gets (5 * 2 + 1) / 12 = 11/12.
                return static_cast<double>(corner * ring + s) / (6.0 * ring);
            }
        }
    }
    return 0;
}

const std::vector<Cell>& HexCells::LayoutCells() {
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> found;
        // The start distance allows squared lengths up to 38 and so coordinates up to 7; the scan
        // covers them with room to spare.
        for (int i = -10; i <= 10; ++i) {
            for (int j = -10; j <= 10; ++j) {
                const Cell cell{i, j};
                if (Distance(cell) >= 2 && WithinStartDistance(cell)) found.push_back(cell);
            }
        }
        // Shapes draw one jitter value per cell in this order, so a different order would change
        // the boards a seed gives.
        std::stable_sort(found.begin(), found.end(), [](Cell a, Cell b) {
            if (Distance(a) != Distance(b)) return Distance(a) < Distance(b);
            return TurnFraction(a) < TurnFraction(b);
        });
        return found;
    }();
    return cells;
}

std::array<Cell, 6> HexCells::Neighbours(Cell cell) {
    std::array<Cell, 6> result;
    for (std::size_t k = 0; k < 6; ++k) result[k] = cell + kNeighbourOffsets[k];
    return result;
}
