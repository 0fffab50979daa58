/*
 * Tracks playing sounds as voices timed by Advance, and lends them the output's channels while
 * there are enough. Start adds a voice, Stop or the end of its clip removes it, and losing a
 * channel only silences it. Channels are handed out in Start alone, so a silenced voice stays
 * silent even when one becomes free later.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/sdl_mixer_output.h"

namespace engine {
namespace {

struct Voice {
    AudioMixer::VoiceId id = 0;
    VoiceSettings settings;
    float position = 0;  // seconds into the clip
    int channel = -1;    // -1: playing silently
};

struct MixerState {
    std::unique_ptr<AudioOutput> output;
    std::vector<Voice> voices;
    AudioMixer::VoiceId nextId = 1;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// The pointer holds until the list of voices next changes.
Voice* FindVoice(AudioMixer::VoiceId id) {
    for (Voice& voice : State().voices)
        if (voice.id == id) return &voice;
    return nullptr;
}

void ReleaseChannel(Voice& voice) {
    MixerState& state = State();
    if (voice.channel >= 0 && state.output) state.output->Stop(voice.channel);
    voice.channel = -1;
}

// A free channel, or one taken from a voice no more important than priority.
int TakeChannel(int priority) {
    MixerState& state = State();
    if (!state.output) return -1;
    const int count = state.output->ChannelCount();
    std::vector<bool> busy(static_cast<std::size_t>(std::max(count, 0)), false);
    Voice* weakest = nullptr;
    for (Voice& voice : state.voices) {
        if (voice.channel < 0) continue;
        busy[static_cast<std::size_t>(voice.channel)] = true;
        // Voices are kept in starting order and the comparison is strict, so the oldest stays
        // chosen on a tie.
        if (weakest == nullptr || voice.settings.priority > weakest->settings.priority) weakest = &voice;
    }
    for (int channel = 0; channel < count; ++channel)
        if (!busy[static_cast<std::size_t>(channel)]) return channel;
    // A higher number is less important. Against a weakest voice of 128, a new one of 128 takes
    // the channel, while one of 200 gets none.
    if (weakest == nullptr || weakest->settings.priority < priority) return -1;
    const int channel = weakest->channel;
    ReleaseChannel(*weakest);
    return channel;
}

void StopAll() {
    MixerState& state = State();
    for (Voice& voice : state.voices) ReleaseChannel(voice);
    state.voices.clear();
}

}  // namespace

bool AudioMixer::Open() {
    UseOutput(SdlMixerOutput::Open());
    return HasOutput();
}

void AudioMixer::Close() {
    UseOutput(nullptr);
}

bool AudioMixer::HasOutput() {
    return State().output != nullptr;
}

void AudioMixer::UseOutput(std::unique_ptr<AudioOutput> output) {
    // Must come before the swap: the old output is told to stop, and no voice carries its channel
    // number over to the new one.
    StopAll();
    State().output = std::move(output);
}

AudioMixer::VoiceId AudioMixer::Start(const VoiceSettings& settings) {
    if (!settings.clip) return 0;
    AudioSystem::Install();
    MixerState& state = State();
    Voice voice;
    voice.id = state.nextId++;
    voice.settings = settings;
    voice.settings.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    voice.settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    // Chosen before the new voice joins the list, so it cannot be picked as the one to yield.
    voice.channel = TakeChannel(settings.priority);
    // If the output refuses, the voice still runs its time silently.
    if (voice.channel >= 0 && !state.output->Play(voice.channel, voice.settings.clip, voice.settings.pitch,
                                                  voice.settings.loop, voice.settings.volume))
        voice.channel = -1;
    state.voices.push_back(std::move(voice));
    return state.voices.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    MixerState& state = State();
    auto found =
        std::find_if(state.voices.begin(), state.voices.end(), [id](const Voice& v) { return v.id == id; });
    if (found == state.voices.end()) return;
    ReleaseChannel(*found);
    state.voices.erase(found);
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    Voice* voice = FindVoice(id);
    if (voice == nullptr) return;
    voice->settings.volume = std::clamp(volume, 0.0f, 1.0f);
    // A voice with a channel implies an output, since TakeChannel gives none without one and
    // UseOutput drops all voices.
    if (voice->channel >= 0) State().output->SetVolume(voice->channel, voice->settings.volume);
}

bool AudioMixer::IsPlaying(VoiceId id) {
    return id != 0 && FindVoice(id) != nullptr;
}

bool AudioMixer::IsAudible(VoiceId id) {
    Voice* voice = FindVoice(id);
    return voice != nullptr && voice->channel >= 0;
}

int AudioMixer::PlayingCount() {
    return static_cast<int>(State().voices.size());
}

void AudioMixer::Advance(float seconds) {
    if (State().output) State().output->Update();
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    std::vector<Voice>& voices = State().voices;
    for (Voice& voice : voices) {
        const float length = voice.settings.clip->length();
        // Pitch scales speed: 0.5 s at pitch 2 moves 1 s into the clip.
        voice.position += seconds * voice.settings.pitch;
        // Keeps the overshoot: 2.3 s into a 2 s loop becomes 0.3 s. An empty clip is left out, as
        // fmod by zero gives NaN.
        if (voice.settings.loop && length > 0) voice.position = std::fmod(voice.position, length);
    }
    // Position decides the end, not the output, so silent voices finish by the same rule as heard
    // ones.
    std::erase_if(voices, [](Voice& voice) {
        const bool ended = !voice.settings.loop && voice.position >= voice.settings.clip->length();
        if (ended) ReleaseChannel(voice);
        return ended;
    });
}

void AudioMixer::Reset() {
    Close();
}

}  // namespace engine
