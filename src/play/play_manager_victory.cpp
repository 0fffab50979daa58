// The level is won: the queue is flushed and the remaining bubbles blasted.
// Stars, score, rewards and the victory screen come with the outcome screens.

#include <cmath>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

constexpr float kSpinSpeed = 20;

bool Blasted(const bubbleComponent& b) {
    const int k = b.num;
    const bool kind = (k >= PlayManager::Bubble1 && k <= PlayManager::Skull) || k == PlayManager::Zombie ||
                      k == PlayManager::Bomb || k >= PlayManager::RainbowIce;
    return k != PlayManager::Empty && k != PlayManager::JewelColour && (kind || b.innernum.has_value());
}

}  // namespace

void PlayManager::declareVictory() {
    if (GS->gameVictory) return;
    GS->gameVictory = true;
    GS->gameOver = true;
    handleDelayedEffects(true);
    blastAllBubbles(false);
}

void PlayManager::blastAllBubbles(bool skipSeasonalStampCollection) {
    for (const GameObjectHandle& slot : GS->grid) {
        engine::GameObject* object = slot.Get();
        const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b == nullptr || !Blasted(*b)) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = object->handle();
        record.skipSeasonalStampCollection = skipSeasonalStampCollection;
        delayEffect(GS->frameCounter + scaledFrameCount(2 * (std::abs(b->i) + std::abs(b->j))), record);
    }
}

void PlayManager::onSpinButton(bool forced) {
    if (!forced && countBulletBubbles() > 0) return;
    engine::GameObject* group = GS->gridGroup.Get();
    auto* spin = group != nullptr ? group->GetComponent<gridGroupComponent>() : nullptr;
    if (spin == nullptr) return;
    spin->rotationSpeed = spin->rotationSpeed < 0 ? -kSpinSpeed : kSpinSpeed;
    GS->spinning = true;
    GS->previousInGameBoosterUsedFrame = GS->frameCounter;
}
