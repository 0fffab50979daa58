/*
 * Scales the round window sprite to enclose a miniature of the given radius, and rescales it
 * whenever the sprite changes.
 */
#include "screens/victory_level_window_script.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"

namespace {

// Room between the outermost bubble and the window's rim, in world units.
constexpr float kRim = 2.4f;

}  // namespace

void VictoryLevelWindowScript::FitAround(float radius) {
    // Stored before the null check, so ShowBackground can refit later.
    radius_ = radius;
    if (background == nullptr) return;
    const float width = engine::SpriteLibrary::Get(background->sprite()).sizeInUnits().x;
    if (width <= 0) return;
    // Radius 4 and sprite width 6.4 give 2 * 6.4 / 6.4 = 2.
    const float scale = 2 * (radius + kRim) / width;
    background->transform()->SetLocalScale({scale, scale, 1});
}

void VictoryLevelWindowScript::ShowBackground(const std::string& sprite) {
    if (background == nullptr || sprite.empty()) return;
    background->SetSprite(sprite);
    FitAround(radius_);
}
