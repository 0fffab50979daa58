/*
 * Renders a recipe into samples, one sample at a time. Each partial keeps its own phase between
 * samples, the partials are summed, and the sum is scaled by gain and envelope, then clamped. The
 * noise partials draw in turn from one shared generator, so adding or reordering them changes the
 * values the others get.
 */
#include "engine/audio/audio_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// With an attack or decay of 0 its branch is not entered, so neither divides by zero. With attack
// 0.005, decay 0.05 and sustain 0.6, t = 0.03 is halfway through the decay and gives 0.8.
float EnvelopeAt(const AudioEnvelope& envelope, float t, float duration) {
    float level = envelope.sustain;
    if (t < envelope.attack) {
        level = t / envelope.attack;
    } else if (t < envelope.attack + envelope.decay) {
        level = 1.0f - (1.0f - envelope.sustain) * (t - envelope.attack) / envelope.decay;
    }
    const float releaseStart = duration - envelope.release;
    // The release multiplies the level instead of replacing it, so a sound too short to reach its
    // sustain still fades out from wherever it is.
    if (envelope.release > 0 && t > releaseStart) level *= std::max(0.0f, (duration - t) / envelope.release);
    return level;
}

// Periodic shapes of a phase in [0, 1).
float PeriodicAt(Waveform waveform, float phase) {
    switch (waveform) {
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Waveform::Sawtooth:
            return 2.0f * phase - 1.0f;
        case Waveform::Sine:
        case Waveform::Noise:
            break;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * phase);
}

// xorshift32: cheap, deterministic, good enough for hiss.
struct NoiseSource {
    // Must not be 0: the shifts and xors would then yield 0 forever.
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

struct LayerState {
    float phase = 0;
    float held = 0;
};

}  // namespace

std::size_t SynthesizedSampleCount(const AudioRecipe& recipe, int sampleRate) {
    // Written as a negation so that a NaN duration also gives no samples.
    if (sampleRate <= 0 || !(recipe.duration > 0)) return 0;
    return static_cast<std::size_t>(std::lround(recipe.duration * static_cast<float>(sampleRate)));
}

std::vector<float> SynthesizeRecipe(const AudioRecipe& recipe, int sampleRate) {
    const std::size_t count = SynthesizedSampleCount(recipe, sampleRate);
    if (count == 0) return {};
    std::vector<float> samples(count, 0.0f);
    std::vector<LayerState> layers(recipe.partials.size());
    NoiseSource noise{recipe.noiseSeed == 0 ? 1u : recipe.noiseSeed};
    const float step = 1.0f / static_cast<float>(sampleRate);
    // The logarithm needs a positive sweep; other values leave the pitch constant.
    const float logSweep = recipe.pitchSweep > 0 ? std::log(recipe.pitchSweep) : 0.0f;

    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * step;
        // Equal times give equal pitch ratios: a sweep of 2 stands at about 1.41 halfway through.
        const float glide = std::exp(logSweep * t / recipe.duration);
        float value = 0;
        for (std::size_t p = 0; p < recipe.partials.size(); ++p) {
            const AudioPartial& partial = recipe.partials[p];
            LayerState& layer = layers[p];
            const float advance = partial.frequency * glide * step;
            if (partial.waveform == Waveform::Noise) {
                // Sample-and-hold: a new value each time the phase wraps (every sample for white noise).
                layer.phase += advance;
                if (i == 0 || layer.phase >= 1.0f || advance <= 0 || advance >= 1.0f) {
                    layer.held = noise.Next();
                    layer.phase -= std::floor(layer.phase);
                }
                value += partial.amplitude * layer.held;
            } else {
                value += partial.amplitude * PeriodicAt(partial.waveform, layer.phase);
                // Adding up the phase, rather than computing it from t, keeps the wave continuous
                // while the frequency glides.
                layer.phase += advance;
                layer.phase -= std::floor(layer.phase);
            }
        }
        value *= recipe.gain * EnvelopeAt(recipe.envelope, t, recipe.duration);
        samples[i] = std::clamp(value, -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace engine
