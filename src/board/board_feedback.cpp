/*
 * Passes the board's sounds and haptics on to the sound and vibration managers, whose instances
 * are looked up anew on each call.
 */
#include "board/board_feedback.h"

#include "engine/audio/audio_clips.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"

// The clip is looked up only once a manager is found, so without one neither the lookup nor the
// playback happens.
void BoardFeedback::Play(std::string_view clip, float volumeScale) {
    if (SoundManager* sound = SoundManager::instance) sound->PlaySingle(engine::AudioClips::Get(clip), volumeScale);
}

void BoardFeedback::PlayLong(std::string_view clip) {
    if (SoundManager* sound = SoundManager::instance) sound->PlaySingleLong(engine::AudioClips::Get(clip));
}

void BoardFeedback::PlayThrottled(std::string_view clip, float volumeScale, float intervalSeconds) {
    if (SoundManager* sound = SoundManager::instance)
        sound->PlaySingleOncePerTimeInterval(engine::AudioClips::Get(clip), volumeScale, intervalSeconds);
}

void BoardFeedback::Haptic(int type) {
    if (VibrationManager* haptics = VibrationManager::instance) haptics->TriggerFeedback(type, 0);
}

void BoardFeedback::PopHaptic() {
    if (VibrationManager* haptics = VibrationManager::instance) haptics->PopEffect();
}
