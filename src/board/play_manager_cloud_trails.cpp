/*
 * Leaves a trail of fading puffs, held in GS->cloudEffect. throwCloudEffect files each puff under
 * the next Counter value, and handleCloudEffects dims them on each call until decimate destroys
 * them and drops their entries. Without a cloudEffect, both throwing and fading do nothing.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kPuffWidthRadii = 0.7f;
// Levels whose skies are dark enough for fainter puffs.
constexpr int kFaintPuffFirstLevel = 23;
constexpr int kFaintPuffLastLevel = 165;
constexpr float kFaintPuffAlpha = 0.3f;
constexpr float kPuffAlpha = 0.7f;
// At 0.98 per nominal frame, a puff starting at 0.7 falls below this after about 211 frames, and
// one starting at 0.3 after about 169.
constexpr float kPuffGone = 0.01f;

}  // namespace

engine::GameObject* PlayManager::getNewCloudObject() {
    engine::GameObject* puff = BubbleLayers::Instance(BoardSprites::cloudPuff);
    scaleToPix(puff, GS->circleSize * kPuffWidthRadii);
    // Both ends of the range are included, and without a gameLevel the stronger alpha is used.
    const bool faint =
        GS->gameLevel && *GS->gameLevel >= kFaintPuffFirstLevel && *GS->gameLevel <= kFaintPuffLastLevel;
    if (auto* sprite = puff->GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(engine::Color::White().WithAlpha(faint ? kFaintPuffAlpha : kPuffAlpha));
    return puff;
}

void PlayManager::throwCloudEffect(float x, float y) {
    if (!GS->cloudEffect) return;
    CloudEffect& trail = *GS->cloudEffect;
    trail.Counter += 1;
    engine::GameObject* puff = getNewCloudObject();
    trail.table[trail.Counter] = puff->handle();
    const float u1 = engine::Random::Value();
    const float u2 = engine::Random::Value();
    // The factors come to 0.1, so each puff lands within 0.05 of the given point on either axis.
    puff->transform()->SetPosition({x + (u1 - 0.5f) * 0.5f * 10 * 0.02f, y + (u2 - 0.5f) * 0.5f * 10 * 0.02f, 0});
    puff->transform()->SetLocalEulerZ(engine::Random::Range(0.0f, 360.0f));
    const float u3 = engine::Random::Value();
    // Sizes vary from 0.6 to 1.4 times the normal one.
    puff->transform()->SetLocalScale(puff->transform()->localScale() * ((u3 - 0.5f) * 0.8f + 1));
}

void PlayManager::handleCloudEffects() {
    if (!GS->cloudEffect) return;
    std::map<int, GameObjectHandle>& table = GS->cloudEffect->table;
    // Raising to fpsFactor() keeps the fade even: two half steps dim as much as one whole step.
    const float fade = std::pow(0.98f, fpsFactor());
    // The loop walks a copy because decimate erases from the table, which would invalidate the
    // iterator of a loop over the table itself.
    const std::vector<std::pair<int, GameObjectHandle>> snapshot(table.begin(), table.end());
    for (const auto& [key, handle] : snapshot) {
        engine::GameObject* puff = handle.Get();
        auto* sprite = puff != nullptr ? puff->GetComponent<engine::SpriteRenderer>() : nullptr;
        // An entry without a sprite could never fade out, so it is dropped at once.
        if (sprite == nullptr) {
            decimate(table, key);
            continue;
        }
        const float alpha = sprite->color().a * fade;
        sprite->SetColor(sprite->color().WithAlpha(alpha));
        if (alpha < kPuffGone) decimate(table, key);
    }
}

// An unknown key is ignored, and an entry whose object is already gone is still erased. A running
// tween is killed before its object is destroyed.
void PlayManager::decimate(std::map<int, GameObjectHandle>& table, int key) {
    const auto found = table.find(key);
    if (found == table.end()) return;
    if (engine::GameObject* object = found->second.Get()) {
        if (auto* bubble = object->GetComponent<bubbleComponent>(); bubble != nullptr && bubble->tween.IsActive())
            bubble->tween.Kill();
        engine::Object::Destroy(object);
    }
    table.erase(found);
}
