// After the glass breaks the winning star grows and darkens while it fades,
// and goes once it is faint.

#include <cmath>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kGoneAlpha = 0.05f;
constexpr float kGrowth = 1.1f;
constexpr float kFade = 0.96f;
constexpr float kFadeStep = 0.005f;

}  // namespace

void PlayManager::handleWinningStarEffect() {
    engine::GameObject* star = GS->whirl.Get();
    if (star == nullptr) return;
    auto* sprite = star->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr || sprite->color().a <= kGoneAlpha) {
        engine::Object::Destroy(star);
        return;
    }
    const float f = fpsFactor();
    star->transform()->SetLocalScale(star->transform()->localScale() * std::pow(kGrowth, f));
    const float keep = std::pow(kFade, f);
    const float drop = kFadeStep * f;
    const engine::Color c = sprite->color();
    sprite->SetColor({c.r * keep - drop, c.g * keep - drop, c.b * keep - drop, c.a * keep - drop});
}
