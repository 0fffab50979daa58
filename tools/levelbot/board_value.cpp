#include "levelbot/board_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>

#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

// Cells -kReach..kReach on each axis hold every bubble a board can have.
constexpr int kReach = 20;
constexpr int kSide = 2 * kReach + 1;
// A bubble next to the jewel ring weighs this much more than one far out.
constexpr double kInnerWeight = 12;
// Each bubble still between the outside and the jewel ring.
constexpr double kTunnelWeight = 25;
// From this far out (world units, centre to bubble) the board nears the
// edge, where a bubble ends the level.
constexpr double kSafeReach = 5.8;
constexpr double kEdgePenalty = 60;
constexpr int kUnreachable = std::numeric_limits<int>::max() / 2;

enum class Cell { Free, Bubble, Jewel };

struct Grid {
    std::array<Cell, kSide * kSide> cells{};
    Cell& at(int i, int j) { return cells[static_cast<std::size_t>((i + kReach) * kSide + j + kReach)]; }
    static bool inside(int i, int j) { return std::abs(i) <= kReach && std::abs(j) <= kReach; }
};

// The fewest bubbles a path from outside the board must go through to reach
// a free cell touching the jewel ring: what the player still has to dig.
int TunnelDepth(Grid& grid) {
    std::array<int, kSide * kSide> depth;
    depth.fill(kUnreachable);
    std::deque<std::pair<int, int>> queue;
    const auto index = [](int i, int j) { return static_cast<std::size_t>((i + kReach) * kSide + j + kReach); };
    for (int i = -kReach; i <= kReach; ++i) {
        for (int j = -kReach; j <= kReach; ++j) {
            const bool edge = std::abs(i) == kReach || std::abs(j) == kReach;
            if (edge && grid.at(i, j) == Cell::Free) {
                depth[index(i, j)] = 0;
                queue.emplace_back(i, j);
            }
        }
    }
    int best = kUnreachable;
    while (!queue.empty()) {
        const auto [i, j] = queue.front();
        queue.pop_front();
        const int here = depth[index(i, j)];
        bool touchesJewel = false;
        for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) {
            const int ni = i + di;
            const int nj = j + dj;
            if (!Grid::inside(ni, nj)) continue;
            const Cell next = grid.at(ni, nj);
            if (next == Cell::Jewel) {
                touchesJewel = true;
                continue;
            }
            if (ni == 0 && nj == 0) continue;
            const int step = next == Cell::Bubble ? 1 : 0;
            if (here + step >= depth[index(ni, nj)]) continue;
            depth[index(ni, nj)] = here + step;
            if (step == 0) {
                queue.emplace_front(ni, nj);
            } else {
                queue.emplace_back(ni, nj);
            }
        }
        if (touchesJewel) best = std::min(best, here);
    }
    return best;
}

}  // namespace

double BoardValue(const PlayManager& play) {
    const PlayManager::gameState& gs = *play.GS;
    Grid grid;
    double cost = 0;
    double reach = 0;
    for (const GameObjectHandle& slot : gs.grid) {
        const engine::GameObject* object = slot.Get();
        const auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (bubble == nullptr || bubble->willDie || !Grid::inside(bubble->i, bubble->j)) continue;
        if (bubble->i == 0 && bubble->j == 0) continue;
        if (bubble->num == PlayManager::JewelColour) {
            grid.at(bubble->i, bubble->j) = Cell::Jewel;
            continue;
        }
        grid.at(bubble->i, bubble->j) = Cell::Bubble;
        const engine::Vec3 local = PlayManager::hex2euc(static_cast<float>(bubble->i), static_cast<float>(bubble->j));
        const double cells = std::sqrt(static_cast<double>(local.x) * local.x + static_cast<double>(local.y) * local.y);
        cost += 1 + kInnerWeight / (cells * cells);
        reach = std::max(reach, cells * gs.gridUnit);
    }
    const int tunnel = TunnelDepth(grid);
    if (tunnel < kUnreachable) cost += kTunnelWeight * tunnel;
    if (reach > kSafeReach) cost += kEdgePenalty * (reach - kSafeReach) * (reach - kSafeReach + 1);
    return -cost;
}
