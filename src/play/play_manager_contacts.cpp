// What a landed shot does to the special bubbles it touches: black holes
// swallow it, surprise bubbles call waves, zombies and honey convert it, a
// skull loses the level, and a shot that scored nothing melts ice, peels
// layers and colours rainbow ice.

#include <set>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "frame/scene_transition_manager.h"

namespace {

constexpr float kThrottleSeconds = 0.02f;
constexpr int kSwallowOrder = 4;
// A hole with layers left takes its time over a shot; its last layer gulps.
constexpr float kSwallowSeconds = 0.6f;
constexpr float kLastSwallowSeconds = 0.2f;
constexpr float kSwallowAlpha = 0.95f;
constexpr int kSkullOrder = 3;
constexpr float kSkullSeconds = 2;
constexpr float kSkullGrowth = 10;
constexpr float kSkullTurn = 200;

// Counts the touched bubbles that pass the test. An object without a bubble record is skipped, so
// tests can take the record by reference.
template <typename Test>
int CountTouched(const PlayManager& play, float x, float y, Test test) {
    int n = 0;
    for (engine::GameObject* touched : play.touchedBubbles(x, y))
        if (const bubbleComponent* b = BubbleLayers::BubbleOf(touched); b != nullptr && test(*b)) n += 1;
    return n;
}

// The turn of the whole board in degrees, or 0 once the group object is gone.
float GroupAngle(const PlayManager::gameState& gs) {
    engine::GameObject* group = gs.gridGroup.Get();
    return group != nullptr ? group->transform()->localEulerZ() : 0;
}

}  // namespace

// The contact cells can include empty ones, which are dropped here, so callers may use each object
// without a null check.
std::vector<engine::GameObject*> PlayManager::touchedBubbles(float x, float y) const {
    std::vector<engine::GameObject*> touched;
    for (engine::GameObject* cell : contactCells(x, y))
        if (cell != nullptr) touched.push_back(cell);
    return touched;
}

// Returns true when a hole took the shot. The first living hole in contact order gets it, and
// other touched holes keep their layers. A hole already filed to die is passed over.
bool PlayManager::blowHittingBlackHoles(float x, float y, engine::GameObject* bubble) {
    bubbleComponent* shot = BubbleLayers::BubbleOf(bubble);
    if (shot == nullptr) return false;
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* hole = BubbleLayers::BubbleOf(touched);
        if (hole == nullptr || hole->num != BlackHole || hole->willDie) continue;
        // Read before popBlackHole, which lowers it. A hole at phase 2 is peeled to 1, but the 2
        // kept here still picks the slow 0.6 s swallow; a hole at phase 1 gives 0.2 s.
        const int phase = hole->phase;
        const engine::Vec3 holeAt = touched->transform()->localPosition();
        popBlackHole(touched, 0, 0);

        delayedEffectClass record;
        record.i = shot->i;
        record.j = shot->j;
        record.Object = bubble->handle();
        record.skipFlash = true;
        // The shot is taken off the board through the delayed queue rather than destroyed here.
        // Its willDie mark and hidden sprite make it count as gone until that frame comes.
        delayEffect(GS->frameCounter + scaledFrameCount(1), record);
        shot->willDie = true;
        if (auto* sprite = bubble->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);

        // What the player sees go in: a picture of the shot drawn into the hole.
        engine::GameObject* picture = pngBubble(shot->num);
        quickParent(picture, GS->gridGroup.Get());
        BubbleLayers::SetOrder(picture, kSwallowOrder);
        // This is a world position, while the tween below runs in the group's local space, where
        // holeAt was read. The picture therefore has to be under the group before it is placed and
        // moved.
        picture->transform()->SetPosition({x, y, 0});
        // Cancels the board's turn so that the picture stands upright: with the group at 30
        // degrees, a local -30 adds up to 0.
        picture->transform()->SetLocalEulerZ(-GroupAngle(*GS));
        const float seconds = phase > 1 ? kSwallowSeconds : kLastSwallowSeconds;
        engine::TweenLocalMove(picture->transform(), holeAt, seconds)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        engine::TweenScale(picture->transform(), 0, seconds)
            .SetEase(engine::Ease::InQuad)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        const GameObjectHandle handle = picture->handle();
        if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) {
            // The fade runs 0.01 s longer than the move and the shrink, so its completion destroys
            // the picture after both have ended. At 0.95 the alpha hardly changes; the fade serves
            // mainly as the clock.
            engine::TweenFade(sprite, kSwallowAlpha, seconds + 0.01f)
                .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
                .OnComplete([handle] {
                    // The handle is looked up again because the picture may already be gone by the
                    // time the fade ends.
                    if (engine::GameObject* gone = handle.Get()) engine::Object::Destroy(gone);
                });
        }
        return true;
    }
    return false;
}

// Returns how many surprise bubbles are touched, not just whether there is one.
int PlayManager::hasSurpriseNeighbour(float x, float y) const {
    return CountTouched(*this, x, y, [](const bubbleComponent& b) { return b.num == ExclamationBubble; });
}

