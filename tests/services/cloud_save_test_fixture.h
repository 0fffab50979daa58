/*
 * Launches a whole game on fake services from a given local record, for the cloud save tests.
 * Progress builds a record, Text turns it into the JSON that data.json and the scripted cloud
 * replies carry, and LaunchWith writes the file and runs to the menu. Replies have to be scripted
 * on `services` before LaunchWith, since the start-up sync uses them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/testing/log_capture.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/game_services/fake_game_services.h"
#include "platform/game_services/game_services.h"
#include "progress/progress_data.h"

namespace cloud_save_testing {

// An upper bound on the frames spent waiting for a scene; a wait that reaches it counts as failed.
constexpr int kFramesToSettle = 600;

// A progress record whose first levels carry these stars.
inline progress_records::ProgressData Progress(const std::vector<int>& stars, int boostersUsed = 0,
                                               bool askedToPull = false) {
    progress_records::ProgressData data;
    // A value of 0 still makes an entry. Two values give Level1 and Level2, and below a highest
    // started level of 3.
    for (std::size_t i = 0; i < stars.size(); ++i)
        data.levels.emplace_back("Level" + std::to_string(i + 1), stars[i], 100);
    data.highestLevelStarted = static_cast<int>(stars.size()) + 1;
    data.boostersused = boostersUsed;
    data.hasUserBeenAskedToPullFromCloud = askedToPull;
    return data;
}

inline std::string Text(const progress_records::ProgressData& data) { return engine::ToJsonText(data); }

// A whole game on fake game services, launched into the menu with the local
// progress given; the quiet sign-in at start and its sync are answered as
// the fake is scripted before Launch.
class CloudSaveFixture : public ::testing::Test {
  protected:
    CloudSaveFixture() {
        platform::GameServices::Install(&services);
        platform::Analytics::Install(&analytics);
    }

    void LaunchWith(const progress_records::ProgressData& local) {
        game.dataFolder().WriteRaw("data.json", Text(local));
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToSettle));
        game.Step(5);
    }

    // False when the scene is not reached in time. The active scene alone is not enough: the
    // transition must have ended too, or a test would act in the middle of it.
    bool GoTo(const char* scene) {
        GameManager::instance->GoToScene(scene);
        return game.StepUntil(
            [scene] {
                return engine::SceneManager::ActiveSceneName() == scene &&
                       !GameManager::instance->sceneTransitionInProgress;
            },
            kFramesToSettle);
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
    platform::FakeGameServices services;
    platform::FakeAnalytics analytics;
};

}  // namespace cloud_save_testing
