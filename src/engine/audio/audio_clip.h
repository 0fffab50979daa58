#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named, immutable sound: mono float samples at a fixed rate.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kSampleRate);

    const std::string& name() const { return name_; }
    // Sample rate in hertz.
    int frequency() const { return frequency_; }
    // Number of samples.
    int samples() const { return static_cast<int>(data_.size()); }
    // Seconds at normal pitch.
    float length() const;
    const std::vector<float>& data() const { return data_; }

  private:
    std::string name_;
    std::vector<float> data_;
    int frequency_;
};

// Clips are shared by the registry, the sources that play them and the
// output's converted copies.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
