#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_recipe.h"

namespace engine {

// Mono samples in [-1, 1], duration x sampleRate of them (rounded).
// The same recipe always gives the same samples.
std::vector<float> SynthesizeRecipe(const AudioRecipe& recipe, int sampleRate);
// How many samples SynthesizeRecipe makes, without making them.
std::size_t SynthesizedSampleCount(const AudioRecipe& recipe, int sampleRate);

}  // namespace engine
