/*
 * Animates loose effect bubbles, the camera shake and the glows that warn near the edge of the
 * play area. throwEffect files an object in GS->effects under a new key, and updateEffects then
 * moves, scales and fades it until it is destroyed and its entry erased. Glows lie outside that
 * table: getNewGlowEffect makes them and handleGlowEffect places and dims them. Most steps are
 * scaled by fpsFactor() to keep the motion alike at different frame rates, as are the fadeTo
 * blends.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kEffectScale = 0.85f;
constexpr int kEffectOrderRaise = 3;
constexpr float kPoppedWidth = 1.12f;
constexpr float kFadedOut = 0.03f;
constexpr float kBelowScreen = -17;
constexpr int kShakeFrames = 40;
constexpr float kGlowWidth = 1.6f;
// About 7.24 squared: the half width of the play area less one bubble radius.
constexpr double kGlowFreeRadiusSquared = 52.41759765675071;
constexpr float kGlowReach = 4.4f;
constexpr float kGlowOffScale = 0.92f;

// An object without a sprite of its own counts as fully faded, so updateEffects removes it in the
// same pass.
float OwnAlpha(engine::GameObject* object) {
    const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->color().a : 0;
}

void ScaleOwnAlpha(engine::GameObject* object, float factor) {
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(sprite->color().WithAlpha(sprite->color().a * factor));
}

// The z scale is left as it is.
void ScaleXY(engine::Transform* t, float factor) {
    const engine::Vec3 s = t->localScale();
    t->SetLocalScale({s.x * factor, s.y * factor, s.z});
}

}  // namespace

// yv counts only together with xv; without xv both speeds are drawn at random. A reusable object
// is ignored for JewelColour, which uses its own template.
engine::GameObject* PlayManager::throwEffect(float x, float y, int num, std::optional<float> xv,
                                             std::optional<float> yv, engine::GameObject* reusable) {
    GS->effectCounter += 1;
    const int key = GS->effectCounter;
    engine::GameObject* object = nullptr;
    if (num == JewelColour) {
        object = BubbleLayers::Instance(BoardSprites::starGlowBall);
    } else {
        object = reusable;
        if (object == nullptr) {
            object = getNewBubbleObject(num);
            // Only a newly made bubble is raised; a reused one keeps its sorting order.
            if (auto* sprite = object->GetComponent<engine::SpriteRenderer>())
                sprite->SetSortingOrder(sprite->sortingOrder() + kEffectOrderRaise);
        }
        BubbleLayers::ScaleBy(object, kEffectScale);
    }
    GS->effects[key] = object->handle();

    auto* effect = object->GetComponent<bubbleComponent>();
    if (effect == nullptr) effect = object->AddComponent<bubbleComponent>();
    engine::GameObject* group = GS->effectGroup.Get();
    object->transform()->SetParent(group != nullptr ? group->transform() : nullptr, true);
    object->transform()->SetPosition({x, y, 0});

    if (xv) {
        effect->xv = *xv;
        effect->yv = yv.value_or(0);
    } else {
        // The random speeds lie between -0.1 and 0.1 per nominal frame.
        effect->xv = (engine::Random::Value() * 10 - 5) * 0.02f;
        effect->yv = (engine::Random::Value() * 10 - 5) * 0.02f;
    }
    // The sideways speed is cut to 0.014 of its value and a fixed fall is added: a yv of 0.1
    // becomes 0.0014 - 0.06 = -0.0586, so these effects start almost straight down.
    if (num == 11) {
        effect->xv = effect->xv * 0.7f * 0.02f;
        effect->yv = effect->yv * 0.7f * 0.02f - 0.06f;
    }
    effect->num = num;
    // Between -5 and 5 degrees per nominal frame, applied in updateEffects.
    effect->rotationSpeed = engine::Random::Value() * 10 - 5;
    return object;
}

void PlayManager::updateEffects() {
    const float f = fpsFactor();
    // A negative previousflash means that there is no shake to play.
    if (GS->previousflash >= 0) {
        const int d = GS->frameCounter - GS->previousflash;
        engine::Camera* camera = engine::Camera::main();
        // The last frame is included on purpose: there y stays 0, which puts the camera back at
        // rest. After it the camera is left alone.
        if (camera != nullptr && d <= scaledFrameCount(kShakeFrames)) {
            engine::Transform* view = camera->transform();
            const engine::Vec3 at = view->position();
            float y = 0;
            if (d < scaledFrameCount(kShakeFrames)) {
                // The swing starts at 1.2 * 0.02 * 1.25 = 0.03 and, with f at 1, has shrunk to
                // about 0.011 after 40 frames.
                y = std::cos(2 * f * static_cast<float>(GS->frameCounter)) * 1.2f *
                    std::exp(f * static_cast<float>(d) / -40.0f) * 0.02f * 1.25f;
            }
            view->SetPosition({at.x, y, at.z});
        }
    }

    const float slow = std::pow(0.99f, f);
    const float fade = std::pow(0.98f, f);
    // A copy is walked because entries are erased from GS->effects inside the loop.
    const std::vector<std::pair<int, GameObjectHandle>> snapshot(GS->effects.begin(), GS->effects.end());
    for (const auto& [key, handle] : snapshot) {
        engine::GameObject* object = handle.Get();
        auto* effect = object != nullptr ? object->GetComponent<bubbleComponent>() : nullptr;
        if (effect == nullptr) {
            GS->effects.erase(key);
            continue;
        }
        engine::Transform* t = object->transform();
        t->SetLocalEulerZ(t->localEulerZ() + effect->rotationSpeed * f);
        const bool block = effect->style == "block";
        // Kinds above Bubble6 and blocks fly and fade from the start. The others first grow on the
        // spot, then fall and shrink once shrinking is set.
        if (effect->num > Bubble6 || block) {
            t->SetPosition(t->position() + engine::Vec3{effect->xv, effect->yv, 0} * f);
            effect->xv = effect->xv * slow + GS->xGravity * f;
            effect->yv = effect->yv * slow + GS->yGravity * f;
            t->SetLocalScale(t->localScale() * slow);
            for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
                sprite->SetColor(sprite->color().WithAlpha(sprite->color().a * fade));
            ScaleOwnAlpha(object, fade);
            if (effect->num == Ice) {
                // Peeled layers: quick to stop, quick to fade, lifted against part of the gravity.
                const float halve = std::pow(2.0f, -f);
                // The speed is halved before the lift is added, so the lift itself is not halved
                // in this step. At f = 1 an ice layer starting from rest gets 0.5 - 0.2 = 0.3 of
                // yGravity.
                effect->yv *= halve;
                effect->xv *= halve;
                multiplyAlpha(object, std::pow(0.9f, f));
                effect->yv += GS->yGravity * -0.2f * f;
            }
        } else if (effect->shrinking) {
            t->SetPosition(t->position() + engine::Vec3{effect->xv, effect->yv, 0} * f);
            // Gravity is added once per real frame here, not per nominal frame.
            effect->xv = effect->xv * slow + GS->xGravity;
            effect->yv = effect->yv * slow + GS->yGravity;
            ScaleXY(t, slow);
            ScaleOwnAlpha(object, fade);
        } else {
            // Growth is 15 percent per nominal frame. A sprite 1.0 wide reaches 1.15, passes 1.12,
            // is set back to exactly 1.12 and begins to shrink on the next call.
            ScaleXY(t, std::pow(1.15f, f));
            const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
            if (sprite != nullptr && sprite->bounds().size.x > kPoppedWidth) {
                effect->shrinking = true;
                scaleToPix(object, kPoppedWidth);
            }
        }
        // A fade from full alpha at 0.98 per nominal frame takes about 174 frames to get here,
        // unless the object drops below the screen first. Its tween is ended before the object is
        // destroyed.
        if (OwnAlpha(object) < kFadedOut || t->position().y < kBelowScreen) {
            if (effect->tween.IsActive()) effect->tween.Kill();
            engine::Object::Destroy(object);
            GS->effects.erase(key);
        }
    }
}

// The template is picked by the background at creation, so a later change of background does not
// alter an existing glow. The parent is the effect group, not the bubble, so handleGlowEffect has
// to move the glow along.
engine::GameObject* PlayManager::getNewGlowEffect() {
    engine::GameObject* glow =
        BubbleLayers::Instance(GetIsLightBackground() ? BoardSprites::warningSignLight : BoardSprites::warningSignSpace);
    scaleToPix(glow, kGlowWidth);
    quickParent(glow, GS->effectGroup.Get());
    return glow;
}

void PlayManager::handleGlowEffect(engine::GameObject* bubble, float gx, float gy) {
    auto* record = bubble->GetComponent<bubbleComponent>();
    engine::GameObject* glow = record != nullptr ? record->glowEffect.Get() : nullptr;
    engine::GameObject* group = GS->gridGroup.Get();
    if (glow == nullptr || group == nullptr) return;
    glow->transform()->SetPosition({gx, gy, 0});
    const engine::Vec3 g = group->transform()->position();
    const float d2 = (gx - g.x) * (gx - g.x) + (gy - g.y) * (gy - g.y);
    if (static_cast<double>(d2) <= kGlowFreeRadiusSquared) return;
    // Counted before the visibility tests, so a bubble whose glow stays hidden is included.
    GS->dangeballs += 1;
    // The distance to the nearest of the left, right and bottom edges: at (6, 0) these are 13.68,
    // 1.68 and 10.24, so m is 1.68.
    float m = std::min({gx + 7.68f, 7.68f - gx, gy + 10.24f});
    // The top edge counts only for bubbles whose distance from the group's centre, plus
    // circleSize, reaches beyond it.
    if (std::sqrt(d2) > 10.24f - g.y - GS->circleSize) m = std::min(m, 10.24f - gy);
    auto* sprite = glow->GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    // The glow is hidden when the edge is 4.4 or more away, and also while the group is scaled
    // down to 0.92 or less.
    if (m >= kGlowReach || group->transform()->localScale().x <= kGlowOffScale) {
        sprite->SetEnabled(false);
        return;
    }
    sprite->SetEnabled(true);
    // The pulse swings between 1 and 2, once in 120 frames when fpsFactor() is 1.
    const float pulse = std::sin(2 * std::numbers::pi_v<float> * 0.5f * fpsFactor() *
                                 static_cast<float>(GS->frameCounter) / 60.0f) *
                            0.5f +
                        1.5f;
    // The nearer the edge, the stronger the glow: with m = 1.1 and a pulse of 1.5 the alpha is
    // 0.75 * 0.5 * 1.5 * 0.5, about 0.28. At the edge itself it peaks at 0.5.
    sprite->SetColor(engine::Color::White().WithAlpha((kGlowReach - m) / kGlowReach * 0.5f * pulse * 0.5f));
}

// speed is the share of the remaining way covered in one nominal frame. At 0.1 and an fpsFactor()
// of 2, k is 1 - 0.81 = 0.19, the same as two single steps. It should lie between 0 and 1, since
// above 1 the power has a negative base and can yield NaN.
engine::Vec3 PlayManager::fadeTo(engine::Vec3 from, engine::Vec3 to, float speed) {
    const float k = 1 - std::pow(1 - speed, fpsFactor());
    return to * k + from * (1 - k);
}

// Alpha is blended along with the three colour channels.
engine::Color PlayManager::fadeTo(engine::Color from, engine::Color to, float speed) {
    const float k = 1 - std::pow(1 - speed, fpsFactor());
    return {to.r * k + from.r * (1 - k), to.g * k + from.g * (1 - k), to.b * k + from.b * (1 - k),
            to.a * k + from.a * (1 - k)};
}

// From 10 towards 20 at speed 0.25, one nominal frame gives 5 + 7.5 = 12.5. The value nears the
// target without a final snap, so callers should not wait for exact equality.
float PlayManager::fadeTo(float from, float to, float speed) {
    const float k = 1 - std::pow(1 - speed, fpsFactor());
    return to * k + from * (1 - k);
}
