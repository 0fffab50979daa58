#pragma once

namespace engine {
class GameObject;
}

// Builds the victory screen, the board miniature's window and the level
// background dimmer, and registers each under the name the UI manager and
// the screen use.
class UIVictoryTemplate {
  public:
    UIVictoryTemplate() = delete;

    static void RegisterAll();

    static engine::GameObject* Build();
    static engine::GameObject* BuildLevelWindow();
    static engine::GameObject* BuildLevelBackgroundDimmer();
};
