/*
 * Holds the names under which templates are registered and requested; GameManager's prefab fields
 * take their defaults from the same constants, so the two sides cannot drift apart.
 */
#pragma once

// The object templates of start-up and the root object.
namespace GameTemplateNames {
inline constexpr const char* kDebugConsole = "DebugConsole";
inline constexpr const char* kSpriteAtlasBinder = "SpriteAtlasBinder";
inline constexpr const char* kGameManager = "GameManager";
inline constexpr const char* kCloudSaveManager = "CloudSaveManager";
inline constexpr const char* kAppsFlyerObject = "AppsFlyerObject";
inline constexpr const char* kRewardManager = "RewardManager";
inline constexpr const char* kTimedChallengeManager = "TimedChallengeManager";
inline constexpr const char* kGameNotificationsScript = "GameNotificationsScript";
inline constexpr const char* kLoadingScreen = "LoadingScreen";
}  // namespace GameTemplateNames

// Must run before a template is requested by one of these names.
void RegisterGameTemplates();
