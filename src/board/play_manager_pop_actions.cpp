// What one due record of the delayed-effect queue does: pop, peel or replace
// its bubble, refill the cell, sound, and splash a colour pop onto its
// neighbours; a member of a falling block pops in the air.

#include <cmath>
#include <optional>
#include <string>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "events/timed_challenge_manager.h"
#include "frame/scene_transition_manager.h"
#include "frame/special_fx_manager.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_manager.h"

namespace {

// Shared by the butterfly and the loud clips, since several records may run within a very short
// time.
constexpr float kThrottleSeconds = 0.02f;
constexpr int kOrderRaise = 3;
constexpr int kHeavyImpact = 3;
constexpr int kMediumImpact = 2;
constexpr int kSplashes = 3;
constexpr int kZoomOrder = 999;
constexpr float kZoomFactor = 5;
constexpr float kZoomSeconds = 0.25f;
constexpr float kZoomHapticAt = 0.2f;

// With Value() between 0 and 1 this gives a random speed from -0.1 to 0.1, so that effects thrown
// from the same place drift apart.
float Kick() {
    return (10 * engine::Random::Value() - 5) * 0.02f;
}

// A collected stamp or butterfly: its counter drops by one at once and rises
// again when the item, flying from where the bubble was, reaches it.
void FlyToCollectibleCounter(const std::optional<std::string>& itemType, const std::string& appearSound,
                             engine::Vec3 from, bool flyingAnimation) {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || !itemType) return;
    engine::GameObject* counter = ui->GetCollectibleItemCounter(*itemType);
    auto* display = counter != nullptr ? counter->GetComponentInChildren<UIDisplayCounterScript>(true) : nullptr;
    if (display == nullptr || display->symbol == nullptr) return;
    auto* canvas = display->symbol->gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (canvas == nullptr) return;
    // Lowered only after every lookup above has succeeded. The callback below is what adds the one
    // back, so leaving early after this point would keep the counter one too low.
    display->IncreasePermanently(-1);
    // The counter may be destroyed while the item is still flying. The callback therefore holds a
    // handle and does nothing if it no longer resolves.
    const engine::Handle<UIDisplayCounterScript> shown = engine::HandleOf(display);
    ui->AnimateRewards(
        1, display->symbol->sprite(), canvas->GetComponent<engine::RectTransform>(),
        display->symbol->rectTransform(),
        [shown](int) {
            if (UIDisplayCounterScript* c = shown.Get()) c->IncreasePermanently(1);
        },
        nullptr, 0, appearSound, from, flyingAnimation);
}

void PopBurst(engine::Vec3 at) {
    if (SpecialFXManager* fx = SpecialFXManager::instance) fx->PopEffect(at);
}

void RaiseSortingOrders(engine::GameObject* b) {
    if (auto* own = b->GetComponent<engine::SpriteRenderer>()) own->SetSortingOrder(own->sortingOrder() + kOrderRaise);
    for (engine::SpriteRenderer* sprite : b->GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->SetSortingOrder(sprite->sortingOrder() + kOrderRaise);
}

}  // namespace

