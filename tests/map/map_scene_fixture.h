#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/render/camera.h"
#include "engine/testing/log_capture.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "map/map_button_script.h"
#include "map/map_manager.h"
#include "map/smooth_vertical_scrolling.h"
#include "progress/progress_data.h"

namespace map_testing {

// The whole game opened on the map for a player who has completed levels
// 1..completed with the stars `stars` gives each, active level `active`.
class MapSceneTest : public ::testing::Test {
  protected:
    static constexpr int kFramesToSettle = 900;

    // before runs in the menu, just before the map opens.
    void OpenMap(int completed, int active, const std::function<int(int)>& stars = [](int) { return 3; },
                 const std::function<void()>& before = {}) {
        progress_records::ProgressData played;
        for (int level = 1; level <= completed; ++level)
            played.levels.emplace_back("Level" + std::to_string(level), stars(level), 100);
        played.highestLevelStarted = std::max(completed, 1);
        played.activeLevel = active;
        game.dataFolder().WriteRaw("data.json", engine::ToJsonText(played));
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", kFramesToSettle));
        game.Step();
        if (before) before();
        ASSERT_TRUE(GoTo("Map"));
        // The opening's first delay and any step are over.
        game.StepSeconds(1);
    }

    bool GoTo(const char* scene) {
        GameManager::instance->GoToScene(scene);
        return game.StepUntil(
            [scene] {
                return engine::SceneManager::ActiveSceneName() == scene && !GameManager::instance->sceneTransitionInProgress;
            },
            kFramesToSettle);
    }

    static MapManager& Map() { return *MapManager::instance; }
    static engine::Camera& Camera() { return *engine::Camera::main(); }
    static float CameraY() { return Camera().transform()->position().y; }
    static SmoothVerticalScrolling& Scrolling() { return *Map().GetScrollingScript(); }
    // The button showing a level now, null when none does.
    static MapButtonScript* ButtonOf(int level) {
        const auto& buttons = Map().levelButtons;
        if (level >= 1 && level <= static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(level - 1)])
            return buttons[static_cast<std::size_t>(level - 1)].Get();
        for (MapButtonScript* button : engine::GameObject::FindObjectsOfType<MapButtonScript>()) {
            if (button->level == level && button->transform()->parent() != nullptr) return button;
        }
        return nullptr;
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

}  // namespace map_testing
