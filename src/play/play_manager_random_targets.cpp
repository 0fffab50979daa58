// Random board bubbles for the flash bomb, the pregame bombs and star power,
// spread around a centre when asked.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {

// After this many rejected picks in one call the spacing rule is dropped,
// so a crowded board still yields its targets.
constexpr int kSpacingRetries = 100;

}  // namespace

// Eligible bubbles are gathered first, then drawn at random without replacement. The result is
// shorter than N when the candidates run out, and empty when N is zero or negative.
std::vector<engine::GameObject*> PlayManager::GetNRandomBubbles(int N, std::optional<std::vector<int>> avoidNums,
                                                                bool avoidSeasonalStickers, float angleToleranceDeg,
                                                                engine::GameObject* angleCenter) {
    std::vector<engine::GameObject*> candidates;
    for (const GameObjectHandle& cell : GS->grid) {
        engine::GameObject* object = cell.Get();
        const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b == nullptr || b->num <= Empty || b->num == JewelColour || b->willDie) continue;
        if (avoidNums && std::find(avoidNums->begin(), avoidNums->end(), b->num) != avoidNums->end()) continue;
        if (avoidSeasonalStickers && (b->hasSeasonalStamp || b->hasButterfly)) continue;
        candidates.push_back(object);
    }
    if (angleCenter == nullptr) angleCenter = GS->gridGroup.Get();
    const engine::Vec3 centre = angleCenter != nullptr ? angleCenter->transform()->position() : engine::Vec3{};
    // The limit is given in degrees but compared in radians, so 30 becomes about 0.52.
    const float tolerance = angleToleranceDeg * std::numbers::pi_v<float> / 180;

    std::vector<engine::GameObject*> picked;
    std::vector<float> angles;
    int retries = 0;
    for (int n = 0; n < N && !candidates.empty();) {
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        engine::GameObject* pick = candidates[index];
        float angle = 0;
        // With a tolerance of zero or less no angles are measured and the draw is purely random.
        if (angleToleranceDeg > 0) {
            const engine::Vec3 p = pick->transform()->position();
            angle = std::atan2(p.y - centre.y, p.x - centre.x);
            const bool crowded = std::any_of(angles.begin(), angles.end(),
                                             [&](float taken) { return angleDist(angle, taken) < tolerance; });
            // A rejected pick stays among the candidates and n does not advance, so it can be
            // drawn again. The retry count is shared by the whole call, and it is what ends the
            // loop when all remaining bubbles are crowded.
            if (crowded && retries < kSpacingRetries) {
                retries += 1;
                continue;
            }
            angles.push_back(angle);
        }
        picked.push_back(pick);
        // The last candidate fills the gap, so removal needs no shifting. The order of the list
        // does not matter because the draw is random.
        candidates[index] = candidates.back();
        candidates.pop_back();
        n += 1;
    }
    return picked;
}
