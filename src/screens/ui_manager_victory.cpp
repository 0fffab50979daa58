/*
 * Creates the victory screen from its prefab under the nonscaled canvas and keeps a handle,
 * through which the level results are passed on later. InitializeVictory has to run first: until
 * then SetVictory only removes the tutorial hand.
 */
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "screens/ui_victory_script.h"
#include "ui/ui_manager.h"

void UIManager::InitializeVictory() {
    engine::Canvas* canvas = uiCanvasNonscaled.Get();
    engine::GameObject* screen =
        canvas != nullptr ? engine::Templates::Instantiate(uiVictoryPrefab, canvas->transform()) : nullptr;
    uiVictory = engine::HandleOf(screen);
}

void UIManager::SetVictory(int level, int score, int hiScore, int starReward) {
    RemoveTutorialHand();
    engine::GameObject* screen = uiVictory.Get();
    if (auto* victory = screen != nullptr ? screen->GetComponent<UIVictoryScript>() : nullptr)
        victory->SetParams(level, score, hiScore, starReward);
}

engine::GameObject* UIManager::GetLevelBackgroundDimmer() const {
    const engine::GameObject* screen = uiVictory.Get();
    const auto* victory = screen != nullptr ? screen->GetComponent<UIVictoryScript>() : nullptr;
    // The victory screen's own dimmer wins when there is one; otherwise the manager's is used.
    if (victory != nullptr && victory->GetLevelBackgroundDimmer() != nullptr) return victory->GetLevelBackgroundDimmer();
    return levelBackgroundDimmer.Get();
}
