/*
 * Answers two connectivity questions about a board by breadth-first search over its hex cells. One
 * search starts outside the board and works inward to the ring of cells at distance 1; the other
 * starts at that ring and works outward over filled cells. Neither lets a board entry on the ring
 * or at the centre block or hold anything.
 */
#include "levelgen/board_analysis.h"

#include <algorithm>
#include <deque>
#include <set>

#include "board/play_manager.h"

namespace {

bool IsRing(Cell cell) {
    return HexCells::Distance(cell) == 1;
}

}  // namespace

bool BoardAnalysis::BarsTheWay(int value) {
    return value == PlayManager::Rock || value == PlayManager::Skull;
}

bool BoardAnalysis::JewelRingReachable(const Board& board) {
    // Starting at 1 gives an empty board a start ring at distance 2, whose cells already touch the
    // jewel ring.
    int reach = 1;
    for (const auto& [cell, value] : board) reach = std::max(reach, HexCells::Distance(cell));
    const int outside = reach + 1;
    std::deque<Cell> open;
    std::set<Cell> seen;
    for (int i = -outside; i <= outside; ++i) {
        for (int j = -outside; j <= outside; ++j) {
            if (HexCells::Distance({i, j}) == outside) {
                open.push_back({i, j});
                seen.insert({i, j});
            }
        }
    }
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (const Cell& next : HexCells::Neighbours(cell)) {
            // The ring is tested before the board is looked up, so whatever the board stores there
            // cannot block the shot.
            if (IsRing(next)) return true;
            // The outer bound keeps the search finite when the jewel ring is sealed off.
            if (HexCells::Distance(next) > outside || next == Cell{0, 0} || seen.contains(next)) continue;
            const auto found = board.find(next);
            if (found != board.end() && BarsTheWay(found->second)) continue;
            seen.insert(next);
            open.push_back(next);
        }
    }
    return false;
}

std::vector<Cell> BoardAnalysis::Detached(const Board& board, bool randomCellsMayBeEmpty) {
    const auto holds = [&](Cell cell) {
        const auto found = board.find(cell);
        if (found == board.end() || IsRing(cell) || cell == Cell{0, 0}) return false;
        return !(randomCellsMayBeEmpty && found->second == PlayManager::RandomBubble);
    };
    std::set<Cell> attached;
    std::deque<Cell> open;
    for (const Cell& ring : HexCells::Neighbours({0, 0})) {
        for (const Cell& next : HexCells::Neighbours(ring)) {
            // Marking a cell as it is queued keeps it from being queued again by another
            // neighbour.
            if (holds(next) && attached.insert(next).second) open.push_back(next);
        }
    }
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (const Cell& next : HexCells::Neighbours(cell)) {
            if (holds(next) && attached.insert(next).second) open.push_back(next);
        }
    }
    // A random cell that may stay empty holds nothing up, but hangs on
    // whatever touches it when it is filled.
    const auto touchesAttached = [&](Cell cell) {
        const auto neighbours = HexCells::Neighbours(cell);
        return std::any_of(neighbours.begin(), neighbours.end(),
                           [&](Cell next) { return IsRing(next) || attached.contains(next); });
    };
    std::vector<Cell> detached;
    for (const auto& [cell, value] : board) {
        if (IsRing(cell) || cell == Cell{0, 0} || attached.contains(cell)) continue;
        // Only a random cell that may stay empty fails the hold test here. Touching another such
        // cell does not save it.
        if (!holds(cell) && touchesAttached(cell)) continue;
        detached.push_back(cell);
    }
    return detached;
}
