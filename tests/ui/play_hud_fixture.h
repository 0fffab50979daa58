#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "frame/game_manager.h"
#include "ui/ui_canvas_script.h"
#include "ui_shell_fixture.h"

namespace ui_testing {

// The play scene's canvases with their safe margins, and the persistent
// game object's controller to say which kind of level is open.
class PlayHudTest : public UIShellTest {
  protected:
    PlayHudTest() {
        GameManager::ResetRunState();
        root = engine::GameObject::Create("Root")->AddComponent<GameManager>();
        // Only its level kind is wanted here, not its start-up steps.
        root->SetEnabled(false);
        InitializeScene(true);
    }
    ~PlayHudTest() override { GameManager::ResetRunState(); }

    engine::Transform* SafeArea(const engine::Canvas* canvas) const {
        return canvas->GetComponent<UICanvasScript>()->safeArea.Get()->transform();
    }
    // The sprite of the object's own image; "" without one.
    static std::string SpriteOf(const engine::GameObject* object) {
        const auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
        return image != nullptr ? image->sprite() : "";
    }

    GameManager* root = nullptr;
};

}  // namespace ui_testing
