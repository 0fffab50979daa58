/*
 * Exercises SoundManager from its five sources up to samples written by the audio driver. Most
 * tests create the manager, start generated clips, step game time and then read the sources
 * directly or the channels that the fixture records. Clip lengths and step times are chosen
 * together, so that a source stopped by the manager can be told from one whose clip ran out. Tests
 * about stored or remembered state restart the run over the same data folder. The last test leaves
 * the recorded channels aside and opens the mixer itself, with its output sent to a file.
 */
#include "frame/sound_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/scoped_env.h"
#include "effects_fixture.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "engine/io/storage.h"
#include "engine/testing/scripted_random.h"
#include "engine/tween/tween_manager.h"
#include "frame/sound_recipes.h"

namespace {

// The samples hold a constant 0.5 and are never silent. The length follows from the rate: 1 s
// gives kSampleRate samples, 5 s five times as many.
engine::AudioClipPtr Clip(const char* name, float seconds = 1.0f) {
    return std::make_shared<const engine::AudioClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.5f));
}

class SoundManagerTest : public EffectsTest {
  protected:
    SoundManager* Create() {
        return engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    // The volume of every channel that plays the clip.
    std::vector<float> VolumesOf(const std::string& clip) const {
        // There is one entry for each matching channel, so a comparison with a one-element vector
        // also proves that the clip plays on exactly one channel.
        std::vector<float> volumes;
        for (const auto& [index, channel] : channels) {
            if (channel.clip == clip) volumes.push_back(channel.volume);
        }
        return volumes;
    }

    // Ends this run and starts another over the same data folder, as a restart does.
    void Restart() {
        // The path is copied before the resets and set again after them, so that the new run reads
        // what the old one stored.
        const std::filesystem::path folder = game.dataFolder().path();
        ResetEffectsRunState();
        engine::ResetRunState();
        engine::Storage::SetDataFolder(folder);
    }
};

TEST_F(SoundManagerTest, MakesFiveIdleSourcesWithTheirPrioritiesAndLoops) {
    SoundManager* sound = Create();
    ASSERT_EQ(SoundManager::instance, sound);
    struct Expected {
        const char* name;
        engine::AudioSource* source;
        int priority;
        bool loop;
    };
    const Expected expected[] = {
        {"efxSource", sound->efxSource, 127, false},     {"efxSourceLong", sound->efxSourceLong, 128, false},
        {"musicSource", sound->musicSource, 129, false}, {"mapBirdSource", sound->mapBirdSource, 129, true},
        {"mapSpaceSource", sound->mapSpaceSource, 129, true},
    };
    // The order of the components is part of the check, so the table above must list the sources
    // in the order in which they were added.
    const std::vector<engine::AudioSource*> onObject = sound->gameObject()->GetComponents<engine::AudioSource>();
    ASSERT_EQ(onObject.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(onObject[i], expected[i].source) << "added in this order";
        EXPECT_EQ(expected[i].source->priority(), expected[i].priority);
        EXPECT_EQ(expected[i].source->loop(), expected[i].loop);
        EXPECT_FALSE(expected[i].source->playOnAwake());
        EXPECT_FALSE(expected[i].source->isPlaying());
        EXPECT_FALSE(expected[i].source->mute());
    }
    EXPECT_TRUE(sound->gameObject()->persistent());
}

TEST_F(SoundManagerTest, ASecondInstanceRemovesItsOwnObject) {
    SoundManager* first = Create();
    SoundManager* second = Create();
    // The handle turns false when the object goes, whereas the raw pointer may no longer be used
    // after the step.
    const engine::Handle<engine::GameObject> secondObject = second->gameObject()->handle();
    // The second instance stops before it makes its sources, so the pointer is still null.
    EXPECT_EQ(second->efxSource, nullptr);
    game.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundManager::instance, first);
}

TEST_F(SoundManagerTest, MutedSourcesPlayOnSilentlyAndAreHeardAgainWhenUnmuted) {
    RecordAudio();
    SoundManager* sound = Create();
    sound->PlayMusic(Clip("music", 30));
    for (engine::AudioSource* ambience : {sound->mapBirdSource, sound->mapSpaceSource}) {
        // A level other than the music's 1.0 shows that unmuting brings back each source's own
        // volume and not a common one.
        ambience->SetVolume(0.6f);
        ambience->SetClip(Clip(ambience == sound->mapBirdSource ? "birds" : "space"));
        ambience->Play();
    }
    sound->PlaySingle(Clip("pop", 5), 0.5f);
    sound->PlaySingleLong(Clip("win", 5));

    sound->SetMute(true);
    EXPECT_TRUE(sound->GetMute());
    EXPECT_TRUE(ProgressManager::instance->GetMute()) << "the choice is stored with the progress";
    for (engine::AudioSource* source : {sound->efxSource, sound->efxSourceLong, sound->musicSource,
                                        sound->mapBirdSource, sound->mapSpaceSource}) {
        EXPECT_TRUE(source->mute());
    }
    // The 2 s outlast the 1 s ambience clips, which are still on their channels because their
    // sources loop. The 30 s music and the 5 s effects have simply not ended yet.
    game.StepSeconds(2);
    for (const char* clip : {"music", "birds", "space", "pop", "win"}) {
        EXPECT_EQ(VolumesOf(clip), std::vector<float>{0.0f}) << clip << " keeps playing, silently";
    }
    EXPECT_TRUE(sound->musicSource->isPlaying());
    EXPECT_TRUE(sound->mapBirdSource->isPlaying());

    sound->FlipMute();
    EXPECT_FALSE(sound->GetMute());
    EXPECT_EQ(VolumesOf("music"), std::vector<float>{1.0f});
    EXPECT_EQ(VolumesOf("birds"), std::vector<float>{0.6f}) << "back at its own volume";
    EXPECT_EQ(VolumesOf("pop"), std::vector<float>{0.5f});
    EXPECT_FALSE(ProgressManager::instance->GetMute());
}

