// Butterflies moving on after a miss that brings a wave: each flies from its
// bubble to a random other one.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "board/board_feedback.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/animator.h"
#include "frame/scene_transition_manager.h"

namespace {

constexpr float kThrottleSeconds = 0.02f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFlightSpread = 0.25f;
constexpr float kTurnSeconds = 0.3f;

// Decides which bubbles may receive a butterfly; it is not asked about those that already have
// one.
bool CanCarryButterfly(int kind) {
    return kind > PlayManager::Empty && kind != PlayManager::JewelColour && kind != PlayManager::Skull &&
           kind != PlayManager::Zombie && kind != PlayManager::Honey;
}

}  // namespace

void PlayManager::ShuffleButterflies() {
    std::vector<bubbleComponent*> sources;
    std::vector<bubbleComponent*> targets;
    for (bubbleComponent* b : boardBubbles()) {
        // Dying bubbles neither send nor receive, as a butterfly sent to one would lose its seat.
        if (b->willDie) continue;
        if (b->hasButterfly) {
            sources.push_back(b);
        } else if (CanCarryButterfly(b->num)) {
            targets.push_back(b);
        }
    }
    if (sources.empty() || targets.empty()) return;
    BoardFeedback::PlayThrottled("butterflyFlapClip", 1, kThrottleSeconds);
    // The shorter list sets the number of flights: with 5 butterflies and 3 free bubbles, 3 fly
    // and 2 stay where they are. Sources are never targets, so no bubble both loses and gains one.
    const int n = static_cast<int>(std::min(sources.size(), targets.size()));
    const std::vector<bubbleComponent*> from = RandomChoiceN(sources, n);
    const std::vector<bubbleComponent*> to = RandomChoiceN(targets, n);
    for (std::size_t k = 0; k < from.size(); ++k) {
        bubbleComponent* source = from[k];
        bubbleComponent* target = to[k];
        // The flags move before the butterfly object is looked up, so the board's state is right
        // even when there is no object to animate.
        source->hasButterfly = false;
        target->hasButterfly = true;
        engine::GameObject* butterfly = source->butterfly.Get();
        source->butterfly.Reset();
        if (butterfly == nullptr) continue;
        target->butterfly = butterfly->handle();
        engine::Transform* t = butterfly->transform();
        // The butterfly joins its new bubble at once and keeps its place on screen, so the tween
        // to local 0, 0 flies it there and it follows the bubble if that moves.
        t->SetParent(target->transform(), true);
        auto* wings = butterfly->GetComponentInChildren<engine::Animator>(true);
        if (wings != nullptr) wings->SetTrigger("Flying");
        const float seconds = kFlightSeconds + engine::Random::Range(-kFlightSpread, 0.0f);
        engine::TweenLocalMove(t, {0, 0, t->localPosition().z}, seconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
            .OnComplete([wings = engine::HandleOf(wings)] {
                // Settles into the sitting beat without a jump in the wings.
                if (engine::Animator* animator = wings.Get()) animator->Play("Idle", animator->normalizedTime());
            });
        const engine::Vec3 a = source->transform()->position();
        const engine::Vec3 b = target->transform()->position();
        // The angle is measured from straight up: a target right above gives 90 - 90 = 0 degrees,
        // one to the right 0 - 90 = -90.
        const float heading = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float> - 90;
        engine::TweenRotate(t, heading, kTurnSeconds).SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }
}
