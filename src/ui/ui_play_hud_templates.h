#pragma once

namespace engine {
class GameObject;
}

// Builds the play scene's HUD widgets (score bar and its star markers,
// booster panel, level caption, scores line, collectible counters, star
// power holder) and registers each under the name the UI manager uses.
// Sizes are canvas units of the 1536-wide reference layout.
class UIPlayHudTemplates {
  public:
    UIPlayHudTemplates() = delete;

    static void RegisterAll();

    static engine::GameObject* BuildProgressBar();
    static engine::GameObject* BuildIngameBoosterPanel();
    static engine::GameObject* BuildLevelNumber();
    static engine::GameObject* BuildLevelScores();
    static engine::GameObject* BuildCollectibleCounterPanel();
    static engine::GameObject* BuildCollectibleCounterSample();
    static engine::GameObject* BuildStarPower();
};
