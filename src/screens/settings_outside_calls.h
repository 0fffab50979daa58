#pragma once

#include <functional>
#include <string>

// The pause and settings menus' calls into screens and services that are not
// in place yet. Each is the one call site of its operation.
class SettingsOutsideCalls {
  public:
    SettingsOutsideCalls() = delete;

    // UIManager::ShowQuitLevelPopup: until the quit flow lands, the level is
    // left for the map at once.
    static void ShowQuitLevelPopup();
    // GameNotificationsScript::GetNotificationAuthorizationStatusDebugString.
    static std::string NotificationAuthorizationStatus();
    // PlayManager::GetLevelStatsForBubbleEdit: the spins used in the running
    // level (the play time is not counted yet); empty outside the editor mode.
    static std::string LevelStatsForBubbleEdit();
};
