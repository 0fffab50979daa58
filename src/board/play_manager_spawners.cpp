/*
 * Alters bubbles already on the board at random, turning some into blockers and marking others
 * with stickers or butterflies. Each pass starts from boardBubbles() and filters by the bubble's
 * number. Blockers are rolled bubble by bubble with the caller's chance, stickers with a chance
 * fitted to the number of candidates, and butterflies are drawn as a sample of a chosen size.
 * Blockers go through setGrid, while the other two only set a flag and add a graphic.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace {

constexpr float kStickersPerBoard = 10;
constexpr int kMostStickers = 15;
constexpr int kButterflyCount = 5;
constexpr int kButterflySpread = 2;

// Colours, rainbow ice and bubbles holding a colour: what a shot can clear.
bool IsClearable(const bubbleComponent& bubble) {
    return PlayManager::IsColour(bubble.num) || bubble.num == PlayManager::RainbowIce || bubble.innernum.has_value();
}

// Ends the tween the bubble holds as well as those that target its sprites; SpawnBlockers does
// this before it changes the cell.
void KillSpriteTweens(bubbleComponent& bubble) {
    if (bubble.tween.IsActive()) bubble.tween.Kill();
    for (engine::SpriteRenderer* sprite :
         bubble.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        engine::TweenManager::Instance().KillTarget(sprite);
}

}  // namespace

void PlayManager::SpawnBlockers(int blocker, float p, bool onlyDestroyableSpots) {
    for (bubbleComponent* bubble : boardBubbles()) {
        if (bubble->num <= Empty || bubble->num == JewelColour) continue;
        if (onlyDestroyableSpots && !IsClearable(*bubble)) continue;
        // Every eligible bubble gets its own roll, so p sets an average and not a count: 0.25 over
        // 40 bubbles gives about 10 blockers.
        if (!(p > engine::Random::Value())) continue;
        KillSpriteTweens(*bubble);
        setGrid(bubble->i, bubble->j, blocker);
    }
}

void PlayManager::SpawnSeasonalStickers() {
    std::vector<bubbleComponent*> candidates;
    for (bubbleComponent* bubble : boardBubbles()) {
        if (IsColour(bubble->num) || bubble->num == RainbowIce || bubble->innernum)
            candidates.push_back(bubble);
    }
    // Leaving here also keeps the division below from having a zero divisor.
    if (candidates.empty()) return;
    // With 40 candidates the chance is 0.25, about 10 stickers; with 10 or fewer it is 1 and all
    // are taken. The cap in the loop bounds a lucky run of rolls.
    const float p = std::min(1.0f, kStickersPerBoard / static_cast<float>(candidates.size()));
    int placed = 0;
    for (bubbleComponent* bubble : candidates) {
        if (placed >= kMostStickers) break;
        if (!(p > engine::Random::Value())) continue;
        bubble->hasSeasonalStamp = true;
        // The flag is set on every chosen bubble, but the graphic is added only for these kinds; a
        // chosen rainbow ice gets the flag alone.
        if (IsColour(bubble->num) || bubble->num == ChainStrength1 || bubble->num == MagicChain)
            AddSeasonalStampGraphic(bubble->gameObject());
        placed += 1;
    }
}

void PlayManager::SpawnButterflies() {
    std::vector<bubbleComponent*> candidates;
    for (bubbleComponent* bubble : boardBubbles()) {
        const int kind = bubble->num;
        // The range test relies on the numeric order of the kinds from Skull to Zombie.
        if (kind > Empty && !(kind >= Skull && kind <= Zombie) && kind != Honey) candidates.push_back(bubble);
    }
    const int active = ProgressManager::Instance()->GetActiveLevel();
    // The seed is built from the active level and the date string, so the count repeats for the
    // same level and date. The choice of bubbles does not use this generator.
    auto rng =
        Helper::GetRNG("ButterflyCount_" + std::to_string(active) + "_" + Helper::GetCurrentDateString());
    const int wanted = kButterflyCount + rng.Next(-kButterflySpread, kButterflySpread + 1);
    for (bubbleComponent* bubble : RandomChoiceN(candidates, wanted)) {
        bubble->hasButterfly = true;
        AddButterflyGraphic(bubble->gameObject());
    }
}
