#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The map's calls into screens and services that are not in place yet: the
// cloud progress offer, the daily puzzle and gift wheel buttons, the rating
// and notification prompts, the starter pack and the settings menu. Each is
// the one call site of its operation; until the screen lands it logs what
// would open, opens nothing and completes its step at once, so the map's
// opening runs on to its end.
class MapOpeningOutsideCalls {
  public:
    MapOpeningOutsideCalls() = delete;

    // CloudSaveManager::ShouldWeAskCloudPull with its announcement: never
    // due while no cloud copy can be read.
    static bool AnnounceCloudPullIfDue();
    // MapManager::ShowCloudPullPopup.
    static void ShowCloudPullPopup(std::function<void()> OnComplete);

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

    // UIManager::InitializeStarterPackButton: no button yet.
    static engine::GameObject* InitializeStarterPackButton(engine::Transform* buttonContainer);
    // UIStarterPackButtonScript::isDisplayedFirstTime of the button.
    static bool IsStarterPackDisplayedFirstTime(engine::GameObject* starterPackButton);
    // UIStarterPackButtonScript::ShowStatusPopup.
    static void ShowStarterPackStatusPopup(std::function<void()> OnComplete);

    // UIManager::ShowLevelStartPopup for a level, from the map.
    static void ShowLevelStartPopup(int level);
    // UISettingsScript::ShowSettings of the settings button.
    static void ShowSettings();
    // GameServicesHelper::ShowChampionsLeagueLeaderboard; OnFail runs when
    // sign-in fails, which it always does without game services.
    static void ShowChampionsLeagueLeaderboard(std::function<void()> OnFail);
    // GooglePlaySavedGamesHelper::SignInToCloud.
    static void SignInToCloud(bool silent);
    // CloudSaveManager::GetCloudAvailability: 0, not signed in.
    static int GetCloudAvailability();
};
