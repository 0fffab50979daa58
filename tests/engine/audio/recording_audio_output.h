#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

// An output with a few channels that remembers what each one is doing.
class RecordingAudioOutput : public AudioOutput {
  public:
    struct Channel {
        std::string clip;  // empty when stopped
        float volume = 0;
        float pitch = 1;
        bool loop = false;
    };

    explicit RecordingAudioOutput(int channelCount, std::map<int, Channel>* channels)
        : count_(channelCount), channels_(channels) {}

    int ChannelCount() const override { return count_; }
    // The arguments come as pitch, loop, volume, while Channel is filled as clip, volume, pitch,
    // loop. It accepts each call and replaces whatever the channel held.
    bool Play(int channel, const AudioClipPtr& clip, float pitch, bool loop, float volume) override {
        (*channels_)[channel] = {clip->name(), volume, pitch, loop};
        return true;
    }
    void SetVolume(int channel, float volume) override { (*channels_)[channel].volume = volume; }
    // Only the clip name is cleared; volume, pitch and loop keep their last values.
    void Stop(int channel) override { (*channels_)[channel].clip.clear(); }

  private:
    int count_;
    std::map<int, Channel>* channels_;
};

}  // namespace engine
