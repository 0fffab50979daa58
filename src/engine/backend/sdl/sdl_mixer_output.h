#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

// The sound card through SDL_mixer. Clips are converted to the device's
// format once per clip and pitch and kept while the output is open.
class SdlMixerOutput : public AudioOutput {
  public:
    static constexpr int kChannels = 32;

    // None when there is no usable audio device (logged); the game then runs
    // silently.
    static std::unique_ptr<SdlMixerOutput> Open();
    ~SdlMixerOutput() override;

    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    int ChannelCount() const override { return kChannels; }
    bool Play(int channel, const AudioClipPtr& clip, float pitch, bool loop, float volume) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    void Update() override;

  private:
    struct Converted {
        AudioClipPtr clip;  // keeps the key's clip alive
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    // A clip asked for before its samples were made: it starts once they are.
    struct Waiting {
        AudioClipPtr clip;
        float pitch = 1;
        bool loop = false;
        float volume = 1;
    };

    SdlMixerOutput(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    bool Start(int channel, const Waiting& play);

    int frequency_;
    unsigned short format_;
    int deviceChannels_;
    // Keyed by clip and pitch in hundredths.
    std::map<std::pair<const AudioClip*, int>, Converted> converted_;
    std::map<int, Waiting> waiting_;
};

}  // namespace engine
