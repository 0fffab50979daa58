/*
 * Tests the AudioSource component on top of the mixer, with time moved by whole engine frames. A
 * source has one main sound, started by Play, and any number of overlapping one-shots; isPlaying
 * speaks for the main sound, while the mixer's PlayingCount covers both. Volume and mute apply to
 * both kinds, and stopping, disabling or destroying the source ends them all. The first fixture
 * runs without an output, the second adds one that records its channels.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "recording_audio_output.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

AudioClipPtr Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.5f));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first so that the new object belongs to a fresh run. The raw pointer
        // does not own the component, which lives with its game object.
        ResetRunState();
        source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    }
    void TearDown() override { ResetRunState(); }

    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) FrameRunner::Step(kFrame);
    }

    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, APlayedClipPlaysForItsLengthWithoutADevice) {
    source->SetClip(Clip("victory", 0.5f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 0.5 seconds is 30 frames, so the sound is checked one frame before and one frame after its
    // end.
    StepFrames(29);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndALoopGoesOnUntilStopped) {
    source->SetClip(Clip("music", 0.5f));
    source->Play();
    StepFrames(20);
    source->Play();
    StepFrames(20);
    // 40 frames have passed since the first Play, more than the 30 the clip lasts, so it can only
    // be playing if the second Play started it over.
    EXPECT_TRUE(source->isPlaying()) << "a second Play starts the clip over";

    source->SetLoop(true);
    source->Play();
    StepFrames(600);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->Play();
    // A null clip is accepted and ignored, as is Play on a source that has no clip.
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSounds) {
    source->SetClip(Clip("birds", 1.0f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Clip("pop", 1.0f));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);

    // Play-on-awake is switched off first, so enabling the source again must leave it quiet until
    // Play is called.
    source->SetPlayOnAwake(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Object::Destroy(source->gameObject());
    // Destruction is checked after a full frame step. The source pointer must not be used from
    // here on.
    StepFrames(1);
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

class AudioSourceOnOutputTest : public AudioSourceTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because it resets the run state; the output is installed
        // after that reset.
        AudioSourceTest::SetUp();
        AudioMixer::UseOutput(std::make_unique<RecordingAudioOutput>(4, &channels));
    }

    std::map<int, RecordingAudioOutput::Channel> channels;
};

TEST_F(AudioSourceOnOutputTest, OneShotsOverlapAtTheirScaledVolume) {
    source->SetVolume(0.8f);
    source->SetPitch(1.05f);
    AudioClipPtr pop = Clip("pop", 0.2f);
    source->PlayOneShot(pop, 0.5f);
    source->PlayOneShot(pop, 0.25f);

    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the main sound";
    EXPECT_EQ(AudioMixer::PlayingCount(), 2);
    EXPECT_EQ(channels[0].clip, "pop");
    // A one-shot's volume is multiplied by the source's: 0.8 x 0.5 = 0.4, and for the second 0.8 x
    // 0.25 = 0.2.
    EXPECT_FLOAT_EQ(channels[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(channels[0].pitch, 1.05f);
    EXPECT_EQ(channels[1].clip, "pop");
    EXPECT_FLOAT_EQ(channels[1].volume, 0.2f);
    // At pitch 1.05 the 0.2 second clip lasts about 0.19 seconds, or 11.4 frames: still playing
    // after 11, over after 13.
    StepFrames(11);
    EXPECT_EQ(AudioMixer::PlayingCount(), 2);
    StepFrames(2);
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

TEST_F(AudioSourceOnOutputTest, AMutedSourceKeepsPlayingSilentlyAndComesBackAtItsVolume) {
    source->SetClip(Clip("space", 0.5f));
    source->SetLoop(true);
    source->SetVolume(0.6f);
    source->Play();
    source->PlayOneShot(Clip("pop", 5.0f), 0.5f);

    source->SetMute(true);
    // Two seconds pass, four lengths of the loop, while the 5 second one-shot is still running.
    // Both must therefore keep their channels at volume 0.
    StepFrames(120);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(channels[0].clip, "space");
    EXPECT_FLOAT_EQ(channels[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(channels[1].volume, 0.0f);

    source->SetVolume(0.4f);  // a fade while muted stays silent
    EXPECT_FLOAT_EQ(channels[0].volume, 0.0f);

    source->SetMute(false);
    // Unmuting uses the volume set during the mute, not the earlier 0.6. The one-shot keeps its
    // own scale: 0.5 x 0.4 = 0.2.
    EXPECT_FLOAT_EQ(channels[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(channels[1].volume, 0.2f);
}

TEST_F(AudioSourceOnOutputTest, StopEndsTheMainSoundAndTheOneShots) {
    source->SetClip(Clip("music", 5.0f));
    source->Play();
    source->PlayOneShot(Clip("pop", 5.0f));
    // Stop reaches the one-shots as well, although isPlaying leaves them out.
    source->Stop();
    EXPECT_EQ(channels[0].clip, "");
    EXPECT_EQ(channels[1].clip, "");
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
