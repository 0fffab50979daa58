/*
 * Grows the board best-first: a frontier holds the cells next to what is already there, and the
 * lowest score leaves it first and offers its own neighbours.
 */
#include "levelgen/layout_grower.h"

#include <algorithm>
#include <queue>
#include <vector>

namespace {

struct Candidate {
    double score;
    Cell cell;
    bool operator>(const Candidate& other) const {
        if (score != other.score) return score > other.score;
        // Breaks ties by cell, so equal scores come out in a fixed order.
        return cell > other.cell;
    }
};

bool Allowed(Cell cell) {
    return HexCells::Distance(cell) >= 2 && HexCells::WithinStartDistance(cell);
}

}  // namespace

std::set<Cell> GrowLayout(const LayoutShape& shape, int count) {
    std::set<Cell> taken;
    std::set<Cell> queued;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    const auto offer = [&](Cell cell) {
        // Scores do not change during growth, so a cell needs to be queued only once.
        if (!Allowed(cell) || taken.contains(cell) || !queued.insert(cell).second) return;
        frontier.push({shape.Score(cell), cell});
    };
    // Only ring 2 gets in here; Allowed turns away the centre and the jewel ring.
    for (const Cell& ring : HexCells::Neighbours({0, 0})) {
        for (const Cell& next : HexCells::Neighbours(ring)) offer(next);
    }
    while (static_cast<int>(taken.size()) < count && !frontier.empty()) {
        const Cell cell = frontier.top().cell;
        frontier.pop();
        taken.insert(cell);
        for (const Cell& next : HexCells::Neighbours(cell)) offer(next);
    }
    return taken;
}
