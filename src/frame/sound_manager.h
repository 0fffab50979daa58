#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

// The game's one audio player: five sources on its own object for effects,
// long effects, music and the map's two ambience loops, with throttled
// effects, fades and a mute switch that is kept with the player's progress.
// A persistent singleton: a second instance destroys its own object.
class SoundManager : public engine::Component {
  public:
    static SoundManager* instance;

    static constexpr int kEfxPriority = 127;
    static constexpr int kEfxLongPriority = 128;
    static constexpr int kMusicPriority = 129;
    static constexpr int kAmbiencePriority = 129;

    // Owned by this manager's object; null on a second instance.
    engine::AudioSource* efxSource = nullptr;
    engine::AudioSource* efxSourceLong = nullptr;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* mapBirdSource = nullptr;
    engine::AudioSource* mapSpaceSource = nullptr;

    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    // Set by the menu when it first starts the music; never cleared.
    bool musicAlreadyPlayed = false;

    // Mutes or unmutes all five sources (they play on silently) and stores
    // the choice with the progress.
    void SetMute(bool value);
    bool GetMute() const;
    void FlipMute();

    // One-shots over whatever the source plays; an absent clip plays nothing.
    void PlaySingle(const engine::AudioClipPtr& clip, float volumeScale = 1.0f);
    void PlaySingleLong(const engine::AudioClipPtr& clip);
    // Plays on the long-effects source unless a clip of the same name was
    // played this way within the last timeInterval seconds of real time.
    void PlaySingleOncePerTimeInterval(const engine::AudioClipPtr& clip, float volumeScale, float timeInterval);

    // Starts clip on the music source from its beginning, at its volume.
    void PlayMusic(const engine::AudioClipPtr& clip);
    void FadeOutMusic(float time);
    // Fades the volume to 0 over time seconds, then stops the source.
    void FadeOutSource(engine::AudioSource* source, float time);
    // Starts clip at startVolume when the source is idle, then fades to targetVolume.
    void FadeInSource(engine::AudioSource* source, const engine::AudioClipPtr& clip, float transitionTime,
                      float targetVolume, float startVolume);
    // Plays one of clips, picked at random, at a random pitch between the
    // pitch ranges as the effects source's main clip (the pitch stays).
    void RandomizeSfx(const std::vector<engine::AudioClipPtr>& clips);

    // Start-of-run state: no audio player.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<engine::AudioSource*> Sources() const;
};
