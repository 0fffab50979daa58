#pragma once

namespace engine {
class GameObject;
}

// Builds the map HUD's daily gift (gift wheel) and daily puzzle buttons and
// registers them under the names the map HUD set-up uses.
class UIMapButtonTemplates {
  public:
    UIMapButtonTemplates() = delete;

    static constexpr const char* kGiftWheelButton = "UIGiftWheelButton";
    static constexpr const char* kDailyPuzzleButton = "UIDailyPuzzleButton";

    static void RegisterAll();

    static engine::GameObject* BuildGiftWheelButton();
    static engine::GameObject* BuildDailyPuzzleButton();
};
