#include "levelgen/special_placement.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "levelgen/board_analysis.h"
#include "levelgen/special_schedule.h"

namespace {

using Placement = SpecialMix::Placement;

// A wall arc covers at most this share of its ring.
constexpr double kWallShare = 0.55;

std::vector<Cell> ColourCells(const Board& board) {
    std::vector<Cell> cells;
    for (const auto& [cell, value] : board) {
        if (BoardAnalysis::IsColour(value)) cells.push_back(cell);
    }
    return cells;
}

// Stronger wood and chains come in as their background gets older.
int LayoutValue(PlayManager::BN kind, int level, GeneratorRandom& random) {
    const int since = level - SpecialSchedule::IntroductionLevel(kind).value_or(level);
    if (kind == PlayManager::WoodStrength1) return kind + random.Range(0, std::clamp(since / 25, 0, 3));
    if (kind == PlayManager::ChainStrength1) return kind + random.Range(0, std::clamp(since / 30, 0, 2));
    return kind;
}

// Scatter: any colour cells. Cluster: one touching group from a random seed.
// Wall: arcs along rings, taking neighbouring cells around the ring.
std::vector<Cell> Spots(const Board& board, Placement placement, int count, GeneratorRandom& random) {
    std::vector<Cell> colours = ColourCells(board);
    random.Shuffle(colours);
    if (placement == Placement::Scatter || colours.empty()) {
        colours.resize(std::min<std::size_t>(colours.size(), static_cast<std::size_t>(count)));
        return colours;
    }
    std::vector<Cell> spots;
    if (placement == Placement::Cluster) {
        const std::set<Cell> free(colours.begin(), colours.end());
        std::set<Cell> seen{colours.front()};
        std::deque<Cell> open{colours.front()};
        while (!open.empty() && static_cast<int>(spots.size()) < count) {
            const Cell cell = open.front();
            open.pop_front();
            spots.push_back(cell);
            std::vector<Cell> next;
            for (const Cell& neighbour : HexCells::Neighbours(cell)) {
                if (free.contains(neighbour) && seen.insert(neighbour).second) next.push_back(neighbour);
            }
            random.Shuffle(next);
            open.insert(open.end(), next.begin(), next.end());
        }
        return spots;
    }
    std::map<int, std::vector<Cell>> rings;
    for (const Cell& cell : colours) rings[HexCells::Distance(cell)].push_back(cell);
    std::vector<int> order;
    for (auto& [ring, cells] : rings) {
        std::sort(cells.begin(), cells.end(),
                  [](Cell a, Cell b) { return HexCells::TurnFraction(a) < HexCells::TurnFraction(b); });
        // The innermost ring is walled only when nothing else is left.
        if (ring > 2 || rings.size() == 1) order.push_back(ring);
    }
    random.Shuffle(order);
    for (int ring : order) {
        const std::vector<Cell>& cells = rings[ring];
        const int arc =
            std::min(count - static_cast<int>(spots.size()), static_cast<int>(kWallShare * 6 * ring));
        const int start = random.Range(0, static_cast<int>(cells.size()) - 1);
        for (int k = 0; k < arc && k < static_cast<int>(cells.size()); ++k) {
            spots.push_back(cells[static_cast<std::size_t>((start + k) % static_cast<int>(cells.size()))]);
        }
        if (static_cast<int>(spots.size()) >= count) break;
    }
    return spots;
}

}  // namespace

void PlaceSpecials(Board& board, const std::vector<SpecialMix::Pick>& picks, const LevelPlan& plan,
                   GeneratorRandom& random) {
    for (const SpecialMix::Pick& pick : picks) {
        const auto placement = SpecialMix::StyleOf(pick.kind).placement;
        std::vector<std::pair<Cell, int>> placed;  // cell and the colour it had
        for (const Cell& cell : Spots(board, placement, pick.count, random)) {
            placed.emplace_back(cell, board[cell]);
            board[cell] = LayoutValue(pick.kind, plan.number, random);
        }
        // Give back the last blockers until a way to the jewel ring is open again.
        while (BoardAnalysis::BarsTheWay(pick.kind) && !placed.empty() &&
               !BoardAnalysis::JewelRingReachable(board)) {
            board[placed.back().first] = placed.back().second;
            placed.pop_back();
        }
    }
}
