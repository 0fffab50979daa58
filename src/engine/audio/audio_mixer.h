#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"

namespace engine {

// What a voice plays and how.
struct VoiceSettings {
    AudioClipPtr clip;
    float volume = 1.0f;  // after the source's mute and one-shot scale
    float pitch = 1.0f;
    bool loop = false;
    int priority = 128;  // 0 most important, 256 least
};

// Every sound that is playing is a voice. A voice follows its clip's length in
// real time whether or not anyone hears it, so the game sees the same
// "is playing" with or without a sound card. Voices take the output's
// channels; when they run short the least important voice (highest priority
// number, the oldest on a tie) yields its channel to one at least as
// important, and goes on silently.
class AudioMixer {
  public:
    using VoiceId = std::uint64_t;  // 0 is no voice

    // Opens the sound card through SDL_mixer; false when there is none, and
    // everything goes on silently.
    static bool Open();
    // Stops every voice and releases the output.
    static void Close();
    static bool HasOutput();
    // Replaces the output (tests); none plays silently.
    static void UseOutput(std::unique_ptr<AudioOutput> output);

    // Pitch is clamped to 0.05..3. Returns 0 without a clip.
    static VoiceId Start(const VoiceSettings& settings);
    static void Stop(VoiceId voice);
    static void SetVolume(VoiceId voice, float volume);
    static bool IsPlaying(VoiceId voice);
    // Whether the voice holds an output channel (it is heard, unless silent).
    static bool IsAudible(VoiceId voice);
    static int PlayingCount();

    // Moves every voice on by seconds of real time; voices whose clip has
    // ended are released. Called once per frame with the unscaled delta.
    static void Advance(float seconds);

    // No voices, no output.
    static void Reset();

    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;
};

}  // namespace engine
