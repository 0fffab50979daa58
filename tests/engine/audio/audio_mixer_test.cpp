/*
 * Checks the life of voices in the static AudioMixer. Start returns an id, Advance moves time on,
 * and a voice ends when its clip length divided by its pitch has passed, unless it loops. Channels
 * of the output are scarce and go to the more important voices; the others keep running without
 * sound. A recording output writes what each channel does into the fixture's map, so tests can see
 * which voice holds which channel.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "recording_audio_output.h"

namespace engine {
namespace {

// Builds a clip from ready samples, all 0.5, so the mixer tests do not depend on synthesis. The
// sample count, cut down to a whole number, sets the length.
AudioClipPtr Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.5f));
}

class AudioMixerTest : public ::testing::Test {
  protected:
    // Runs before the fixture and its channel map are destroyed, while the pointer held by the
    // recording output is still valid.
    void TearDown() override { AudioMixer::Reset(); }

    void UseChannels(int count) {
        // The mixer takes ownership of the output, so the test keeps the map on its own side and
        // reads the results there.
        AudioMixer::UseOutput(std::make_unique<RecordingAudioOutput>(count, &channels));
    }

    static void StepFrames(int frames, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) AudioMixer::Advance(delta);
    }

    std::map<int, RecordingAudioOutput::Channel> channels;
};

TEST_F(AudioMixerTest, WithoutOutputAVoiceLastsItsClipsLengthOverFrames) {
    AudioMixer::VoiceId voice = AudioMixer::Start({Clip("half", 0.5f)});
    // Half a second is 30 frames at 1/60. The test looks at frames 29 and 31 and leaves out frame
    // 30, where rounding in the summed time could fall either way.
    StepFrames(29);
    EXPECT_TRUE(AudioMixer::IsPlaying(voice));
    EXPECT_FALSE(AudioMixer::IsAudible(voice));
    StepFrames(2);
    EXPECT_FALSE(AudioMixer::IsPlaying(voice));
    EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

TEST_F(AudioMixerTest, PitchChangesHowLongAVoiceLasts) {
    // After the clip come volume and pitch. At pitch 2 one second lasts 30 frames, at pitch 0.5 it
    // lasts 120; the checks fall at frames 29 and 31, then 119 and 121.
    AudioMixer::VoiceId fast = AudioMixer::Start({Clip("a", 1.0f), 1.0f, 2.0f});
    AudioMixer::VoiceId slow = AudioMixer::Start({Clip("b", 1.0f), 1.0f, 0.5f});
    StepFrames(29);
    EXPECT_TRUE(AudioMixer::IsPlaying(fast));
    StepFrames(2);
    EXPECT_FALSE(AudioMixer::IsPlaying(fast));
    StepFrames(88);
    EXPECT_TRUE(AudioMixer::IsPlaying(slow));
    StepFrames(2);
    EXPECT_FALSE(AudioMixer::IsPlaying(slow));
}

TEST_F(AudioMixerTest, LoopsPlayUntilStoppedAndStoppingFreesTheChannel) {
    UseChannels(2);
    AudioMixer::VoiceId loop = AudioMixer::Start({Clip("birds", 0.1f), 0.4f, 1.0f, true, 129});
    // 600 frames are 10 seconds, a hundred times the length of this clip.
    StepFrames(600);
    EXPECT_TRUE(AudioMixer::IsPlaying(loop));
    EXPECT_EQ(channels[0].clip, "birds");
    EXPECT_TRUE(channels[0].loop);
    EXPECT_FLOAT_EQ(channels[0].volume, 0.4f);

    AudioMixer::Stop(loop);
    EXPECT_FALSE(AudioMixer::IsPlaying(loop));
    EXPECT_EQ(channels[0].clip, "");
}

TEST_F(AudioMixerTest, AnEndedVoiceGivesItsChannelBack) {
    UseChannels(1);
    AudioMixer::Start({Clip("short", 0.05f)});
    // The clip lasts 3 frames, so the fourth is past its end and the only channel must be free
    // again.
    StepFrames(4);
    EXPECT_EQ(channels[0].clip, "");
    AudioMixer::VoiceId next = AudioMixer::Start({Clip("next", 1.0f)});
    EXPECT_TRUE(AudioMixer::IsAudible(next));
}

TEST_F(AudioMixerTest, WhenChannelsRunShortTheLeastImportantVoiceYieldsAndGoesOnSilently) {
    UseChannels(2);
    // The last field is the priority, and a lower number is more important. With two channels
    // taken by 129 and 128, a voice of 127 displaces the 129 one and takes over channel 0.
    AudioMixer::VoiceId music = AudioMixer::Start({Clip("music", 10), 1, 1, false, 129});
    AudioMixer::VoiceId longEffect = AudioMixer::Start({Clip("long", 10), 1, 1, false, 128});

    AudioMixer::VoiceId effect = AudioMixer::Start({Clip("pop", 10), 1, 1, false, 127});
    EXPECT_TRUE(AudioMixer::IsAudible(effect));
    EXPECT_FALSE(AudioMixer::IsAudible(music));
    // Losing the channel does not end a voice: it still counts as playing.
    EXPECT_TRUE(AudioMixer::IsPlaying(music));
    EXPECT_EQ(channels[0].clip, "pop");

    // Less important than everything audible: plays silently, takes nothing.
    AudioMixer::VoiceId ambience = AudioMixer::Start({Clip("space", 10), 1, 1, true, 200});
    EXPECT_FALSE(AudioMixer::IsAudible(ambience));
    EXPECT_TRUE(AudioMixer::IsPlaying(ambience));
    EXPECT_TRUE(AudioMixer::IsAudible(longEffect));

    // Equal priority: the oldest of the least important yields.
    AudioMixer::VoiceId secondLong = AudioMixer::Start({Clip("long2", 10), 1, 1, false, 128});
    EXPECT_TRUE(AudioMixer::IsAudible(secondLong));
    // Audible at this point are 127 and 128. The new 128 ties with the older 128, so the older one
    // yields and the 127 stays.
    EXPECT_FALSE(AudioMixer::IsAudible(longEffect));
    EXPECT_TRUE(AudioMixer::IsAudible(effect));
}

TEST_F(AudioMixerTest, VolumeChangesReachTheChannelAndAreClamped) {
    UseChannels(1);
    AudioMixer::VoiceId voice = AudioMixer::Start({Clip("music", 10), 0.5f});
    AudioMixer::SetVolume(voice, 0.25f);
    EXPECT_FLOAT_EQ(channels[0].volume, 0.25f);
    AudioMixer::SetVolume(voice, 3.0f);
    EXPECT_FLOAT_EQ(channels[0].volume, 1.0f);
}

TEST_F(AudioMixerTest, ReplacingTheOutputStopsEverything) {
    UseChannels(1);
    AudioMixer::VoiceId voice = AudioMixer::Start({Clip("music", 10)});
    AudioMixer::Close();
    EXPECT_FALSE(AudioMixer::IsPlaying(voice));
    EXPECT_EQ(channels[0].clip, "");
    // A null clip starts no voice and gives the id 0.
    EXPECT_EQ(AudioMixer::Start({nullptr}), 0u);
}

}  // namespace
}  // namespace engine
