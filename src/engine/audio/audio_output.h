#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// Where the mixer's voices become sound: a fixed set of channels, each playing
// at most one clip. The mixer decides which voice gets which channel.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual int ChannelCount() const = 0;
    // Starts clip on channel from its beginning, replacing what it played;
    // volume 0 to 1; pitch scales speed and tone. False when it cannot play.
    // A clip whose samples are still being made may start a little later (Update).
    virtual bool Play(int channel, const AudioClipPtr& clip, float pitch, bool loop, float volume) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
    // Once a frame: starts what was waiting for its samples.
    virtual void Update() {}
};

}  // namespace engine
