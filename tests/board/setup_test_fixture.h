#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/device/display.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/testing/headless_game.h"
#include "engine/testing/log_capture.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/remote_config/fake_remote_config.h"
#include "progress/progress_manager.h"

namespace level_testing {

inline std::string FixtureCatalogue(std::string_view name) {
    return std::string(POMBERLY_TEST_FIXTURES) + "/levels/" + std::string(name);
}

// A headless run inside an active "Play" scene with a play camera, the play
// controller, the root object's scene hand-over fields (a GameManager that
// is not attached to an object, so only its fields take part), fake
// analytics and remote configuration, and a fixture level catalogue as the
// "level" resource.
class LevelSetupTest : public ::testing::Test {
  protected:
    explicit LevelSetupTest(std::string_view catalogue = "basic") {
        ResetStatics();
        engine::Log::SetStderrEnabled(false);
        platform::Analytics::Install(&analytics);
        platform::RemoteConfig::Install(&remoteConfig);
        UseCatalogue(catalogue);
        // Each load of "Play" brings its camera and, once asked for, sets the
        // level up as the root object does when the scene has loaded.
        engine::SceneManager::RegisterScene("Play", [] {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->transform()->SetPosition({0, 0, -10});
            camera->AddComponent<engine::Camera>();
        });
        engine::SceneManager::AddSceneLoaded([this](const engine::Scene&, engine::LoadSceneMode) {
            if (setUpOnLoad && play != nullptr) play->initializeScene();
        });
        engine::SceneManager::LoadScene("Play");
        game.Step();
        GameManager::instance = &root;
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(manager);
        play = manager->AddComponent<PlayManager>();
    }
    ~LevelSetupTest() override {
        ResetStatics();
        engine::Resources::ResetAssetsFolder();
        platform::Analytics::Install(nullptr);
        platform::RemoteConfig::Install(nullptr);
    }

    static void ResetStatics() {
        PlayManager::ResetRunState();
        ProgressManager::ResetRunState();
        GameManager::ResetRunState();
        FirebaseHelper::ResetRunState();
        Helper::ResetRunState();
    }

    // The built-in catalogue is read once per run; a new one replaces it.
    void UseCatalogue(std::string_view name) {
        engine::Resources::SetAssetsFolder(FixtureCatalogue(name));
        if (play != nullptr) play->preprocessedLevels.reset();
    }

    ProgressManager& progress() { return *ProgressManager::Instance(); }
    PlayManager::gameState& gs() { return *play->GS; }

    // Sets up the active map level as a level start does, without a frame.
    void StartLevel(int level) {
        progress().SetActiveLevel(level);
        ASSERT_TRUE(play->initializeGameElements());
    }

    // Opens the play scene afresh and lets it set the level up, as a scene
    // change does; runs that scene's first frame.
    void LoadPlayScene() {
        setUpOnLoad = true;
        engine::SceneManager::LoadScene("Play");
        game.Step();
    }

    engine::GameObject* cell(int i, int j) {
        return gs().grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
    }
    int kindAt(int i, int j) {
        engine::GameObject* object = cell(i, j);
        return object != nullptr ? object->GetComponent<bubbleComponent>()->num : -1;
    }
    int occupiedCells() {
        int n = 0;
        for (const GameObjectHandle& slot : gs().grid) n += slot ? 1 : 0;
        return n;
    }
    std::vector<int> queueKinds() {
        std::vector<int> kinds;
        for (const GameObjectHandle& entry : gs().newbubbles->table)
            kinds.push_back(entry ? entry.Get()->GetComponent<bubbleComponent>()->num : -1);
        return kinds;
    }
    bool sent(std::string_view event) const {
        for (const auto& e : analytics.events) {
            if (e.name == event) return true;
        }
        return false;
    }

    engine::testing::HeadlessGame game;
    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
    platform::FakeRemoteConfig remoteConfig;
    GameManager root;
    PlayManager* play = nullptr;
    bool setUpOnLoad = false;
};

}  // namespace level_testing
