/*
 * Gives purchase tests a running game whose analytics, attribution, store and remote config are
 * fakes they can script and inspect. StartGame tears down the old run, installs the fakes, writes
 * the progress file and only then launches, so start-up code meets all of them. The fakes are
 * members of the fixture and StartGame clears none of them, so what they recorded in one run is
 * still there in the next. The lookup helpers read either those fakes, the live game's singletons
 * or the file on disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/testing/log_capture.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/attribution/fake_attribution.h"
#include "platform/purchasing/fake_purchasing.h"
#include "platform/remote_config/fake_remote_config.h"
#include "platform/remote_config/remote_config.h"
#include "platform/purchasing/purchasing.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"
#include "services/iap_manager.h"
#include "services/internal_iap_manager.h"
#include "ui/ui_manager.h"

// A whole game in the menu scene with fake analytics, attribution and store.
// The fakes outlive the game, so a test can start the game again (a new run
// on the progress file the last one left) and see what the store delivers
// then, as after the game was killed.
class PurchaseFixture : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, which would take the fakes away
    // before the game that holds pointers to them. Resetting here ends the game while they still
    // exist.
    ~PurchaseFixture() override {
        log.reset();
        game.reset();
    }

    // A player who has completed `completedLevels` levels.
    static std::string ProgressWithLevels(int completedLevels) {
        progress_records::ProgressData data;
        // For 3 completed levels this writes records Level1 to Level3 and a highest started level
        // of 4; for 0 it writes no records and 1.
        data.highestLevelStarted = completedLevels + 1;
        for (int level = 1; level <= completedLevels; ++level)
            data.levels.emplace_back("Level" + std::to_string(level), 3, 1000);
        return engine::ToJsonText(data);
    }

    // Starts a fresh run on this progress file; true once the store has initialised.
    bool StartGame(const std::string& progressFile) {
        log.reset();
        // The old run must be gone before the next is built; assigning alone would construct the
        // new one while the old still lives.
        game.reset();
        game = std::make_unique<game_testing::GameRun>();
        platform::Analytics::Install(&analytics);
        platform::Attribution::Install(&attribution);
        platform::Purchasing::Install(&store);
        platform::RemoteConfig::Install(&remoteConfig);
        game->dataFolder().WriteRaw("data.json", progressFile);
        // Created before Launch so that it also catches what start-up logs.
        log = std::make_unique<engine::testing::LogCapture>();
        game->Launch();
        if (!game->StepUntilScene("Menu", 60)) return false;
        return game->StepUntil([] { return Iap() != nullptr && Iap()->manager->hasInitialized(); }, 10);
    }
    bool StartGame(int completedLevels) { return StartGame(ProgressWithLevels(completedLevels)); }

    // The progress file as it is on disk now.
    std::string ProgressFile() const { return game->dataFolder().ReadRaw("data.json"); }
    progress_records::ProgressData StoredProgress() const {
        auto parsed = engine::FromJsonText<progress_records::ProgressData>(ProgressFile());
        EXPECT_TRUE(parsed.ok()) << parsed.error();
        // A file that does not parse fails the test but does not stop it; the caller goes on with
        // default progress.
        return parsed.ok() ? parsed.value() : progress_records::ProgressData{};
    }

    static IAPManager* Iap() { return IAPManager::instance; }
    static ProgressManager& Progress() { return *ProgressManager::Instance(); }
    static std::string Id(const std::string& suffix) { return IAPManager::ProductId(suffix); }

    static bool BlockerUp() {
        const engine::GameObject* blocker = UIManager::instance != nullptr ? UIManager::instance->uiBlocker.Get() : nullptr;
        // A blocker already marked for destruction counts as down, although its object may still
        // exist.
        return blocker != nullptr && !blocker->destroyRequested();
    }

    std::vector<platform::FakeAnalytics::Event> EventsNamed(const std::string& name) const {
        std::vector<platform::FakeAnalytics::Event> found;
        for (const auto& event : analytics.events)
            if (event.name == name) found.push_back(event);
        return found;
    }
    static std::optional<platform::AnalyticsParameter::Value> Parameter(const platform::FakeAnalytics::Event& event,
                                                                       const std::string& name) {
        // The first parameter of that name wins; nullopt means the event carries none.
        for (const auto& parameter : event.parameters)
            if (parameter.name == name) return parameter.value;
        return std::nullopt;
    }
    std::size_t AttributionEventsNamed(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& event : attribution.events) count += event.name == name ? 1 : 0;
        return count;
    }

    std::unique_ptr<game_testing::GameRun> game;
    std::unique_ptr<engine::testing::LogCapture> log;
    platform::FakeAnalytics analytics;
    platform::FakeAttribution attribution;
    platform::FakePurchasing store;
    platform::FakeRemoteConfig remoteConfig;
};
