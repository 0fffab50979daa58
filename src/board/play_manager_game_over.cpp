// Losing a level: the per-frame check of the bubbles near the edge and the
// queue, the rim pops of a spin, the hand-over to the game-over popup and the
// white flash.

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/tween_manager.h"
#include "frame/firebase_helper.h"
#include "frame/special_fx_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kHalfWidth = 7.68f;
constexpr float kHalfHeight = 10.24f;
// Draws the limits in on all four sides during a spin, so bubbles pop before they reach the edge.
constexpr float kSpinInset = 0.6f;
constexpr int kWarningHaptic = 5;
constexpr float kPopupDelaySeconds = 0.05f;
constexpr float kFlashAlpha = 0.4f;
constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.3f;
// Just after the fade-in ends at 0.1 seconds, so the two fades never work on the alpha together.
constexpr float kFlashOutDelay = 0.101f;
constexpr const char* kWhiteFlashSprite = "board_white_flash";
// Covers the whole play area whatever the screen's shape.
constexpr float kFlashSize = 40;
constexpr int kFlashOrder = 900;

}  // namespace

// Tests each bubble against the edges and then against the front of the queue. A spin can't lose
// the level: what would end the game at rest is popped instead. Bubbles with willDie set do
// neither, as they are about to fall.
void PlayManager::handleGameOverDetection() {
    if (GS->gameOver) return;
    const float r = GS->circleSize;
    const float inset = GS->spinning ? kSpinInset : 0;
    // The limits apply to bubble centres, hence the radius. With a radius of 0.5, the left limit
    // is -7.18 at rest and -6.58 in a spin.
    const float left = r - kHalfWidth + inset;
    const float right = kHalfWidth - r - inset;
    const float bottom = r - kHalfHeight + inset;
    const float top = kHalfHeight - r - inset;
    engine::GameObject* queue = GS->newbubbles ? GS->newbubbles->Group.Get() : nullptr;
    const float queueLine = (queue != nullptr ? queue->transform()->position().y : 0) + 2 * r;
    GS->dangeballs = 0;

    // Throws the bubble itself as an effect plus a jewel with a small random push, biased upwards:
    // with draws from 0 to 1, between -0.2 and 0.2 across and between -0.1 and 0.3 up. The cell is
    // emptied last because its position comes from the bubble.
    const auto rimPop = [this](engine::GameObject* b, bubbleComponent* bubble, float x, float y) {
        throwEffect(x, y, bubble->num, std::nullopt, std::nullopt, b);
        const float u1 = engine::Random::Value();
        const float u2 = engine::Random::Value();
        throwEffect(x, y, JewelColour, (u1 - 0.5f) * 0.4f, (u2 - 0.5f) * 0.4f + 0.1f);
        emptyGridLocation(bubble->i, bubble->j, true);
        BoardFeedback::Play("popEffectClip", 1);
        BoardFeedback::PopHaptic();
    };

    for (std::size_t slot = 0; slot < GS->check_for_collision.size(); ++slot) {
        engine::GameObject* b = GS->check_for_collision[slot].Get();
        auto* bubble = b != nullptr ? b->GetComponent<bubbleComponent>() : nullptr;
        if (bubble == nullptr) continue;
        const engine::Vec3 c = grid2global(bubble->i, bubble->j);
        const float x = c.x;
        const float y = c.y;
        handleGlowEffect(b, x, y);
        const bool outside = x < left || x > right || y < bottom || y > top;
        bool popped = false;
        if (outside) {
            if (!GS->spinning || bubble->willDie) {
                // The mark may be out of date, so it is refreshed before the level is given up.
                // The second test then spares a bubble that has just turned out to be loose.
                if (!bubble->willDie) detectHangers();
                if (!bubble->willDie) {
                    GS->gameOver = true;
                    if (SpecialFXManager* fx = SpecialFXManager::instance) fx->GameOverEffect({x, y, 0});
                    DoTheWhiteFlash();
                }
            } else {
                rimPop(b, bubble, x, y);
                popped = true;
            }
        }
        // A popped bubble has left its cell and must not be popped again by the queue test. The
        // height comparison is a cheap filter ahead of the distance.
        if (popped || !(y < queueLine) || !GS->newbubbles || GS->newbubbles->table.empty()) continue;
        engine::GameObject* front = GS->newbubbles->table.front().Get();
        if (front == nullptr || queue == nullptr) continue;
        // Adding the local position gives the world position only while the queue group is neither
        // turned nor scaled.
        const engine::Vec3 f = queue->transform()->position() + front->transform()->localPosition();
        const auto* sprite = front->GetComponent<engine::SpriteRenderer>();
        const float halfWidth = sprite != nullptr ? sprite->bounds().size.x / 2 : 0;
        if (!(dist(x, y, f.x, f.y) < r + halfWidth)) continue;
        if (GS->spinning && !bubble->willDie) {
            rimPop(b, bubble, x, y);
        } else if (!bubble->willDie) {
            GS->gameOver = true;
            if (SpecialFXManager* fx = SpecialFXManager::instance) fx->PopEffect({x, y, 0});
        }
    }
    // The ending runs after the loop, so several losing bubbles still open one popup. The check at
    // the top keeps later frames out.
    if (!GS->gameOver) return;
    if (engine::GameObject* group = GS->gridGroup.Get()) {
        if (auto* spin = group->GetComponent<gridGroupComponent>()) spin->rotationSpeed = 0;
    }
    BoardFeedback::PlayLong("loseClip");
    BoardFeedback::Haptic(kWarningHaptic);
    throwGameOver();
}

