/*
 * Serves the settings menus with a direct jump to the map, a fixed status text and a line of level
 * statistics.
 */
#include "screens/settings_outside_calls.h"

#include "board/game_state.h"
#include "board/play_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"

void SettingsOutsideCalls::ShowQuitLevelPopup() {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMap);
}

std::string SettingsOutsideCalls::NotificationAuthorizationStatus() {
    return "Unknown";
}

std::string SettingsOutsideCalls::LevelStatsForBubbleEdit() {
    // The tests run left to right, so GS is read only once PlayManager is known to exist; 7 spins
    // give "Spins used: 7".
    if (!Helper::GetIsBubbleEditMode() || PlayManager::instance == nullptr ||
        PlayManager::instance->GS == nullptr)
        return {};
    return "Spins used: " + TextForm(PlayManager::instance->GS->spinsused);
}
