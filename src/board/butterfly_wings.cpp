/*
 * Animates the wings by scaling their width with one cosine curve, played at two speeds.
 */
#include "board/butterfly_wings.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/ui/animator.h"

namespace {

// The width is 1 at time 0, 0.1 at 0.5 and 1 again at time 1, so the loop closes without a jump.
engine::AnimatorPose Beat(float normalizedTime) {
    // Never quite shut: a closed pair of wings would vanish edge-on.
    const float open = 0.55f + 0.45f * std::cos(2 * std::numbers::pi_v<float> * normalizedTime);
    return {engine::Vec3{open, 1, 1}, std::nullopt, std::nullopt};
}

}  // namespace

engine::Animator* ButterflyWings::AddAnimator(engine::GameObject& wings) {
    auto* animator = wings.AddComponent<engine::Animator>();
    animator->AddState({"Idle", idlePeriod, true, Beat, "", {}});
    animator->AddState({"Flying", flyingPeriod, true, Beat, "", {}});
    animator->AddTransition({"", "Flying", "Flying", engine::AnimatorCondition::Trigger});
    return animator;
}
