// The settings menu opened through the UI manager, for whoever has no
// settings button of its own at hand.

#include "engine/core/game_object.h"
#include "screens/ui_settings_script.h"
#include "ui/ui_manager.h"

void UIManager::ShowSettings() {
    engine::GameObject* button = uiSettingsButton.Get();
    if (auto* settings = button != nullptr ? button->GetComponent<UISettingsScript>() : nullptr) settings->ShowSettings();
}
