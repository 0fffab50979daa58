/*
 * Gives the play manager a fresh state without bubbles: templates registered, level and template
 * tables set, slot tables emptied, and the effect and grid groups created and kept by handle.
 */
#include "board/empty_board.h"

#include "board/board_records.h"
#include "board/aim_templates.h"
#include "board/bubble_templates.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"

void PrepareEmptyBoard(PlayManager& play, std::optional<int> gameLevel, int numColors) {
    BubbleTemplates::RegisterAll();
    AimTemplates::RegisterAll();
    // Assigning GS destroys the state held before, so references into it end here; gs is taken
    // only afterwards.
    play.GS = std::make_unique<PlayManager::gameState>();
    play.previousBlinkFrame = 0;
    PlayManager::gameState& gs = *play.GS;
    gs.gameLevel = gameLevel;
    gs.currentLevel.emplace();
    gs.currentLevel->numColors = numColors;
    gs.effectGroup = engine::GameObject::Create("effectGroup")->handle();
    gs.bubbleSheets = BubbleTemplates::LightSheets();
    gs.spaceBubbleSheets = BubbleTemplates::SpaceSheets();
    gs.bubblesPerColour.assign(PlayManager::kKindCount, 0);
    // This table and the two after it share one size, so a slot number valid in one is valid in
    // all three.
    gs.grid.assign(PlayManager::gameState::kSlotCount, {});
    gs.check_for_collision.assign(PlayManager::gameState::kSlotCount, {});
    gs.glowEffects.assign(PlayManager::gameState::kSlotCount, {});
    engine::GameObject* group = engine::GameObject::Create("gridGroup");
    group->AddComponent<PlayManager::gridGroupComponent>();
    group->transform()->SetPosition({0, 2.0479999f, 0});
    gs.gridGroup = group->handle();
    gs.cloudEffect.emplace();
}
