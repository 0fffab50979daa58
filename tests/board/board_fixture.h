/*
 * Gives board tests a running play controller on an empty board, with no window needed. The
 * constructor clears the static run state, sets the display rate, then creates the camera and the
 * controller and has the board prepared. The small accessors go from the controller to its game
 * state, then to the grid and the components on its objects, so tests read the same live data the
 * game code uses.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "board/bubble_component.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/headless_game.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace board_testing {

// These classes keep state in statics, which outlive a test's objects; left alone, progress or
// settings of one test would reach the next.
inline void ResetBoardStatics() {
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    GameManager::ResetRunState();
    UIManager::ResetRunState();
    Helper::ResetRunState();
}

// A headless run at a display rate with a play camera, a play controller and
// an empty board on a light-set map level of six colours.
class BoardTest : public ::testing::Test {
  protected:
    explicit BoardTest(int refreshRate = 60, std::optional<int> level = 5)
        : game(static_cast<float>(refreshRate)) {
        // Cleared before any object exists, so the controller is created on fresh statics.
        ResetBoardStatics();
        engine::Display::SetRefreshRate(refreshRate);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(10.24f);
        play = engine::GameObject::Create("GameManager")->AddComponent<PlayManager>();
        PrepareEmptyBoard(*play, level);
    }
    // The destructor body runs before the members are destroyed, so the reset happens while the
    // headless game still exists.
    ~BoardTest() override { ResetBoardStatics(); }

    PlayManager::gameState& gs() { return *play->GS; }
    engine::GameObject* group() { return gs().gridGroup.Get(); }
    PlayManager::gridGroupComponent* spin() { return group()->GetComponent<PlayManager::gridGroupComponent>(); }
    // gridName flattens the pair to one index. The cast would turn a negative index into a huge
    // one, so pass only coordinates on the board.
    engine::GameObject* cell(int i, int j) {
        return gs().grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
    }
    static bubbleComponent* record(engine::GameObject* object) { return object->GetComponent<bubbleComponent>(); }
    static engine::SpriteRenderer* sprite(engine::GameObject* object) {
        return object->GetComponent<engine::SpriteRenderer>();
    }
    static float width(engine::GameObject* object) { return sprite(object)->bounds().size.x; }

    engine::testing::HeadlessGame game;
    PlayManager* play = nullptr;
};

}  // namespace board_testing
