#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/audio_recipe.h"

namespace engine {

// A named, immutable sound: mono float samples at a fixed rate. A clip made
// from a recipe knows its length at once but makes its samples only when
// they are first needed, so a game that never plays a sound (headless, no
// sound card) never pays for it; Prepare makes them on a worker thread.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kSampleRate);
    AudioClip(std::string name, const AudioRecipe& recipe, int frequency = kSampleRate);

    const std::string& name() const { return name_; }
    // Sample rate in hertz.
    int frequency() const { return frequency_; }
    // Number of samples.
    int samples() const { return sampleCount_; }
    // Seconds at normal pitch.
    float length() const;
    // The samples; made here, or awaited from Prepare's worker, on first use.
    const std::vector<float>& data() const;

    // Starts making the samples on a worker thread (once; later calls do nothing).
    void Prepare() const;
    // Whether data() returns without waiting.
    bool ready() const;

  private:
    const std::shared_future<std::vector<float>>& Samples(std::launch policy) const;

    std::string name_;
    int frequency_;
    int sampleCount_;
    AudioRecipe recipe_;
    mutable std::mutex mutex_;
    mutable std::shared_future<std::vector<float>> samples_;
};

// Clips are shared by the registry, the sources that play them and the
// output's converted copies.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
