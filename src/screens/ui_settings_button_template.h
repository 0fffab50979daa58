#pragma once

#include "engine/core/game_object.h"

// The corner settings button of the map and play scenes: a pause look for
// the play scene, a gear elsewhere, and the level designers' button under it
// (hidden unless the build is in level-editor mode). Its UISettingsScript
// binds the press when it first runs.
class UISettingsButtonTemplate {
  public:
    UISettingsButtonTemplate() = delete;

    static constexpr const char* kName = "UISettingsButton";
    static constexpr float kSize = 140;
    static constexpr float kMargin = 30;
    // In the play scene the button is smaller, in the corner the score bar leaves free.
    static constexpr float kPlaySceneSize = 115;
    static constexpr float kPlaySceneMargin = 4;
    static constexpr float kPlaySceneTop = 52;

    // Registers the template (idempotent).
    static void Register();
    static engine::GameObject* Build();
};
