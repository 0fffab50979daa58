#include <cmath>
#include <numbers>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {

constexpr float kAngleTolerance = 0.15f;
constexpr int kAngleDraws = 100;
constexpr float kScreenWidth = 15.36f;
constexpr float kWaveSpeed = 0.36f;

// A uniform angle at least tolerance from every used one the short way
// round; the last of 100 draws when none is.
float GetFreeAngle(const std::vector<float>& used, float tolerance) {
    float angle = 0;
    for (int draw = 0; draw < kAngleDraws; ++draw) {
        angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        bool free = true;
        for (float other : used) free = free && PlayManager::angleDist(angle, other) >= tolerance;
        if (free) break;
    }
    return angle;
}

}  // namespace

void PlayManager::handlePunishment() {
    while (GS->punishmentcounter <= 0) {
        if (GS->punishmentphase <= 0) GS->punishmentphase = GS->currentLevel ? GS->currentLevel->punishmentUpperLimit : 0;
        // A level without an upper limit would loop here for ever.
        if (GS->punishmentphase <= 0) return;
        GS->punishmentcounter += GS->punishmentphase;
        GS->punishmentphase -= 1;
        addRandomBubbles();
    }
}

void PlayManager::addRandomBubbles() {
    if (GS->gameOver) return;
    engine::GameObject* group = GS->gridGroup.Get();
    const engine::Vec3 centre = group != nullptr ? group->transform()->position() : engine::Vec3{};
    std::vector<float> angles;
    for (int n = 0; n < GS->numPunishmentBubbles; ++n) {
        const float angle = GetFreeAngle(angles, kAngleTolerance);
        angles.push_back(angle);
        const float distance = (1.1f + 0.4f * engine::Random::Value()) * kScreenWidth;
        const int kind = randomOccurringColour();
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        addBulletBubble(centre.x + distance * c, centre.y + distance * s, -kWaveSpeed * c, -kWaveSpeed * s, kind,
                        false);
    }
}
