/*
 * Checks SynthesizeRecipe by measuring the samples it returns. Peaks over a stretch of samples
 * show loudness and envelope, and counted zero crossings show frequency. Most recipes come from
 * Flat, which switches the envelope off so that one property can be tested at a time.
 */
#include "engine/audio/audio_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kRate = 44100;

// Covers from up to but not including to, which must not exceed the sample count. An empty range
// gives 0.
float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// One rise through zero is counted per cycle, so over one second the count is the frequency in Hz.
// A pair is counted when the earlier sample is below zero and the later one is not.
int UpwardZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += (samples[i - 1] < 0 && samples[i] >= 0) ? 1 : 0;
    return count;
}

AudioRecipe Flat(float duration, std::vector<AudioPartial> partials) {
    AudioRecipe recipe;
    recipe.duration = duration;
    recipe.partials = std::move(partials);
    // The order is attack, decay, sustain level, release. Zero times with a sustain of 1 give full
    // level from the first sample to the last.
    recipe.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    recipe.gain = 1.0f;
    return recipe;
}

TEST(AudioSynthesisTest, EveryWaveformGivesSoundOfTheRecipesLength) {
    struct Case {
        const char* label;
        AudioRecipe recipe;
    };
    // The three strengths add up to 1.0, so the mix stays within the peak limit checked below.
    AudioRecipe layered = Flat(
        0.3f, {{Waveform::Sine, 440, 0.5f}, {Waveform::Square, 880, 0.3f}, {Waveform::Noise, 2000, 0.2f}});
    layered.envelope = {0.01f, 0.05f, 0.5f, 0.1f};
    // The sweep is the ratio of end to start frequency, so 0.5 glides down an octave.
    layered.pitchSweep = 0.5f;
    const Case cases[] = {
        {"sine", Flat(0.1f, {{Waveform::Sine, 440, 1}})},
        {"square", Flat(0.05f, {{Waveform::Square, 200, 0.8f}})},
        {"triangle", Flat(0.2f, {{Waveform::Triangle, 300, 1}})},
        {"sawtooth", Flat(0.2f, {{Waveform::Sawtooth, 300, 1}})},
        {"white noise", Flat(0.15f, {{Waveform::Noise, 0, 1}})},
        {"layered with envelope and sweep", layered},
    };
    for (const Case& c : cases) {
        const std::vector<float> samples = SynthesizeRecipe(c.recipe, kRate);
        // The length is rounded to the nearest sample, not cut off.
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(c.recipe.duration * kRate)))
            << c.label;
        EXPECT_GT(Peak(samples, 0, samples.size()), 0.2f) << c.label;
        EXPECT_LE(Peak(samples, 0, samples.size()), 1.0f) << c.label;
        // Exact equality matters most for noise: it has to come out the same each time a recipe is
        // made.
        EXPECT_EQ(samples, SynthesizeRecipe(c.recipe, kRate)) << c.label << " is not repeatable";
    }
}

TEST(AudioSynthesisTest, SineHasItsFrequency) {
    const std::vector<float> samples = SynthesizeRecipe(Flat(1.0f, {{Waveform::Sine, 440, 1}}), kRate);
    // A sine starting at zero has no negative sample before its first one, so that crossing is not
    // counted; the tolerance of 1 allows for it.
    EXPECT_NEAR(UpwardZeroCrossings(samples, 0, samples.size()), 440, 1);
}

TEST(AudioSynthesisTest, PitchSweepGlidesTheFrequency) {
    AudioRecipe recipe = Flat(1.0f, {{Waveform::Sine, 400, 1}});
    recipe.pitchSweep = 2.0f;
    const std::vector<float> samples = SynthesizeRecipe(recipe, kRate);
    // An exponential glide from 400 to 800 Hz: about 400 x 2^t cycles in each tenth.
    EXPECT_NEAR(UpwardZeroCrossings(samples, 0, kRate / 10), 41, 2);
    // The last tenth holds 400 x (2 - 2^0.9) / ln 2, about 77 cycles, against about 41 in the
    // first.
    EXPECT_NEAR(UpwardZeroCrossings(samples, kRate * 9 / 10, kRate), 78, 2);
}

TEST(AudioSynthesisTest, EnvelopeRisesHoldsAndFadesOut) {
    // A square wave sits at full strength in both halves of its cycle, so the peak of a short
    // window follows the envelope directly.
    AudioRecipe recipe = Flat(0.5f, {{Waveform::Square, 100, 1}});
    recipe.envelope = {0.1f, 0.1f, 0.5f, 0.1f};
    const std::vector<float> samples = SynthesizeRecipe(recipe, kRate);
    const auto at = [](float seconds) { return static_cast<std::size_t>(seconds * kRate); };
    // The attack climbs to 1 in 0.1 seconds, so it has reached 0.1 after 0.01 seconds.
    EXPECT_LT(Peak(samples, 0, at(0.01f)), 0.11f);                  // attack starts at silence
    EXPECT_NEAR(Peak(samples, at(0.09f), at(0.11f)), 1.0f, 0.02f);  // attack peak
    EXPECT_NEAR(Peak(samples, at(0.25f), at(0.35f)), 0.5f, 0.01f);  // sustain
    // The release runs from 0.4 to 0.5 seconds. At 0.49 a tenth of it is left: 0.5 x 0.1 = 0.05.
    EXPECT_LT(Peak(samples, at(0.49f), samples.size()), 0.06f);     // release ends in silence
}

TEST(AudioSynthesisTest, NothingToMakeGivesNoSamples) {
    EXPECT_TRUE(SynthesizeRecipe(Flat(0.0f, {{Waveform::Sine, 440, 1}}), kRate).empty());
    EXPECT_TRUE(SynthesizeRecipe(Flat(-1.0f, {{Waveform::Sine, 440, 1}}), kRate).empty());
    EXPECT_TRUE(SynthesizeRecipe(Flat(0.1f, {{Waveform::Sine, 440, 1}}), 0).empty());
    // A recipe without partials still has a duration, so it gives 4410 zero samples and not an
    // empty list.
    const std::vector<float> silent = SynthesizeRecipe(Flat(0.1f, {}), kRate);
    EXPECT_EQ(silent.size(), 4410u);
    EXPECT_EQ(Peak(silent, 0, silent.size()), 0.0f);
}

}  // namespace
}  // namespace engine
