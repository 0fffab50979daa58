/*
 * Exercises the registry that turns named recipes into clips. Registering stores a recipe, Get
 * hands out a shared clip that already knows its length, and the samples are made when data() is
 * first read or after Prepare() asks for them. The registry is static, so the fixture resets it
 * around each test.
 */
#include "engine/audio/audio_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_synthesis.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

class AudioClipsTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioClips::Reset(); }
    void TearDown() override { AudioClips::Reset(); }

    // A single 880 Hz sine; the fields not set here keep the defaults of AudioRecipe.
    static AudioRecipe Beep(float duration) {
        AudioRecipe recipe;
        recipe.duration = duration;
        recipe.partials = {{Waveform::Sine, 880, 1}};
        return recipe;
    }
};

TEST_F(AudioClipsTest, ARegisteredRecipeBecomesANamedClipMadeOnce) {
    AudioClips::Register("pop", Beep(0.2f));
    AudioClipPtr clip = AudioClips::Get("pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "pop");
    // 0.2 seconds at 44100 samples a second is 8820 samples.
    EXPECT_EQ(clip->samples(), 8820);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    // This compares pointers, so a second Get must return the same clip and not an equal copy.
    EXPECT_EQ(AudioClips::Get("pop"), clip);
}

TEST_F(AudioClipsTest, SamplesAreMadeOnlyWhenFirstNeededOrOnAWorker) {
    AudioClips::Register("pop", Beep(0.2f));
    AudioClips::Register("music", Beep(3.0f));
    AudioClipPtr pop = AudioClips::Get("pop");
    AudioClipPtr music = AudioClips::Get("music");
    // Getting a clip tells its length but makes nothing.
    EXPECT_FALSE(pop->ready());
    EXPECT_EQ(music->samples(), 3 * AudioClip::kSampleRate);

    const std::vector<float> expected = SynthesizeRecipe(Beep(0.2f), AudioClip::kSampleRate);
    // Reading data() makes the samples on the spot when nothing has prepared them, which is why
    // ready() turns true afterwards.
    EXPECT_EQ(pop->data(), expected);
    EXPECT_TRUE(pop->ready());

    music->Prepare();
    music->Prepare();  // once is enough; a second call starts nothing
    // Read straight after Prepare(), with no wait in the test: data() has to give the complete
    // samples whether or not the work had already finished.
    EXPECT_EQ(music->data(), SynthesizeRecipe(Beep(3.0f), AudioClip::kSampleRate));
    EXPECT_TRUE(music->ready());
}

TEST_F(AudioClipsTest, ReplacingARecipeMakesANewClipAndLeavesTheOldOneIntact) {
    AudioClips::Register("pop", Beep(0.2f));
    AudioClipPtr old = AudioClips::Get("pop");
    AudioClips::Register("pop", Beep(0.5f));
    EXPECT_FLOAT_EQ(AudioClips::Get("pop")->length(), 0.5f);
    // The caller's shared pointer keeps the replaced clip alive, so a sound that still uses it
    // does not change length.
    EXPECT_FLOAT_EQ(old->length(), 0.2f);
}

TEST_F(AudioClipsTest, UnknownNamesGiveNoClipAndAreLoggedOnce) {
    testing::LogCapture log;
    EXPECT_EQ(AudioClips::Get("nope"), nullptr);
    EXPECT_EQ(AudioClips::Get("nope"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(AudioClipsTest, ResetForgetsGameClipsButKeepsTheDemoClips) {
    AudioClips::Register("pop", Beep(0.2f));
    AudioClips::Reset();
    EXPECT_FALSE(AudioClips::Has("pop"));
    for (const char* name : {AudioClips::kDemoClick, AudioClips::kDemoChime}) {
        AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        float peak = 0;
        // The largest absolute sample shows that the demo clips can be heard and are not merely
        // present.
        for (float s : clip->data()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name;
    }
}

}  // namespace
}  // namespace engine
