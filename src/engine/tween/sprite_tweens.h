#pragma once

#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace engine {

// Tweens of a sprite's colour, run by TweenManager::Instance(); the renderer is their target and
// they stop by themselves when it is destroyed.
Tween TweenFade(SpriteRenderer* renderer, float alpha, float seconds);
Tween TweenColor(SpriteRenderer* renderer, Color color, float seconds);

}  // namespace engine