// The save goes first, so a lost level can't be resumed from it.
void PlayManager::throwGameOver() {
    removeSerializedGameState();
    FirebaseHelper::Log("GameOverPopupOpen", getLevelEventParameters());
    // Read now, not in the callback, so a later change of the flag can't alter the reason shown.
    const bool isHitTheWall = !GS->skullLoss;
    // The manager may be gone when the delay ends or the player answers, so the callbacks hold a
    // handle and look it up when they run.
    engine::Handle<PlayManager> self = engine::HandleOf(this);
    engine::Sequence wait = engine::TweenManager::Instance().CreateSequence();
    wait.AppendInterval(kPopupDelaySeconds);
    wait.OnComplete([self, isHitTheWall] {
        if (UIManager::instance == nullptr) return;
        UIManager::instance->SetGameOver(
            [self] {
                if (PlayManager* play = self.Get()) play->playOnAfterGameOver();
            },
            isHitTheWall, isDailyPuzzle(), isChampionsLeague());
    });
}

// The flags are cleared before the spin starts. With gameOver still set, handleGameOverDetection
// would return at once, and the spin would not pop the bubbles at the rim that lost the level.
void PlayManager::playOnAfterGameOver() {
    if (GS == nullptr) return;
    GS->gameOver = false;
    GS->halted = false;
    GS->skullLoss = false;
    onSpinButton(true);
}

void PlayManager::DoTheWhiteFlash() {
    engine::GameObject* flash = engine::GameObject::Create("WhiteFlash");
    flash->transform()->SetLocalScale({kFlashSize, kFlashSize, 1});
    auto* sprite = flash->AddComponent<engine::SpriteRenderer>(kWhiteFlashSprite);
    // Starts fully transparent, rises to 0.4 and is gone after about 0.4 seconds.
    sprite->SetColor({1, 1, 1, 0});
    sprite->SetSortingOrder(kFlashOrder);
    const GameObjectHandle handle = flash->handle();
    engine::TweenFade(sprite, kFlashAlpha, kFlashInSeconds);
    engine::TweenFade(sprite, 0, kFlashOutSeconds)
        .SetDelay(kFlashOutDelay)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([handle] {
            if (engine::GameObject* gone = handle.Get()) engine::Object::Destroy(gone);
        });
    GS->previousflash = GS->frameCounter;
}
