#include "engine/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      frequency_(frequency > 0 ? frequency : kSampleRate) {}

float AudioClip::length() const {
    return static_cast<float>(data_.size()) / static_cast<float>(frequency_);
}

}  // namespace engine
