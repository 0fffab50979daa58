/*
 * Treats the sprites of an object and its descendants as one group, to set, cap or scale their
 * alpha or switch their drawing. The group functions get their list from SpritesOf, and alpha
 * changes go through SetSpriteAlpha, which takes the sprite's present colour and replaces only its
 * alpha. Sizing and reading alpha look at the object's own sprite alone.
 */
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kDimmedAlpha = 0.5f;
constexpr float kDimSeconds = 0.25f;

// The sprites of an object: its own and all its descendants', in one search.
std::vector<engine::SpriteRenderer*> SpritesOf(engine::GameObject* ob) {
    return ob->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void SetSpriteAlpha(engine::SpriteRenderer* sprite, float alpha) {
    sprite->SetColor(sprite->color().WithAlpha(alpha));
}

}  // namespace

void PlayManager::scaleToPix(engine::GameObject* ob, float pix) {
    const auto* sprite = ob->GetComponent<engine::SpriteRenderer>();
    const float width = sprite != nullptr ? sprite->bounds().size.x : 0;
    if (width <= 0) return;
    // The width is measured at the present scale, so the ratio corrects it: width 2 and a target
    // of 3 multiply the scale by 1.5 on all axes. A missing sprite or zero width returned above,
    // before the division.
    ob->transform()->SetLocalScale(ob->transform()->localScale() * (pix / width));
}

void PlayManager::setAlphaChildren(engine::GameObject* ob, float alpha) {
    auto* own = ob->GetComponent<engine::SpriteRenderer>();
    for (engine::SpriteRenderer* sprite : SpritesOf(ob)) {
        // The object's own sprite is in the list and is left out by pointer; if it has none, every
        // sprite found is changed.
        if (sprite != own) SetSpriteAlpha(sprite, alpha);
    }
}

void PlayManager::setAlphaAll(engine::GameObject* ob, float alpha) {
    for (engine::SpriteRenderer* sprite : SpritesOf(ob)) SetSpriteAlpha(sprite, alpha);
}

void PlayManager::setAlphaAllMax(engine::GameObject* ob, float alpha) {
    for (engine::SpriteRenderer* sprite : SpritesOf(ob)) {
        // Only lowers alpha: a limit of 0.5 turns 0.8 into 0.5 and leaves 0.3 alone.
        if (sprite->color().a > alpha) SetSpriteAlpha(sprite, alpha);
    }
}

float PlayManager::getAlpha(engine::GameObject* ob) {
    const auto* sprite = ob->GetComponent<engine::SpriteRenderer>();
    // An object without a sprite of its own reads as fully transparent.
    return sprite != nullptr ? sprite->color().a : 0;
}

void PlayManager::multiplyAlpha(engine::GameObject* ob, float mul) {
    for (engine::SpriteRenderer* sprite : SpritesOf(ob)) SetSpriteAlpha(sprite, sprite->color().a * mul);
    if (auto* own = ob->GetComponent<engine::SpriteRenderer>()) SetSpriteAlpha(own, own->color().a * mul);
}

void PlayManager::enableAll(engine::GameObject* ob, bool enabled) {
    // Only the renderers are switched, not the objects, so handleStars can hide a star and go on
    // moving it.
    for (engine::SpriteRenderer* sprite : SpritesOf(ob)) sprite->SetEnabled(enabled);
}

void PlayManager::TryToDim() {
    engine::GameObject* dimmer = (UIManager::instance != nullptr ? UIManager::instance->GetLevelBackgroundDimmer() : nullptr);
    if (dimmer == nullptr) return;
    // The dimmer is activated before its fade to half alpha starts.
    dimmer->SetActive(true);
    engine::TweenFade(dimmer->GetComponent<engine::SpriteRenderer>(), kDimmedAlpha, kDimSeconds);
}
