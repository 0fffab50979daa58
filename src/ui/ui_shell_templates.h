#pragma once

namespace engine {
class GameObject;
}

// Builds the UI shell's own templates: the canvas, the blockers, the fade
// overlay, the overlay message, the hint bubble, the tutorial hand and the
// flying reward item; registers each under the name the UI manager uses.
class UIShellTemplates {
  public:
    UIShellTemplates() = delete;

    static void RegisterAll();

    static engine::GameObject* BuildCanvas();
    static engine::GameObject* BuildBlocker();
    static engine::GameObject* BuildBlockerExPopup();
    static engine::GameObject* BuildOverlayFadeInOut();
    static engine::GameObject* BuildOverlayMessage();
    static engine::GameObject* BuildNotification();
    static engine::GameObject* BuildTutorialHand();
    static engine::GameObject* BuildAnimateRewardsItem();
};
