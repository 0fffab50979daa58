// The level is won: the queue is flushed and the remaining bubbles blasted.
// Stars, score, rewards and the victory screen come with the outcome screens.

#include <cmath>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

namespace {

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

void PlayManager::deleteAllBubbles() {
    for (const GameObjectHandle& slot : GS->grid) {
        const engine::GameObject* object = slot.Get();
        const auto* b = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (b != nullptr && Blasted(*b)) emptyGridLocation(b->i, b->j, false);
    }
}
