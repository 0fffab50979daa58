#include "levelbot/board_value.h"

#include <algorithm>
#include <cmath>

#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

// A bubble next to the jewel ring weighs this much more than one far out.
constexpr double kInnerWeight = 12;
// From this far out (world units, centre to bubble) the board nears the
// edge, where a bubble ends the level.
constexpr double kSafeReach = 5.8;
constexpr double kEdgePenalty = 60;

}  // namespace

double BoardValue(const PlayManager& play) {
    const PlayManager::gameState& gs = *play.GS;
    double cost = 0;
    double reach = 0;
    for (const GameObjectHandle& cell : gs.grid) {
        const engine::GameObject* object = cell.Get();
        const auto* bubble = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (bubble == nullptr || bubble->willDie || bubble->num == PlayManager::JewelColour) continue;
        if (bubble->i == 0 && bubble->j == 0) continue;
        const engine::Vec3 local = PlayManager::hex2euc(static_cast<float>(bubble->i), static_cast<float>(bubble->j));
        const double cells = std::sqrt(static_cast<double>(local.x) * local.x + static_cast<double>(local.y) * local.y);
        cost += 1 + kInnerWeight / (cells * cells);
        reach = std::max(reach, cells * gs.gridUnit);
    }
    if (reach > kSafeReach) cost += kEdgePenalty * (reach - kSafeReach) * (reach - kSafeReach + 1);
    return -cost;
}
