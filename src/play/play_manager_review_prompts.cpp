// After a won level: whether the map should ask for a store review or offer
// the beta programme. The prompts themselves belong to the map.

#include <cstdint>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/random.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"

namespace {

constexpr int kReviewAfterLevel = 12;
constexpr std::int64_t kReviewIntervalSeconds = 1814400;     // 21 days
constexpr std::int64_t kBetaTestIntervalSeconds = 9676800;   // 112 days
constexpr int kBetaTestFirstLevel = 100;
constexpr int kBetaTestLastLevel = 400;

// 64-bit: a stored stamp and the clock may be far apart.
std::int64_t SecondsSince(int stamp) {
    return static_cast<std::int64_t>(PlayManager::GetTimeStamp()) - stamp;
}

}  // namespace

bool PlayManager::tryToAskForReview() {
    const ProgressManager& progress = *ProgressManager::Instance();
    const bool ask = GS->gameLevel.has_value() && *GS->gameLevel > kReviewAfterLevel && GS->victoryStars == 3 &&
                     SecondsSince(progress.GetReviewAskedTime()) > kReviewIntervalSeconds &&
                     !progress.GetReviewAsked() && !isDailyPuzzle() && !isChampionsLeague() &&
                     !Helper::IsRewardTestingAutomaticBotOn();
    if (!ask) return false;
    if (GameManager* root = GameManager::instance) {
        root->shouldAskForReviewInMapScene = true;
        root->tryToShowAdInMapScene = false;
    }
    return true;
}

void PlayManager::tryToAskForBetaTest() {
    const ProgressManager& progress = *ProgressManager::Instance();
    const std::optional<int> level = GS->gameLevel;
    // The draw is taken only once the cheaper tests pass.
    const bool ask = level.has_value() &&
                     SecondsSince(progress.GetBetaTestingPopupLastShownTimestamp()) > kBetaTestIntervalSeconds &&
                     *level >= kBetaTestFirstLevel && *level <= kBetaTestLastLevel && GS->victoryStars == 3 &&
                     !progress.GetIsBuyer() &&
                     engine::Random::Value() < FirebaseHelper::GetActiveBetaTestingPopupProbability() &&
                     progress.GetHighestCompletedLevel() <= kBetaTestLastLevel && !isDailyPuzzle() &&
                     !Helper::IsRewardTestingAutomaticBotOn();
    GameManager* root = GameManager::instance;
    if (root == nullptr) return;
    root->shouldAskForBetaTestInMapScene = ask;
    if (ask) root->tryToShowAdInMapScene = false;
}
