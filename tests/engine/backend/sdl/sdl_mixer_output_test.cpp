#include "engine/backend/sdl/sdl_mixer_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/scoped_env.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_mixer.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

bool HasSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[i], sizeof sample);
        if (sample > 64 || sample < -64) return true;
    }
    return false;
}

// SDL's disk driver writes what the card would play into a file, so the
// whole path from recipe to device format is heard without speakers.
TEST(SdlMixerOutputTest, APlayingClipReachesTheDevice) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("pomberly_disk_audio_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    testing::LogCapture log;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());

    ASSERT_TRUE(AudioMixer::Open());
    AudioMixer::VoiceId voice = AudioMixer::Start({AudioClips::Get(AudioClips::kDemoChime), 1.0f, 1.05f});
    EXPECT_TRUE(AudioMixer::IsAudible(voice));
    bool heard = false;
    for (int wait = 0; wait < 100 && !heard; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Frames go on while the chime's samples are made; it starts on the first after.
        AudioMixer::Advance(0.0f);
        heard = HasSound(file);
    }
    AudioMixer::Close();
    std::filesystem::remove(file);
    EXPECT_TRUE(heard);
}

TEST(SdlMixerOutputTest, WithoutADeviceEverythingGoesOnSilently) {
    testing::LogCapture log;
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");

    EXPECT_FALSE(AudioMixer::Open());
    EXPECT_FALSE(AudioMixer::HasOutput());
    AudioMixer::VoiceId voice = AudioMixer::Start({AudioClips::Get(AudioClips::kDemoClick)});
    EXPECT_TRUE(AudioMixer::IsPlaying(voice));
    EXPECT_FALSE(AudioMixer::IsAudible(voice));
    // One warning says so; nothing of it at the information level.
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Messages(LogLevel::Info).empty());
    AudioMixer::Reset();
}

}  // namespace
}  // namespace engine
