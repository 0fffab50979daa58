#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "build_settings.h"

// The game's one way to the game-services provider (platform::GameServices):
// signs the player in, reports scores and opens the two leaderboards.
class GameServicesHelper {
  public:
    using Action = std::function<void()>;

    GameServicesHelper() = delete;

    // Configuration values of the provider account.
    static constexpr std::string_view starsLeaderboardId = BuildSettings::kStarsLeaderboardId;
    static constexpr std::string_view championsLeagueLeaderboardId = BuildSettings::kChampionsLeagueLeaderboardId;

    static bool IsUserAuthenticated();
    // Runs OnSuccess at once when already signed in; otherwise signs in.
    static void Authenticate(Action OnSuccess, Action OnFailure);
    // Signs the local player in; `silent` is not used. A missing action is skipped.
    static void initAndroid(bool silent, Action OnSuccess, Action OnFailure);
    // The sign-in of a platform with its own local player, without the
    // provider. A desktop has none, so it fails: logged, then OnFailure.
    static void initIos(Action OnSuccess, Action OnFailure);

    static void UpdateScore(std::string_view leaderboardId, std::int64_t score, Action OnSuccess, Action OnFailure);
    static void ShowLeaderBoardUI(std::string_view leaderboardId);

    // Signs in, reports the total star count and opens the stars leaderboard
    // (also when the report failed); a failed sign-in runs OnFailedToAuthenticate.
    static void ShowStarsLeaderboard(Action OnFailedToAuthenticate);
    // The same with the stored champions-league high score and its leaderboard.
    static void ShowChampionsLeagueLeaderboard(Action OnFailedToAuthenticate);
};