// Carries out one record. Its action runs first, then the bubble's parent decides the path: a
// bubble outside the grid group pops in the air and ends there, while one in the grid is peeled,
// replaced or removed and may then hit its neighbours. offBoard is only ever set to true here, so
// the caller has to initialise it.
void PlayManager::runDelayedEffect(const delayedEffectClass& R, bool& offBoard) {
    // Comes before the object checks, so a record may carry an action without a living bubble.
    if (R.action) R.action();
    engine::GameObject* b = R.Object.Get();
    // Time has passed since the record was filed. A bubble that is gone, about to be destroyed or
    // detached is skipped without an error.
    if (b == nullptr || b->destroyRequested() || b->transform()->parent() == nullptr) return;
    auto* bubble = b->GetComponent<bubbleComponent>();
    if (bubble == nullptr) return;
    const engine::Vec3 at = b->transform()->position();
    const float x = at.x;
    const float y = at.y;
    engine::GameObject* group = GS->gridGroup.Get();

    // Only bubbles directly under the grid group belong to a cell. For others R.i and R.j are not
    // used, and the block they hang from supplies tint and scale.
    if (group == nullptr || b->transform()->parent() != group->transform()) {
        engine::GameObject* parent = b->transform()->parent()->gameObject();
        const auto* parentSprite = parent->GetComponent<engine::SpriteRenderer>();
        if (parentSprite == nullptr) return;
        const engine::Color colour = parentSprite->color();
        const float S = parent->transform()->localScale().x;
        const float s = b->transform()->localScale().x;
        PopBurst(at);
        engine::GameObject* E = throwEffect(x, y, bubble->num, Kick(), Kick(), b);
        if (auto* sprite = E->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
        // The effect takes the bubble's scale within the block times the block's own: 0.5 and 0.8
        // give 0.4. Only x is read, so both are taken to be uniformly scaled.
        E->transform()->SetLocalScale({S * s, S * s, S * s});
        offBoard = true;
        return;
    }

    const engine::Vec2 spin = getSpeedVector(x, y);
    const float h = spin.x;
    const float l = spin.y;
    // Copied before the cell is emptied and refilled, because the sounds and the splash at the end
    // still need the kind that popped.
    const int kind = bubble->num;
    // A peeled chain keeps its cell. Leaving here skips the emptying, the replacement, and the
    // sounds and splash further down.
    if (R.peelOnly && kind == ChainStrength1) {
        popChain(b, h, l);
        return;
    }
    if (R.peelOnly && kind == MagicChain) {
        popMagicChain(b, h, l);
        return;
    }

    // The cell must still hold this bubble: an earlier record may have
    // replaced it, and emptying the cell then would remove the newcomer.
    if (GS->grid[static_cast<std::size_t>(gridName(R.i, R.j))].Get() != b) return;
    engine::GameObject* E = throwEffect(x, y, kind, h + Kick(), l + Kick(), b);
    emptyGridLocation(R.i, R.j, true);
    if (!R.useReplaceWithBombZoomAnimation && !R.skipFlash) PopBurst(at);
    RaiseSortingOrders(b);

    // Read before the cell is refilled. The ice, normal and rainbow replacements carry both marks
    // over to the new bubble, so the items are not collected yet.
    const bool stamp = bubble->hasSeasonalStamp;
    const bool butterfly = bubble->hasButterfly;
    // The replacements are tried in this order and the first one requested wins. Stamps and
    // butterflies are collected only in the last branch, when no replacement was requested.
    if (R.replaceWithIce) {
        // The ice keeps an inner colour that is already there, otherwise takes the bubble's own
        // kind if that is a colour, and otherwise draws a random one.
        const int inner = bubble->innernum ? *bubble->innernum : IsColour(kind) ? kind : randomOccurringColour();
        setGrid(R.i, R.j, DoubleIce, nullptr, inner, std::nullopt, stamp, nullptr, butterfly, b);
    } else if (R.replaceWithNormalBubble >= 1) {
        setGrid(R.i, R.j, R.replaceWithNormalBubble, nullptr, std::nullopt, std::nullopt, stamp, nullptr, butterfly, b);
        for (int n = 0; n < kSplashes; ++n) {
            const float sx = h + (10 * engine::Random::Value() - 5) * 0.024f;
            // Subtracting 2.5 instead of 5 shifts the range to -0.06 up to 0.18, so the splashes
            // tend towards positive y, while sx stays even between -0.12 and 0.12.
            const float sy = l + (10 * engine::Random::Value() - 2.5f) * 0.024f;
            throwEffect(x, y, R.replaceWithNormalBubble, sx, sy);
        }
        // The repainted bubble leaves no trace; only the splashes fly.
        for (auto it = GS->effects.begin(); it != GS->effects.end(); ++it) {
            if (it->second.Get() == E) {
                // The entry goes before the object is destroyed, so the effects container keeps no
                // handle to it. Erasing ends the use of the iterator, hence the break.
                GS->effects.erase(it);
                break;
            }
        }
        engine::Object::Destroy(E);
    } else if (R.replaceWithRainbow) {
        setGrid(R.i, R.j, RainbowIce, nullptr, std::nullopt, std::nullopt, stamp, nullptr, butterfly, b);
    } else if (R.replaceWithBomb >= 1) {
        engine::GameObject* bomb = setGrid(R.i, R.j, R.replaceWithBomb, nullptr, std::nullopt, std::nullopt, false,
                                           nullptr, false);
        if (bomb != nullptr && R.useReplaceWithBombZoomAnimation) {
            engine::SpriteRenderer* first = bomb->GetComponentInChildren<engine::SpriteRenderer>(true);
            const int order = first != nullptr ? first->sortingOrder() : 0;
            if (first != nullptr) first->SetSortingOrder(kZoomOrder);
            engine::Transform* t = bomb->transform();
            // The final size has to be read before the enlargement. The bomb starts at five times
            // this size and shrinks back to it within 0.25 seconds.
            const engine::Vec3 size = t->localScale();
            const GameObjectHandle handle = bomb->handle();
            t->SetLocalScale(size * kZoomFactor);
            engine::Sequence zoom = engine::TweenManager::Instance().CreateSequence();
            zoom.SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
            zoom.Insert(0, engine::TweenScale(t, size, kZoomSeconds).SetEase(engine::Ease::Linear));
            // Fires 0.05 seconds before the shrinking ends, so sound and haptic lead the landing
            // slightly.
            zoom.InsertCallback(kZoomHapticAt, [] {
                BoardFeedback::Haptic(kMediumImpact);
                BoardFeedback::Play("pregameBoosterActivateClip", 1);
            });
            // The bomb may disappear during the zoom, so the callback resolves a handle. If the
            // bomb is still there, it gives back the sorting order that was replaced by 999.
            zoom.OnComplete([handle, order] {
                engine::GameObject* done = handle.Get();
                if (done == nullptr) return;
                if (auto* sprite = done->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetSortingOrder(order);
                if (SpecialFXManager* fx = SpecialFXManager::instance) {
                    fx->EmitStars(done->transform(), 6, 2);
                    fx->EmitRing(done->transform());
                }
            });
        }
    } else if (!R.skipSeasonalStampCollection) {
        if (stamp) {
            GS->seasonalStampsCollected += 1;
            const TimedChallengeManager* events = TimedChallengeManager::instance;
            FlyToCollectibleCounter(GS->seasonalStickerTypeOnStartup,
                                    events != nullptr ? events->stickerPeelSound : "", at, false);
        }
        if (butterfly) {
            GS->butterfliesCollected += 1;
            BoardFeedback::PlayThrottled("butterflyFlapClip", 1, kThrottleSeconds);
            FlyToCollectibleCounter(GS->butterflyTypeOnStartup, "butterflyCollectionClip", at, true);
        }
    }

    // A record without points ends here, with neither a sound from the list below nor a hit on its
    // neighbours.
    if (R.points <= 0) return;
    const auto loud = [](const char* clip) {
        BoardFeedback::PlayThrottled(clip, 1, kThrottleSeconds);
        BoardFeedback::Haptic(kHeavyImpact);
    };
    if (kind == Bomb || kind == IceBomb || kind == RainbowBomb || kind == FlashBomb) loud("bombClip");
    if (kind == Meteor) loud("meteorHitClip");
    if (kind == PaintBubble || kind == ColorBomb) {
        static constexpr const char* kBlobs[] = {"liquidBlobClip1", "liquidBlobClip2", "liquidBlobClip3"};
        loud(kBlobs[engine::Random::Range(0, 3)]);
    }
    // Bombs, paint and other special kinds stop after their sound; only a popped colour reaches
    // the neighbours.
    if (!IsColour(kind)) return;

    for (const auto& [di, dj] : kNeighbourOffsets) {
        const int o = R.i + di;
        const int t = R.j + dj;
        if (std::abs(o) > 20 || std::abs(t) > 20) continue;
        // Each neighbour is read from the grid when its turn comes, so changes made by the hits
        // before it are seen.
        engine::GameObject* N = GS->grid[static_cast<std::size_t>(gridName(o, t))].Get();
        auto* n = N != nullptr ? N->GetComponent<bubbleComponent>() : nullptr;
        // A neighbour marked willDie is already due to go and takes no further hit.
        if (n == nullptr || n->willDie) continue;
        const int nKind = n->num;
        if (melts(*n)) {
            meltShell(N, h, l);
        } else if (nKind == RainbowIce) {
            // Hands over the colour that popped, which is why kind is passed here and not to the
            // other two calls.
            takeRainbowColour(N, kind, h, l);
        } else if ((nKind != HoneyComb && nKind != BubbleWrap) || n->lastHitShot != GS->shots) {
            // HoneyComb and BubbleWrap are passed over when lastHitShot equals the current shot
            // count. With both at 7 the hit is skipped, so several pops of one shot do not each
            // take a layer.
            hitLayer(N, h, l);
        }
    }
}
