/*
 * Registers two one-sprite effect objects as named templates, so that instantiating a name builds
 * a white object drawn above the bubbles. A name that is already registered is left alone, so
 * repeated calls change nothing.
 */
#include "board/board_effect_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Over the board's bubbles, their effects and the stars around the jewel.
constexpr int kEffectSortingOrder = 10;

void RegisterSpriteTemplate(std::string_view name, std::string_view sprite) {
    if (engine::Templates::Has(name)) return;
    // The builder runs later, so it owns copies of both names rather than the caller's views.
    engine::Templates::Register(std::string(name), [name = std::string(name), sprite = std::string(sprite)] {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>(sprite);
        renderer->SetColor(engine::Color::White());
        renderer->SetSortingOrder(kEffectSortingOrder);
        return object;
    });
}

}  // namespace

void BoardEffectTemplates::RegisterAll() {
    RegisterSpriteTemplate(winningStar, winningStarSprite);
    RegisterSpriteTemplate(whirl, whirlSprite);
}
