/*
 * Turns the grid group frame by frame with the speed stored in its component. During play the
 * speed decays by friction and is then capped; after a loss it drops to zero. After a victory the
 * group spins faster until the centre object has grown large enough, then eases upright.
 */
#include <algorithm>
#include <cmath>

#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

constexpr float kFriction = 0.98f;
constexpr float kLowFriction = 0.993f;
constexpr float kSlowSpin = 5;
constexpr float kSpeedCap = 10;
constexpr float kFullScale = 0.99f;
constexpr float kVictorySpinUp = 0.1f;
constexpr float kVictoryCentreScale = 4;
constexpr float kSettleRate = 0.09f;

// Keeps the angle within one turn: 350 plus 20 becomes 10.
void Turn(engine::Transform* group, float degrees) {
    group->SetLocalEulerZ(std::fmod(group->localEulerZ() + degrees, 360.0f));
}

}  // namespace

void PlayManager::handleGridRotation() {
    engine::GameObject* group = GS->gridGroup.Get();
    auto* spin = group != nullptr ? group->GetComponent<gridGroupComponent>() : nullptr;
    if (spin == nullptr) return;
    float& v = spin->rotationSpeed;
    const float f = fpsFactorPlay();
    if (!GS->gameOver) {
        Turn(group->transform(), v * f);
        float base = kFriction;
        // The level's own friction applies only below a speed of 5, and a positive friction value
        // overrides lowFriction.
        if (GS->currentLevel && std::fabs(v) < kSlowSpin) {
            if (GS->currentLevel->lowFriction) base = kLowFriction;
            if (GS->currentLevel->friction > 0) base = GS->currentLevel->friction;
        }
        // Raising to the frame factor makes the decay independent of frame rate: a factor of 2
        // gives 0.98 squared, about 0.96.
        v *= std::pow(base, f);
        capGridRotationSpeed();
        return;
    }
    if (!GS->gameVictory) {
        v = 0;
        return;
    }
    engine::GameObject* centre = GS->grid.empty() ? nullptr : GS->grid[static_cast<std::size_t>(gridName(0, 0))].Get();
    if (centre != nullptr && centre->transform()->localScale().x < kVictoryCentreScale) {
        Turn(group->transform(), v * f);
        v += v >= 0 ? kVictorySpinUp * f : -kVictorySpinUp * f;
        return;
    }
    const engine::Vec3 angles{0, 0, group->transform()->localEulerZ()};
    // A positive spin settles towards 359 instead of 0, so the group does not turn back through
    // the whole circle.
    const engine::Vec3 upright{0, 0, v > 0 ? 359.0f : 0.0f};
    group->transform()->SetLocalEulerZ(fadeTo(angles, upright, kSettleRate).z);
}

void PlayManager::capGridRotationSpeed() {
    engine::GameObject* group = GS->gridGroup.Get();
    auto* spin = group != nullptr ? group->GetComponent<gridGroupComponent>() : nullptr;
    // Speeds stay uncapped while the group is still scaled down or GS->spinning is set.
    if (spin == nullptr || group->transform()->localScale().x <= kFullScale || GS->spinning) return;
    spin->rotationSpeed = std::min(std::max(spin->rotationSpeed, -kSpeedCap), kSpeedCap);
}
