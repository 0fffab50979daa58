/*
 * Builds tweens of UI components from a getter and a setter lambda over the component's own
 * accessors. Each function creates the tween in the shared manager and passes it with the
 * component to BindTween. The lambdas hold the component as a bare pointer, so the binding is what
 * has to stop the tween once the component is destroyed; a tween added here without it would go on
 * calling through that pointer.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/tween/tween_binding.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

TweenManager& Tweens() {
    return TweenManager::Instance();
}

// Works for any type with alpha() and SetAlpha(float). The alpha travels as a plain float, so an
// overshooting ease can hand SetAlpha a value outside 0..1.
template <class G>
Tween FadeGraphic(G* g, float alpha, float seconds) {
    return BindTween(
        g, Tweens().To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, seconds));
}

// Goes through the Color arithmetic, which holds each channel in 0..1 and moves alpha along with
// the rest; to keep the alpha, pass a colour that already has it.
template <class G>
Tween ColorGraphic(G* g, Color color, float seconds) {
    return BindTween(
        g, Tweens().To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, color, seconds));
}

// A vector of the rectangle, read and written through its accessors.
Tween RectTo(RectTransform* r, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 to,
             float seconds) {
    // Each step writes both axes. If a single-axis tween runs on the same property, the one
    // advanced later in the frame decides the shared axis.
    return BindTween(
        r, Tweens().To([r, get] { return (r->*get)(); }, [r, set](Vec2 v) { (r->*set)(v); }, to, seconds));
}

}  // namespace

Tween TweenFade(Image* image, float alpha, float seconds) {
    return FadeGraphic(image, alpha, seconds);
}
Tween TweenFade(Text* text, float alpha, float seconds) {
    return FadeGraphic(text, alpha, seconds);
}
Tween TweenColor(Image* image, Color color, float seconds) {
    return ColorGraphic(image, color, seconds);
}
Tween TweenColor(Text* text, Color color, float seconds) {
    return ColorGraphic(text, color, seconds);
}

Tween TweenFade(CanvasGroup* g, float alpha, float seconds) {
    return BindTween(
        g, Tweens().To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, seconds));
}

Tween TweenFillAmount(Image* i, float amount, float seconds) {
    // The amount is not clamped here: from 0 to 1 with an ease value of 1.1, SetFillAmount
    // receives 1.1.
    return BindTween(i, Tweens().To([i] { return i->fillAmount(); }, [i](float a) { i->SetFillAmount(a); },
                                    amount, seconds));
}

Tween TweenAnchorPos(RectTransform* r, Vec2 to, float seconds) {
    return RectTo(r, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchorPosX(RectTransform* r, float x, float seconds) {
    return BindTween(r, Tweens().To([r] { return r->anchoredPosition().x; },
                                    [r](float v) {
                                        // The other axis is read afresh at each step, so an X and
                                        // a Y tween can run side by side: with v at 40 and y just
                                        // moved to 12, this writes (40, 12). A y captured at the
                                        // start would undo the other tween.
                                        r->SetAnchoredPosition({v, r->anchoredPosition().y});
                                    },
                                    x, seconds));
}

Tween TweenAnchorPosY(RectTransform* r, float y, float seconds) {
    return BindTween(r, Tweens().To([r] { return r->anchoredPosition().y; },
                                    [r](float v) {
                                        r->SetAnchoredPosition({r->anchoredPosition().x, v});
                                    },
                                    y, seconds));
}

Tween TweenAnchorMin(RectTransform* r, Vec2 to, float seconds) {
    return RectTo(r, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, to, seconds);
}

Tween TweenAnchorMax(RectTransform* r, Vec2 to, float seconds) {
    return RectTo(r, &RectTransform::anchorMax, &RectTransform::SetAnchorMax, to, seconds);
}

Tween TweenPivot(RectTransform* r, Vec2 to, float seconds) {
    return RectTo(r, &RectTransform::pivot, &RectTransform::SetPivot, to, seconds);
}

Tween TweenSizeDelta(RectTransform* r, Vec2 to, float seconds) {
    return RectTo(r, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenShakeAnchorPos(RectTransform* r, float seconds, Vec2 strength, int vibrato, float randomness,
                          bool fadeOut) {
    // Shake works on Vec3, so the position is widened for reading and cut back to x and y for
    // writing.
    return BindTween(r, Tweens().Shake([r] { return Vec3{r->anchoredPosition()}; },
                                       [r](Vec3 p) { r->SetAnchoredPosition(p.xy()); }, seconds,
                                       Vec3{strength}, vibrato, randomness, fadeOut));
}

Tween TweenPunchCharacterScale(Text* t, int index, float punch, float seconds, int vibrato,
                               float elasticity) {
    return BindTween(t, Tweens().Punch(
                            [t, index] {
                                // The single scale rides in x, with y and z as zero padding that
                                // the setter ignores. The punch is laid out the same way, so only
                                // x swings.
                                return Vec3{t->characterScale(index), 0.0f, 0.0f};
                            },
                            [t, index](Vec3 s) { t->SetCharacterScale(index, s.x); }, Vec3{punch, 0.0f, 0.0f},
                            seconds, vibrato, elasticity));
}

}  // namespace engine
