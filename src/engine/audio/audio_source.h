#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

// Plays clips from a game object: one main clip (Play, Stop, isPlaying) and
// any number of overlapping one-shots. Volume and mute apply at once to all
// it plays, so a fade or the mute switch reaches running sounds; a muted
// source goes on playing silently. Clip, pitch and loop are read when a sound
// starts. Sounds follow their clip's length in real time with or without a
// sound card; disabling or destroying the source stops them.
class AudioSource : public Component {
  public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }

    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Speed and tone, AudioMixer::kMinPitch to kMaxPitch.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0 (most important) to 256; decides who is heard when channels run short.
    int priority() const { return priority_; }
    void SetPriority(int priority);
    // Plays the clip whenever the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from its beginning, replacing the main sound. Nothing
    // without a clip.
    void Play();
    // Stops the main sound and every one-shot.
    void Stop();
    // Whether the main sound plays (one-shots do not count).
    bool isPlaying() const;

    // Plays clip once at volume x volumeScale, overlapping whatever plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct OneShot {
        AudioMixer::VoiceId voice;
        float volumeScale;
    };

    float HeardVolume(float scale) const;
    void ApplyVolume();
    void ForgetEndedOneShots();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    int priority_ = 128;
    bool playOnAwake_ = true;
    AudioMixer::VoiceId mainVoice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
