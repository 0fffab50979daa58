/*
 * Plays clips on SDL_mixer channels. Play starts a clip at once when its samples are ready;
 * otherwise it parks the request in waiting_, and Update starts it later, so Update has to be
 * called regularly. Both ways go through Start, which takes the converted sound from ChunkFor. The
 * mixer reads straight from buffers owned by converted_, so these must outlast playback.
 */
#include "engine/backend/sdl/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/stderr_capture.h"

namespace engine {
namespace {

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; values outside are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open() {
    // The sound drivers SDL tries print their own complaints, many lines for
    // one missing sound card; the log gets one line, the rest only at debug.
    StderrCapture capture;
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const bool device = subsystem && Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) == 0;
    const std::string libraries = capture.Finish();
    if (!libraries.empty()) Log::Debug("Audio: the sound libraries said: " + libraries);
    if (!subsystem) {
        Log::Warning(std::string("Audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (!device) {
        Log::Warning(std::string("Audio: cannot open the audio device, playing silently (") + Mix_GetError() +
                     ")");
        // No object exists yet whose destructor would do this, so the subsystem started above is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with other settings than requested; ChunkFor converts to what is
    // reported here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    Log::Info("Audio: playing through " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
              std::to_string(frequency) + " Hz");
    return std::unique_ptr<SdlMixerOutput>(new SdlMixerOutput(frequency, format, channels));
}

SdlMixerOutput::SdlMixerOutput(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels) {}

SdlMixerOutput::~SdlMixerOutput() {
    // Channels stop first because they read the chunks freed next, and the device closes only
    // after that.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::ChunkFor(const AudioClipPtr& clip, float pitch) {
    // Rounding lets close pitches share one conversion: 1.004 and 1.0 both give 100.
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    auto key = std::make_pair(clip.get(), hundredths);
    if (auto found = converted_.find(key); found != converted_.end()) return found->second.chunk;

    // Declaring the clip's rate as rate x pitch makes SDL's resampler speed it up or slow it down.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * hundredths / 100.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sourceRate, format_, static_cast<Uint8>(deviceChannels_),
                          frequency_) < 0) {
        Log::Warning(std::string("Audio: cannot convert clip ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t sourceBytes = clip->data().size() * sizeof(float);
    Converted converted;
    converted.clip = clip;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the source.
    converted.bytes.resize(std::max<std::size_t>(sourceBytes * static_cast<std::size_t>(cvt.len_mult), 4));
    std::memcpy(converted.bytes.data(), clip->data().data(), sourceBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (sourceBytes > 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("Audio: cannot convert clip ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    // Only len_cvt bytes hold sound afterwards; an empty clip ends with none and gives no chunk.
    converted.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    if (converted.bytes.empty()) return nullptr;
    // QuickLoad keeps our buffer (it does not copy), so the buffer lives as long as the chunk.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (converted.chunk == nullptr) return nullptr;
    // Moving the vector keeps its heap memory in place, so the chunk's pointer stays valid.
    return converted_.emplace(key, std::move(converted)).first->second.chunk;
}

bool SdlMixerOutput::Play(int channel, const AudioClipPtr& clip, float pitch, bool loop, float volume) {
    if (!clip) return false;
    // The new request replaces both what is playing on the channel and what is waiting for it.
    Mix_HaltChannel(channel);
    waiting_.erase(channel);
    const Waiting play{clip, pitch, loop, volume};
    // Samples are made on a worker thread, so a long clip never stalls a frame.
    if (!clip->ready()) {
        clip->Prepare();
        waiting_[channel] = play;
        // True here means accepted, not yet audible.
        return true;
    }
    return Start(channel, play);
}

bool SdlMixerOutput::Start(int channel, const Waiting& play) {
    Mix_Chunk* chunk = ChunkFor(play.clip, play.pitch);
    if (chunk == nullptr) return false;
    // Set before playing so the sound does not begin at the channel's previous volume.
    Mix_Volume(channel, MixerVolume(play.volume));
    return Mix_PlayChannel(channel, chunk, play.loop ? -1 : 0) == channel;
}

void SdlMixerOutput::Update() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (!it->second.clip->ready()) {
            ++it;
            continue;
        }
        // The entry is erased whether or not this succeeds, so a failed start is not repeated.
        Start(it->first, it->second);
        it = waiting_.erase(it);
    }
}

void SdlMixerOutput::SetVolume(int channel, float volume) {
    // Start applies the stored volume, so without this a waiting clip would begin at the old one.
    if (auto found = waiting_.find(channel); found != waiting_.end()) found->second.volume = volume;
    Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerOutput::Stop(int channel) {
    // Otherwise a stopped clip could still start at a later Update.
    waiting_.erase(channel);
    Mix_HaltChannel(channel);
}

}  // namespace engine
