/*
 * Shuts the lid of one randomly chosen open eye and opens it again 0.15 s later. Only the lid's
 * alpha changes, never the eye's phase, so a blink does not affect how the eye reacts to hits.
 */
#include <vector>

#include "board/bubble_component.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr float kBlinkSeconds = 0.15f;

}  // namespace

void PlayManager::blinkRandomEye() {
    const auto& counts = GS->bubblesPerColour;
    // The counts may be shorter than this kind's index, so the size is tested before the lookup.
    if (counts.size() <= static_cast<std::size_t>(EyeBall) || counts[EyeBall] == 0) return;
    std::vector<engine::SpriteRenderer*> lids;
    for (const bubbleComponent* eye : boardBubbles()) {
        if (eye->num != EyeBall || eye->willDie || eye->phase != 1) continue;
        engine::SpriteRenderer* lid = BubbleLayers::SlotSprite(*eye, BubbleLayers::kLidSlot);
        // A lid that is already mostly opaque is in a blink and is not picked twice.
        if (lid != nullptr && lid->color().a < 0.5f) lids.push_back(lid);
    }
    if (lids.empty()) return;
    engine::SpriteRenderer* lid = lids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lids.size())))];
    lid->SetColor(lid->color().WithAlpha(1));
    // The eye can be popped before the delay ends, hence a handle.
    engine::Handle<engine::SpriteRenderer> held = engine::HandleOf(lid);
    engine::TweenManager::Instance().DelayedCall(kBlinkSeconds, [held] {
        if (engine::SpriteRenderer* open = held.Get()) open->SetColor(open->color().WithAlpha(0));
    });
}
