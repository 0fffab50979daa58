#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/io/documents_folder.h"
#include "engine/io/json.h"
#include "engine/testing/temp_data_folder.h"
#include "events/timed_challenge_manager.h"
#include "frame/game_manager.h"
#include "frame/game_run_state.h"
#include "frame/helper.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"

namespace progress_testing {

// Every game static the store and its neighbours keep, back to the start of a run.
inline void ResetGameRunState() {
    ::ResetGameRunState();
}

// Unix seconds of a UTC calendar moment.
inline long long UnixSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600LL + minute * 60LL + second;
}

// A fresh game in a temporary data folder with a still-standing clock and an
// empty documents folder, collecting what is logged.
class ProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameRunState();
        engine::Clock::Install(&clock);
        std::filesystem::create_directories(DocumentsPath());
        engine::DocumentsFolder::SetPath(DocumentsPath());
        engine::Log::SetStderrEnabled(false);
        engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); });
        SetUtc(1'700'000'000);
    }

    void TearDown() override {
        engine::DocumentsFolder::ResetPath();
        ResetGameRunState();
    }

    void SetUtc(long long unixSeconds) { clock.SetUnixSeconds(unixSeconds); }
    // Sets the clock so that the local wall clock (UTC + offset) reads that moment.
    void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        clock.SetUnixSeconds(UnixSeconds(year, month, day, hour, minute, second) -
                             clock.LocalOffsetAt({}).count());
    }
    void Advance(long long seconds) { clock.Advance(std::chrono::seconds(seconds)); }

    ProgressManager& Store() {
        ProgressManager* store = ProgressManager::Instance();
        EXPECT_NE(store, nullptr);
        return *store;
    }

    // Ends the run and starts a new one over the same data folder, as a
    // restart of the game does.
    ProgressManager& RestartedStore() {
        const long long now =
            std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
        TearDown();
        SetUp();
        SetUtc(now);
        lines.clear();
        return Store();
    }

    // The progress file as the store wrote it.
    engine::Json FileJson(std::string_view name = "data.json") const {
        auto parsed = engine::ParseJson(folder.ReadRaw(name));
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        return parsed.ok() ? parsed.value() : engine::Json();
    }
    ProgressManager::ProgressData FileRecord(std::string_view name = "data.json") const {
        auto parsed = engine::FromJsonText<ProgressManager::ProgressData>(folder.ReadRaw(name));
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        return parsed.ok() ? parsed.value() : ProgressManager::ProgressData{};
    }
    bool FileExists(std::string_view name) const { return std::filesystem::exists(folder.PathOf(name)); }

    // Every whole-file write renames a new file into place, so an unchanged
    // inode means the file was not written.
    ino_t FileIdentity(std::string_view name = "data.json") const {
        struct stat info {};
        return ::stat(folder.PathOf(name).c_str(), &info) == 0 ? info.st_ino : 0;
    }

    std::vector<std::string> LinesAt(engine::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level) found.push_back(text);
        }
        return found;
    }
    bool Logged(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.second == text; });
    }
    bool LoggedStartingWith(std::string_view prefix) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.second.starts_with(prefix); });
    }

    // The documents folder, where the older version kept its file.
    std::filesystem::path DocumentsPath() const { return folder.path() / "documents"; }

    engine::testing::TempDataFolder folder;
    engine::ManualClock clock{engine::Clock::TimePoint{}, std::chrono::hours(2)};
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace progress_testing
