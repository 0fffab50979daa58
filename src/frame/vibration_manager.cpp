/*
 * Passes pulses to the device and meters out queued pops. Start settles isSupported, on which
 * Update and the triggering calls depend; until then PopEffect and TriggerFeedback drop what they
 * are asked for.
 */
#include "frame/vibration_manager.h"

#include "engine/core/time.h"
#include "engine/device/haptics.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"
#include "progress/progress_manager.h"

VibrationManager* VibrationManager::instance = nullptr;

void VibrationManager::ResetRunState() {
    instance = nullptr;
}

void VibrationManager::Awake() {
    ClaimPersistentInstance(instance, this);
}

void VibrationManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

void VibrationManager::Start() {
    // A duplicate keeps isSupported false, so it stays inert.
    if (instance != this) return;
    isSupported = IsSupported();
    if (!isSupported) return;
    const ProgressManager* progress = ProgressManager::Instance();
    // Needs isSupported set first, as SetMute returns early without it. With no progress manager
    // the haptics are switched on.
    SetMute(progress != nullptr && progress->GetHapticsMute());
}

void VibrationManager::Update() {
    if (!isSupported || popEffectQueue <= 0) return;
    const float now = engine::Time::realtimeSinceStartup();
    // Three pops queued in one frame therefore play as ticks at least a thirtieth of a second
    // apart; a tick that is not yet due stays queued.
    if (now - lastPopEffectTime < POP_EFFECT_TIMEOUT_SEC) return;
    engine::Haptics::Trigger(engine::HapticKind::SelectionChange);
    lastPopEffectTime = now;
    --popEffectQueue;
}

bool VibrationManager::IsSupported() const {
    return engine::Haptics::IsSupported();
}

void VibrationManager::SetMute(bool newValue) {
    if (!isSupported) return;
    engine::Haptics::SetEnabled(!newValue);
}

void VibrationManager::TriggerFeedback(int type, float delay) {
    if (!isSupported) return;
    if (delay > 0) {
        // No id: a scene change must not cancel a pulse already promised.
        Helper::PerformWithDelay(delay, [type] { engine::Haptics::Trigger(type); });
        return;
    }
    engine::Haptics::Trigger(type);
}

void VibrationManager::PopEffect() {
    if (!isSupported || popEffectQueue >= POP_EFFECT_QUEUE_MAX_LENGTH) return;
    ++popEffectQueue;
}
