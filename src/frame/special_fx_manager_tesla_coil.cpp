/*
 * Shoots lightning bolts from a source to several targets and later pulls them back. Each bolt has
 * two markers, and only the destination marker is tweened: outward from the source at its
 * staggered time, then back to the source. The handles returned by the first method are the input
 * of the second, which stops any shot still under way before it starts the return. The caller has
 * to keep them, as the manager stores nothing about the bolts.
 */
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/particles/delayed_destroy.h"
#include "engine/render/particles/lightning_bolt.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "frame/scene_transition_manager.h"
#include "frame/sound_manager.h"
#include "frame/special_fx_manager.h"
#include "frame/vibration_manager.h"

namespace {

// Killed by the scene change, so no bolt tween outlives its scene.
constexpr int kBoltOrderRaise = 5;
constexpr float kShootSeconds = 0.5f;
constexpr float kRetractSeconds = 0.25f;
// Counted from the start of the retraction, which takes 0.25 seconds, so the object outlives its
// own tween.
constexpr float kBoltSeconds = 3.0f;
constexpr int kLightImpact = 1;
constexpr int kHeavyImpact = 3;

// The clip at full volume on the effects source with a pulse of the given kind;
// an absent clip skips both.
void PlayWithPulse(const engine::AudioClipPtr& clip, int pulseKind) {
    if (clip == nullptr) return;
    if (SoundManager* sound = SoundManager::instance) sound->PlaySingle(clip, 1.0f);
    if (VibrationManager* vibration = VibrationManager::instance) vibration->TriggerFeedback(pulseKind, 0);
}

engine::LightningBolt* BoltOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInChildren<engine::LightningBolt>(true) : nullptr;
}

}  // namespace

std::vector<engine::Handle<engine::GameObject>> SpecialFXManager::InstantiateTeslaCoilEffect(
    engine::Transform* parent, engine::Transform* source, const std::vector<engine::Transform*>& destinations,
    float shootingStartingTime, float shootingTimeInterval, const engine::AudioClipPtr& rayLaunch) {
    std::vector<engine::Handle<engine::GameObject>> bolts;
    // The markers move in parent's local space, so the world positions are converted first. They
    // are read once here: bolts do not follow a source or destination that moves later.
    const engine::Vec3 start = parent->InverseTransformPoint(source->position());
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(lightningBoltPrefab, parent);
        engine::LightningBolt* bolt = BoltOf(object);
        // Added even when the object has no bolt, so that index i still matches destination i. The
        // removal skips such entries.
        bolts.push_back(engine::HandleOf(object));
        if (bolt == nullptr) continue;
        bolt->sortingOrder += kBoltOrderRaise;
        bolt->source()->SetLocalPosition(start);
        // Both ends start at the source, so the bolt has no length until its shot begins.
        bolt->destination()->SetLocalPosition(start);

        // With a start of 0.2 and an interval of 0.1, the third bolt (i = 2) fires at 0.4 and
        // arrives at 0.9.
        const float at = shootingStartingTime + static_cast<float>(i) * shootingTimeInterval;
        const engine::Vec3 target = parent->InverseTransformPoint(destinations[i]->position());
        engine::Tween shoot = engine::TweenLocalMove(bolt->destination(), target, kShootSeconds)
                                  .SetEase(engine::Ease::OutExpo)
                                  .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
        engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
        sequence.Insert(at, shoot);
        // Inserted at the same time as the move, so sound and shot start together. The clip
        // pointer is captured by copy because the callback runs after this method has returned.
        sequence.InsertCallback(at, [rayLaunch] { PlayWithPulse(rayLaunch, kLightImpact); });
        // Aimed at the marker, so pulling the bolt back also stops a shot still waiting.
        sequence.SetId(SceneTransitionManager::kDestroyOnSceneChangeId).SetTarget(bolt->destination()).SetLink(object->handle());
    }
    return bolts;
}

void SpecialFXManager::DestroyTeslaCoilEffect(const std::vector<engine::Handle<engine::GameObject>>& lb,
                                              const engine::AudioClipPtr& animationComplete) {
    for (std::size_t i = 0; i < lb.size(); ++i) {
        engine::GameObject* object = lb[i].Get();
        engine::LightningBolt* bolt = BoltOf(object);
        if (bolt == nullptr) continue;
        // Must come before the new sequence: a shot still running would move the same marker
        // against the retraction.
        engine::TweenManager::Instance().KillTarget(bolt->destination());

        // One sound and pulse serve the whole set, tied to the final index; with three bolts that
        // is i = 2.
        const bool last = i + 1 == lb.size();
        const engine::Handle<engine::LightningBolt> boltHandle = engine::HandleOf(bolt);
        engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
        // Placed ahead of the move, so the sound marks the start of the pull, not its end.
        sequence.AppendCallback([last, animationComplete] {
            if (last) PlayWithPulse(animationComplete, kHeavyImpact);
        });
        sequence.Append(engine::TweenLocalMove(bolt->destination(), bolt->source()->localPosition(), kRetractSeconds)
                            .SetEase(engine::Ease::OutExpo));
        // Hides the bolt once its ends meet again, while the object stays until its delayed
        // removal. A handle is captured because the bolt may be gone by then.
        sequence.AppendCallback([boltHandle] {
            if (engine::LightningBolt* b = boltHandle.Get()) b->SetEnabled(false);
        });
        sequence.SetLink(object->handle());
        engine::DestroyAfterDelay(object, kBoltSeconds);
    }
}
