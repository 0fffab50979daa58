/*
 * Builds each tween from a getter and a setter that capture the renderer pointer, then lets
 * BindTween tie it to the renderer's life.
 */
#include "engine/tween/sprite_tweens.h"

#include "engine/tween/tween_binding.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Tween TweenFade(SpriteRenderer* r, float alpha, float seconds) {
    // Reads the colour again at each write, so red, green and blue may change meanwhile.
    return BindTween(r, TweenManager::Instance().To([r] { return r->color().a; },
                                                    [r](float a) { r->SetColor(r->color().WithAlpha(a)); },
                                                    alpha, seconds));
}

Tween TweenColor(SpriteRenderer* r, Color color, float seconds) {
    return BindTween(r, TweenManager::Instance().To([r] { return r->color(); },
                                                    [r](Color c) { r->SetColor(c); }, color, seconds));
}

}  // namespace engine
