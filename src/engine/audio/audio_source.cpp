/*
 * Turns a source's settings into mixer voices and remembers the ids of those it started. Play
 * keeps one main voice and PlayOneShot adds to a list; volume and mute changes are pushed to both,
 * while pitch, loop and priority are handed over only when a voice starts. Ended one-shots leave
 * the list when the next one starts or the volume is applied.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}

float AudioSource::HeardVolume(float scale) const {
    return mute_ ? 0.0f : volume_ * scale;
}

void AudioSource::ApplyVolume() {
    AudioMixer::SetVolume(mainVoice_, HeardVolume(1.0f));
    ForgetEndedOneShots();
    for (const OneShot& shot : oneShots_) AudioMixer::SetVolume(shot.voice, HeardVolume(shot.volumeScale));
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return !AudioMixer::IsPlaying(shot.voice); });
}

void AudioSource::Play() {
    AudioMixer::Stop(mainVoice_);
    mainVoice_ = AudioMixer::Start({clip_, HeardVolume(1.0f), pitch_, loop_, priority_});
}

void AudioSource::Stop() {
    AudioMixer::Stop(mainVoice_);
    mainVoice_ = 0;
    for (const OneShot& shot : oneShots_) AudioMixer::Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return AudioMixer::IsPlaying(mainVoice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    ForgetEndedOneShots();
    volumeScale = std::max(volumeScale, 0.0f);
    AudioMixer::VoiceId voice = AudioMixer::Start({clip, HeardVolume(volumeScale), pitch_, false, priority_});
    // Id 0 means no voice was started, so there is nothing to track.
    if (voice != 0) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
