#pragma once

#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

// Tweens of UI components, run by TweenManager::Instance(); the component is their target and they
// stop by themselves when it is destroyed. Moves and scales of a UI object's Transform are the
// transform tweens.

Tween TweenFade(Image* image, float alpha, float seconds);
Tween TweenFade(Text* text, float alpha, float seconds);
Tween TweenFade(CanvasGroup* group, float alpha, float seconds);
Tween TweenColor(Image* image, Color color, float seconds);
Tween TweenColor(Text* text, Color color, float seconds);
Tween TweenFillAmount(Image* image, float amount, float seconds);

Tween TweenAnchorPos(RectTransform* rect, Vec2 to, float seconds);
Tween TweenAnchorPosX(RectTransform* rect, float x, float seconds);
Tween TweenAnchorPosY(RectTransform* rect, float y, float seconds);
Tween TweenAnchorMin(RectTransform* rect, Vec2 to, float seconds);
Tween TweenAnchorMax(RectTransform* rect, Vec2 to, float seconds);
Tween TweenPivot(RectTransform* rect, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform* rect, Vec2 to, float seconds);
// The anchored position shaking about where it is (see TweenManager::Shake; z of strength unused).
Tween TweenShakeAnchorPos(RectTransform* rect, float seconds, Vec2 strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);

// One character's scale swinging out by punch and back (see TweenManager::Punch).
Tween TweenPunchCharacterScale(Text* text, int characterIndex, float punch, float seconds, int vibrato = 10,
                               float elasticity = 1.0f);

}  // namespace engine
