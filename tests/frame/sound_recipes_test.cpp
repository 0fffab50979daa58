/*
 * Synthesizes the game's sound recipes and measures the samples instead of comparing them with
 * stored audio. The measurements cover the peak level of each recipe and, for the two ambience
 * loops, the step over the seam and the level at both ends. The last test registers the recipes
 * and looks clips up by name, as the game does, with a reset of the run state on either side.
 */
#include "frame/sound_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_synthesis.h"
#include "engine/core/run_state.h"

namespace {

TEST(SoundRecipesTest, EveryClipHasAUniqueNameAndIsHeardWithoutClipping) {
    std::set<std::string> names;
    for (const SoundRecipe& entry : GameSoundRecipes()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second) << "names key the throttle, so they must differ";
        const std::vector<float> samples = engine::SynthesizeRecipe(entry.recipe, engine::AudioClip::kSampleRate);
        float peak = 0;
        // The magnitude counts, so a wave that swings further down than up is measured by its
        // lower side.
        for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LT(peak, 0.95f) << "room left for the other sounds that play with it";
    }
}

TEST(SoundRecipesTest, TheAmbienceLoopsJoinWithoutAClick) {
    for (const char* name : {"birdsClip", "spaceClip"}) {
        SCOPED_TRACE(name);
        const auto found = std::find_if(GameSoundRecipes().begin(), GameSoundRecipes().end(),
                                        [&](const SoundRecipe& entry) { return entry.name == name; });
        ASSERT_NE(found, GameSoundRecipes().end());
        const std::vector<float> samples = engine::SynthesizeRecipe(found->recipe, engine::AudioClip::kSampleRate);
        ASSERT_GT(samples.size(), 2u);
        // The step over the seam is no larger than the noise layer's own steps.
        float noise = 0;
        for (const auto& partial : found->recipe.partials) {
            // Noise of amplitude a and gain g moves between -a x g and a x g, so two neighbouring
            // samples can differ by up to 2 x a x g. With a = 0.1 and g = 0.5 that allows a step
            // of 0.1.
            if (partial.waveform == engine::Waveform::Noise) noise += 2 * partial.amplitude * found->recipe.gain;
        }
        EXPECT_LE(std::fabs(samples.front() - samples.back()), noise + 0.02f);
        // No fade at either end: the loop keeps one level all through.
        const std::size_t window = engine::AudioClip::kSampleRate / 20;
        const auto level = [&](std::size_t from) {
            // Root mean square over a twentieth of a second. The window must fit behind its start,
            // which is why the last one begins a full window before the end.
            double sum = 0;
            for (std::size_t i = from; i < from + window; ++i) sum += samples[i] * samples[i];
            return std::sqrt(sum / static_cast<double>(window));
        };
        const double middle = level(samples.size() / 2);
        EXPECT_GT(level(0), middle * 0.6);
        EXPECT_GT(level(samples.size() - window), middle * 0.6);
    }
}

TEST(SoundRecipesTest, RegisteringMakesTheClipsThatTheGamePlays) {
    // The reset before removes clips that an earlier test may have registered, and the one at the
    // end keeps these from reaching the next test.
    engine::ResetRunState();
    RegisterSoundRecipes();
    for (const char* name : {"popEffectClip", "bounceWallClip", "whooshClip", "winClip", "loseClip", "clickClip",
                             "musicClip", "birdsClip", "spaceClip", "starClip1", "liquidBlobClip3"}) {
        EXPECT_NE(engine::AudioClips::Get(name), nullptr) << name;
    }
    engine::ResetRunState();
}

}  // namespace