TEST_F(SoundManagerTest, TheMuteChoiceSurvivesARestart) {
    // The muted pass proves that the choice is read back, since new sources start unmuted; the
    // other pass proves that a stored choice can be taken back.
    for (const bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        Create()->SetMute(muted);
        Restart();
        SoundManager* again = Create();
        EXPECT_EQ(again->GetMute(), muted);
        for (engine::AudioSource* source : {again->efxSource, again->efxSourceLong, again->musicSource,
                                            again->mapBirdSource, again->mapSpaceSource}) {
            EXPECT_EQ(source->mute(), muted);
        }
        Restart();
    }
}

TEST_F(SoundManagerTest, ThrottledEffectsPlayOncePerIntervalForEachClipName) {
    struct Play {
        double atSeconds;  // real time since start-up
        const char* clip;
    };
    struct Case {
        const char* name;
        std::vector<Play> plays;
        int expectedPops;
        int expectedChimes;
    };
    const std::vector<Case> cases = {
        {"the same clip 0.01 s later is dropped", {{0.1, "pop"}, {0.11, "pop"}}, 1, 0},
        {"the same clip after the interval plays again", {{0.1, "pop"}, {0.125, "pop"}}, 2, 0},
        {"different clips do not throttle each other", {{0.1, "pop"}, {0.11, "chime"}}, 1, 1},
        {"nothing plays within the first interval after launch", {{0.01, "pop"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordAudio();
        SoundManager* sound = Create();
        double now = 0;
        for (const Play& play : c.plays) {
            // The table holds absolute times, but the clock is moved by a difference. For 0.1 and
            // 0.125 it advances by 0.1 and then 0.025, which is past the 0.02 s interval; 0.11
            // would add only 0.01, so that play is dropped.
            engine::FrameRunner::AdvanceRealtime(play.atSeconds - now);
            now = play.atSeconds;
            // A fresh clip object each time: the throttle goes by name.
            sound->PlaySingleOncePerTimeInterval(Clip(play.clip), 0.7f, 0.02f);
        }
        EXPECT_EQ(Started("pop"), c.expectedPops);
        EXPECT_EQ(Started("chime"), c.expectedChimes);
        if (c.expectedPops > 0) {
            EXPECT_FLOAT_EQ(VolumesOf("pop").front(), 0.7f);
        }
        // Each case needs a clock and a throttle that start afresh: the last one plays at 0.01 s
        // after launch and expects silence because that is still within the first 0.02 s. The
        // recorded starts and channels belong to the fixture and are cleared separately.
        Restart();
        started.clear();
        channels.clear();
    }
}

TEST_F(SoundManagerTest, FadeOutsLowerTheVolumeAndThenStopTheSource) {
    SoundManager* sound = Create();
    sound->PlayMusic(Clip("music", 30));
    sound->mapBirdSource->SetClip(Clip("birds"));
    sound->mapBirdSource->Play();
    // Both fades start together and are read at three times. At 0.5 s the 1 s music fade is under
    // way, at 1.1 s it is over while the 2 s bird fade still runs, and at 2.1 s that one is over
    // too. The 30 s music and the looping birds could not have ended by themselves.
    sound->FadeOutMusic(1.0f);
    sound->FadeOutSource(sound->mapBirdSource, 2.0f);

    game.StepSeconds(0.5);
    EXPECT_GT(sound->musicSource->volume(), 0.0f);
    EXPECT_LT(sound->musicSource->volume(), 1.0f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(sound->musicSource->volume(), 0.0f);
    EXPECT_FALSE(sound->musicSource->isPlaying()) << "the fade's completion stops the music";
    EXPECT_TRUE(sound->mapBirdSource->isPlaying());
    game.StepSeconds(1.0);
    EXPECT_FALSE(sound->mapBirdSource->isPlaying());
}

TEST_F(SoundManagerTest, AKilledFadeLeavesTheSourcePlayingAsTheMapRestartsIt) {
    SoundManager* sound = Create();
    sound->mapSpaceSource->SetClip(Clip("space"));
    sound->mapSpaceSource->Play();
    sound->FadeOutSource(sound->mapSpaceSource, 1.0f);
    game.StepSeconds(0.3);
    // The result counts the tweens removed, here the one fade. Its completion is what would stop
    // the source, so after the kill the source keeps both its playing state and the volume reached
    // at about 0.3 s.
    EXPECT_EQ(engine::TweenManager::Instance().KillTarget(sound->mapSpaceSource), 1);
    const float held = sound->mapSpaceSource->volume();
    game.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(sound->mapSpaceSource->volume(), held);
    EXPECT_TRUE(sound->mapSpaceSource->isPlaying());
}

TEST_F(SoundManagerTest, FadeInStartsAnIdleSourceAndOnlyFadesABusyOne) {
    SoundManager* sound = Create();
    engine::AudioSource* birds = sound->mapBirdSource;
    // The last three arguments are the duration, the volume to reach and the volume to start from:
    // 1 s from 0.2 up to 0.8.
    sound->FadeInSource(birds, Clip("birds"), 1.0f, 0.8f, 0.2f);
    EXPECT_TRUE(birds->isPlaying());
    EXPECT_FLOAT_EQ(birds->volume(), 0.2f);
    EXPECT_EQ(birds->clip()->name(), "birds");
    game.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(birds->volume(), 0.8f);

    // The source is busy, so the new clip and the starting volume of 1.0 are both passed over; the
    // fade runs from the present 0.8 to 0.3 in 0.5 s.
    sound->FadeInSource(birds, Clip("other"), 0.5f, 0.3f, 1.0f);
    EXPECT_EQ(birds->clip()->name(), "birds") << "a playing source keeps its clip";
    EXPECT_FLOAT_EQ(birds->volume(), 0.8f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(birds->volume(), 0.3f);
    EXPECT_TRUE(birds->isPlaying());
}

TEST_F(SoundManagerTest, PlayMusicStartsFromTheBeginningAtTheSourcesVolume) {
    SoundManager* sound = Create();
    sound->musicSource->SetVolume(0.4f);
    sound->PlayMusic(Clip("music", 1));
    // The two steps add up to 1.3 s, longer than the 1 s clip. The source can still play at the
    // end only if the second call went back to the beginning, which puts it at 0.5 s.
    game.StepSeconds(0.8);
    sound->PlayMusic(Clip("music", 1));
    game.StepSeconds(0.5);
    EXPECT_TRUE(sound->musicSource->isPlaying()) << "started over, so not yet at its end";
    EXPECT_FLOAT_EQ(sound->musicSource->volume(), 0.4f);
    EXPECT_FALSE(sound->musicSource->loop());
}

TEST_F(SoundManagerTest, RandomizeSfxPlaysAPickedClipAtAPickedPitch) {
    SoundManager* sound = Create();
    engine::testing::ScriptedRandom random;
    // The queued integer is the index of the clip, counted from zero, so 1 picks "b" out of the
    // three; the queued float becomes the pitch unchanged.
    random.QueueInts({1});
    random.QueueFloats({1.03f});
    sound->RandomizeSfx({Clip("a"), Clip("b"), Clip("c")});
    EXPECT_EQ(sound->efxSource->clip()->name(), "b");
    EXPECT_FLOAT_EQ(sound->efxSource->pitch(), 1.03f);
    EXPECT_TRUE(sound->efxSource->isPlaying());
}

// SDL's disk driver writes what a card would play into a file.
bool FileHasSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Walks the file in 16-bit samples; the bound leaves out an odd last byte, as may occur while
    // the file is still being written. An empty file has no sound.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample = 0;
        // Copying the bytes avoids reading a 16-bit value through a pointer into a char buffer,
        // which the language does not allow.
        std::memcpy(&sample, &bytes[i], sizeof sample);
        if (sample > 64 || sample < -64) return true;
    }
    return false;
}

TEST_F(SoundManagerTest, TheGamesPopsAndMusicReachTheSoundCard) {
    // The process id keeps test processes that run side by side from writing to the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pomberly_sound_manager_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    // SDL looks at these variables while it opens the audio device, so both must be set before
    // Open.
    engine::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    engine::ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    ASSERT_TRUE(engine::AudioMixer::Open());
    RegisterSoundRecipes();

    SoundManager* sound = Create();
    sound->PlayMusic(engine::AudioClips::Get("musicClip"));
    sound->PlaySingle(engine::AudioClips::Get("popEffectClip"), 1.0f);
    sound->PlaySingle(engine::AudioClips::Get("bounceWallClip"), 1.0f);
    bool heard = false;
    // Real time has to pass here, because sound is made and written outside the game's frames. The
    // loop ends at the first sound found and gives up after 100 waits of 50 ms, about 5 s.
    for (int wait = 0; wait < 100 && !heard; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Frames go on while the samples are made; the sounds start on the first after.
        engine::AudioMixer::Advance(0.0f);
        heard = FileHasSound(file);
    }
    engine::AudioMixer::Close();
    std::filesystem::remove(file);
    EXPECT_TRUE(heard);
}

}  // namespace
