/*
 * Passes sign-in, score reports and leaderboard display to platform::GameServices::Current() and
 * turns its success flags into the caller's actions. Both leaderboard entry points share one
 * chain: Authenticate, read the score, UpdateScore, then ShowLeaderBoardUI. The class keeps no
 * state of its own, so whatever a later step needs travels inside the callbacks.
 */
#include "services/game_services_helper.h"

#include <string>
#include <utility>

#include "frame/debug_console.h"
#include "platform/game_services/game_services.h"
#include "progress/progress_manager.h"

namespace {

// Calling an empty std::function throws std::bad_function_call, so callers may leave out an action
// only because it is tested here.
void Run(const GameServicesHelper::Action& action) {
    if (action) action();
}

// Reports the score, then opens the leaderboard whether the report went through or not.
void ShowLeaderboard(std::string_view name, std::string_view leaderboardId, std::int64_t (*score)(),
                     GameServicesHelper::Action OnFailedToAuthenticate) {
    DebugConsole::Log("[GS] Attempting to show " + std::string(name) + " leaderboard...");
    // The callbacks hold a view of the id, not a copy, so its text must outlive the sign-in; both
    // callers pass compile-time constants.
    GameServicesHelper::Authenticate(
        [leaderboardId, score] {
            const auto show = [leaderboardId] { GameServicesHelper::ShowLeaderBoardUI(leaderboardId); };
            // The score arrives as a function and is read only after sign-in succeeded, so it is
            // the value at that moment and not at the time of the request. Passing show twice
            // opens the board on either outcome.
            GameServicesHelper::UpdateScore(leaderboardId, score(), show, show);
        },
        std::move(OnFailedToAuthenticate));
}

std::int64_t TotalStars() {
    const ProgressManager* progress = ProgressManager::Instance();
    // Without a progress store the score is 0, and that 0 is still reported.
    return progress != nullptr ? progress->GetTotalStarCount() : 0;
}

std::int64_t ChampionsLeagueHighScore() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetChampionsLeagueHighScore() : 0;
}

}  // namespace

bool GameServicesHelper::IsUserAuthenticated() {
    return platform::GameServices::Current().IsAuthenticated();
}

void GameServicesHelper::Authenticate(Action OnSuccess, Action OnFailure) {
    if (IsUserAuthenticated()) {
        DebugConsole::Log("[GS] User already authenticated");
        // Here OnSuccess runs before Authenticate returns, so callers must not count on having
        // time to finish their own setup after the call.
        Run(OnSuccess);
        return;
    }
    initAndroid(false, std::move(OnSuccess), std::move(OnFailure));
}

void GameServicesHelper::initIos(Action /*OnSuccess*/, Action OnFailure) {
    DebugConsole::Log("[GS] Authentication Failed");
    Run(OnFailure);
}

void GameServicesHelper::initAndroid(bool /*silent*/, Action OnSuccess, Action OnFailure) {
    // The actions are moved into the callback so that they still exist when the provider answers.
    platform::GameServices::Current().Authenticate(
        [OnSuccess = std::move(OnSuccess), OnFailure = std::move(OnFailure)](bool succeeded) {
            if (succeeded) {
                DebugConsole::Log("[GS] Silent Login Sucess");
                Run(OnSuccess);
            } else {
                DebugConsole::LogWarning("[GS] Silent Login failed");
                Run(OnFailure);
            }
        });
}

void GameServicesHelper::UpdateScore(std::string_view leaderboardId, std::int64_t score, Action OnSuccess,
                                     Action OnFailure) {
    // The callback takes its own string copy of the id for the log lines, since the caller's view
    // may no longer be valid when the answer comes.
    platform::GameServices::Current().ReportScore(
        leaderboardId, score,
        [id = std::string(leaderboardId), OnSuccess = std::move(OnSuccess),
         OnFailure = std::move(OnFailure)](bool succeeded) {
            if (succeeded) {
                DebugConsole::Log("[GS] Update Score Success for " + id);
                Run(OnSuccess);
            } else {
                DebugConsole::LogWarning("[GS] Update Score Fail for " + id);
                Run(OnFailure);
            }
        });
}

void GameServicesHelper::ShowLeaderBoardUI(std::string_view leaderboardId) {
    platform::GameServices::Current().ShowLeaderboardUI(leaderboardId);
}

void GameServicesHelper::ShowStarsLeaderboard(Action OnFailedToAuthenticate) {
    ShowLeaderboard("Stars", starsLeaderboardId, TotalStars, std::move(OnFailedToAuthenticate));
}

void GameServicesHelper::ShowChampionsLeagueLeaderboard(Action OnFailedToAuthenticate) {
    ShowLeaderboard("Champions League", championsLeagueLeaderboardId, ChampionsLeagueHighScore,
                    std::move(OnFailedToAuthenticate));
}
