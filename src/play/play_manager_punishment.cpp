// Misses and the punishment waves they bring: each miss counts down, and
// when the countdown runs out a wave flies in and the next countdown is one
// shorter, from the level's upper limit down to 1 and round again.

#include <cmath>
#include <numbers>
#include <vector>

#include "board/board_feedback.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {

constexpr float kAngleTolerance = 0.15f;
constexpr int kAngleDraws = 100;
constexpr float kScreenWidth = 15.36f;
// World units per nominal frame towards the centre.
constexpr float kWaveSpeed = 18 * 0.02f;

}  // namespace

void PlayManager::punish() {
    GS->punishmentcounter -= 1;
    freezeRandomBubble();
}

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

float PlayManager::getFreeAngle(const std::vector<float>& usedAngles, float tolerance) {
    float angle = 0;
    for (int draw = 0; draw < kAngleDraws; ++draw) {
        angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        bool free = true;
        for (float used : usedAngles) free = free && angleDist(angle, used) >= tolerance;
        if (free) break;
    }
    return angle;
}

void PlayManager::addRandomBubbles() {
    if (GS->gameOver) return;
    BoardFeedback::Play("punishClip", 1);
    engine::GameObject* group = GS->gridGroup.Get();
    const engine::Vec3 centre = group != nullptr ? group->transform()->position() : engine::Vec3{};
    std::vector<float> angles;
    for (int n = 0; n < GS->numPunishmentBubbles; ++n) {
        const float angle = getFreeAngle(angles, kAngleTolerance);
        angles.push_back(angle);
        const float distance = (1.1f + 0.4f * engine::Random::Value()) * kScreenWidth;
        const int kind = randomOccurringColour();
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        addBulletBubble(centre.x + distance * c, centre.y + distance * s, -kWaveSpeed * c, -kWaveSpeed * s, kind,
                        false);
    }
}