// Every touched surprise bubble goes, each adding one point and leaving on the next frame. The
// willDie mark tells later checks in this frame that the bubble is already on its way out.
void PlayManager::blowHittingSurpriseBalls(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        if (b == nullptr || b->num != ExclamationBubble) continue;
        delayedEffectClass record;
        record.i = b->i;
        record.j = b->j;
        record.Object = touched->handle();
        delayEffect(GS->frameCounter + 1, record);
        GS->score += 1;
        b->willDie = true;
        // Particles are placed in world space, so the cell is converted first.
        const engine::Vec3 p = grid2global(b->i, b->j);
        throwParticles(touched, p.x, p.y);
        BoardFeedback::PlayThrottled("surpriseClip", 1, kThrottleSeconds);
    }
}

bool PlayManager::hasZombieNeighbour(float x, float y) const {
    return CountTouched(*this, x, y, [](const bubbleComponent& b) { return b.num == Zombie; }) > 0;
}

bool PlayManager::hasHoneyNeighbour(float x, float y) const {
    return CountTouched(*this, x, y, [](const bubbleComponent& b) { return b.num == Honey; }) > 0;
}

// Reports a touched skull and starts its animation, stopping at the first one so that a single
// copy is thrown. Nothing here ends the level; the caller has to act on the result.
bool PlayManager::checkSkullLoss(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        if (b == nullptr || b->num != Skull) continue;
        const engine::Vec3 p = touched->transform()->position();
        // The copy is not put under the grid group here, so the group's turn is added to the
        // skull's own. A board at 20 degrees with a skull at 15 gives 35.
        throwSkull(p.x, p.y, GroupAngle(*GS) + touched->transform()->localEulerZ());
        return true;
    }
    return false;
}

void PlayManager::throwSkull(float x, float y, float angle) {
    // The skull on the board stays; a copy of it grows, turns and fades as the cause of the loss.
    engine::GameObject* skull = BubbleLayers::Instance(BoardSprites::skull);
    BubbleLayers::Fit(skull, GS->circleSize, 1);
    BubbleLayers::SetOrder(skull, kSkullOrder);
    engine::Transform* t = skull->transform();
    t->SetPosition({x, y, 0});
    t->SetLocalEulerZ(angle);
    // The target is a multiple of the scale that Fit has just set, so the fitting must come first:
    // a fitted scale of 0.5 grows to 5.
    engine::TweenScale(t, t->localScale() * kSkullGrowth, kSkullSeconds)
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    // Relative, so the skull turns by 200 degrees from its starting angle, from 35 to 235 for
    // example, instead of turning to 200.
    engine::TweenLocalRotate(t, kSkullTurn, kSkullSeconds)
        .SetRelative()
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    const GameObjectHandle handle = skull->handle();
    if (auto* sprite = skull->GetComponent<engine::SpriteRenderer>()) {
        engine::TweenFade(sprite, 0, kSkullSeconds)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
            .OnComplete([handle] {
                if (engine::GameObject* gone = handle.Get()) engine::Object::Destroy(gone);
            });
    }
}

// The touched bubbles are gathered before any of them reacts, so cells refilled during the loop
// are not visited again for the same contact.
void PlayManager::popHittingIce(float x, float y) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        if (b == nullptr) continue;
        // Shells melt and double ice cracks even when filed to pop; the
        // layered kinds below react only while they live.
        if (melts(*b)) {
            meltShell(touched, 0, 0);
            continue;
        }
        switch (b->num) {
            case DoubleIce:
                // popDoubleIce does not note the cell itself, as meltShell does. Without this,
                // isFreezingAllowed could let the ice just broken freeze over again. It is noted
                // first because the pop may replace the bubble.
                GS->previousBreakI = b->i;
                GS->previousBreakJ = b->j;
                popDoubleIce(touched, 0, 0);
                break;
            case WoodStrength1:
            case EyeBall:
            case BirdHouse:
            case TNT:
                if (!b->willDie) hitLayer(touched, 0, 0);
                break;
            case HoneyComb:
            case BubbleWrap:
                // HitGroup stamps the member it was called on with the shot number, so one member
                // cannot take two hits from the same shot. The other members of the group are not
                // stamped.
                if (!b->willDie && b->lastHitShot != GS->shots) hitLayer(touched, 0, 0);
                break;
            default: break;
        }
    }
}

// Each touched rainbow ice becomes a bubble of kind num.
void PlayManager::popHittingRainbow(float x, float y, int num) {
    for (engine::GameObject* touched : touchedBubbles(x, y)) {
        const bubbleComponent* b = BubbleLayers::BubbleOf(touched);
        if (b != nullptr && b->num == RainbowIce) takeRainbowColour(touched, num, 0, 0);
    }
}

// Lists the kinds beyond the plain colours, in ascending order and each once however many bubbles
// have it. JewelColour is left out too.
std::vector<int> PlayManager::GetBubblesInLevel() const {
    std::set<int> kinds;
    for (const bubbleComponent* b : boardBubbles())
        if (b->num > Bubble6 && b->num != JewelColour) kinds.insert(b->num);
    return {kinds.begin(), kinds.end()};
}
