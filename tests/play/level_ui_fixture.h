#pragma once

#include "board/setup_test_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace level_testing {

// A level set-up with the UI shell on the persistent root, as the game has
// it; each test sets its level up and builds the HUD.
class LevelWithUiTest : public LevelSetupTest {
  protected:
    LevelWithUiTest() {
        UIManager::ResetRunState();
        UIPopupScript::ResetRunState();
        engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
        UIManager::RegisterAssets();
        engine::GameObject* shell = engine::GameObject::Create("UIShell");
        engine::GameObject::DontDestroyOnLoad(shell);
        ui = shell->AddComponent<UIManager>();
    }
    ~LevelWithUiTest() override {
        UIManager::ResetRunState();
        UIPopupScript::ResetRunState();
    }

    UIManager* ui = nullptr;
};

}  // namespace level_testing
