#pragma once

#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

// The map's calls into screens that are not in place yet: the daily puzzle
// and gift wheel buttons, the rating and notification prompts, the level
// start popup and the settings menu. Each is
// the one call site of its operation; until the screen lands it logs what
// would open, opens nothing and completes its step at once, so the map's
// opening runs on to its end.
class MapOpeningOutsideCalls {
  public:
    MapOpeningOutsideCalls() = delete;

    // UIManager::InitializeGiftWheelButton and InitializeDailyPuzzle: no
    // button yet (none is returned).
    static void InitializeGiftWheelButton();
    static engine::GameObject* InitializeDailyPuzzle();
    // UIDailyPuzzleScript::HandleDailyPuzzleStars of the daily puzzle button.
    static void HandleDailyPuzzleStars(engine::GameObject* dailyPuzzleButton, std::function<void()> OnComplete);

    // UIManager::ShowRatingRequest.
    static void ShowRatingRequest(const char* storeUrl, std::function<void()> OnComplete);
    // GameNotificationsScript::IsNotificationAuthorizationDetermined: true
    // (the request is not offered) while there is no notification service.
    static bool IsNotificationAuthorizationDetermined();
    // GameNotificationsScript::IsNotificationAuthorizationGranted.
    static bool IsNotificationAuthorizationGranted();
    // UIManager::ShowNotificationRequestPopup.
    static void ShowNotificationRequestPopup(std::function<void()> OnComplete);

    // UIManager::ShowLevelStartPopup for a level, from the map.
    static void ShowLevelStartPopup(int level);
    // UISettingsScript::ShowSettings of the settings button.
    static void ShowSettings();
};
