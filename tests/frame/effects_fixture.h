#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/testing/headless_game.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "frame/special_fx_manager.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"

// Every static of the effect and sound managers and of the stores they read.
inline void ResetEffectsRunState() {
    ProgressManager::ResetRunState();
    SoundManager::ResetRunState();
    VibrationManager::ResetRunState();
    SpecialFXManager::ResetRunState();
    MapManager::ResetRunState();
    Helper::ResetRunState();
}

// An output of a few channels that keeps what each one plays and every clip started.
class ChannelLog : public engine::AudioOutput {
  public:
    struct Channel {
        std::string clip;  // empty when stopped
        float volume = 0;
        bool loop = false;
    };

    ChannelLog(std::map<int, Channel>* channels, std::vector<std::string>* started)
        : channels_(channels), started_(started) {}

    int ChannelCount() const override { return 16; }
    bool Play(int channel, const engine::AudioClipPtr& clip, float, bool loop, float volume) override {
        (*channels_)[channel] = {clip->name(), volume, loop};
        started_->push_back(clip->name());
        return true;
    }
    void SetVolume(int channel, float volume) override { (*channels_)[channel].volume = volume; }
    void Stop(int channel) override { (*channels_)[channel].clip.clear(); }

  private:
    std::map<int, Channel>* channels_;
    std::vector<std::string>* started_;
};

// A fresh headless run with the managers' statics at their start-of-run values.
class EffectsTest : public ::testing::Test {
  protected:
    EffectsTest() {
        ResetEffectsRunState();
        engine::Log::SetStderrEnabled(false);
    }
    ~EffectsTest() override { ResetEffectsRunState(); }

    // Sounds go to a recording output instead of a card.
    void RecordAudio() {
        engine::AudioMixer::UseOutput(std::make_unique<ChannelLog>(&channels, &started));
    }

    // How many clips of that name were started.
    int Started(const std::string& name) const {
        int count = 0;
        for (const std::string& clip : started) count += clip == name ? 1 : 0;
        return count;
    }

    // Before the game: its reset at the end still stops sounds on the recording output.
    std::map<int, ChannelLog::Channel> channels;
    std::vector<std::string> started;
    engine::testing::HeadlessGame game;
};
