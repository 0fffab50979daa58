/*
 * Holds a sound's samples behind a shared future, so ready-made and synthesized clips are read the
 * same way. Whichever of data and Prepare comes first decides where a recipe is synthesized.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>

#include "engine/audio/audio_synthesis.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : kSampleRate),
      sampleCount_(static_cast<int>(samples.size())) {
    std::promise<std::vector<float>> made;
    made.set_value(std::move(samples));
    samples_ = made.get_future().share();
}

AudioClip::AudioClip(std::string name, const AudioRecipe& recipe, int frequency)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : kSampleRate),
      sampleCount_(static_cast<int>(SynthesizedSampleCount(recipe, frequency_))),
      recipe_(recipe) {}

float AudioClip::length() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(frequency_);
}

const std::shared_future<std::vector<float>>& AudioClip::Samples(std::launch policy) const {
    std::lock_guard lock(mutex_);
    if (!samples_.valid()) {
        // The task works on copies of the recipe and rate, so it needs no lock.
        samples_ = std::async(policy, [recipe = recipe_, rate = frequency_] {
                       return SynthesizeRecipe(recipe, rate);
                   }).share();
    }
    return samples_;
}

const std::vector<float>& AudioClip::data() const {
    // Deferred work runs inside get, after the mutex is released.
    return Samples(std::launch::deferred).get();
}

void AudioClip::Prepare() const {
    Samples(std::launch::async);
}

bool AudioClip::ready() const {
    std::lock_guard lock(mutex_);
    // Deferred work that has not run reports deferred, not ready, without starting.
    return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
