#include "map/map_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/reward_string_enum.h"
#include "progress/progress_manager.h"

MapManager* MapManager::instance = nullptr;

namespace {

constexpr float kSecondsPerDay = 86400;
// A player away longer than two weeks (and less than ten years, so a broken
// clock gives nothing) gets one gift per week away, two to five.
constexpr float kLeastDaysAway = 14;
constexpr float kMostDaysAway = 3650;
constexpr int kFewestGifts = 2;
constexpr int kMostGifts = 5;

}  // namespace

void MapManager::ResetRunState() {
    instance = nullptr;
}

void MapManager::Awake() {
    if (instance == nullptr) {
        instance = this;
    } else {
        engine::Log::Error("Two instances of MapManager found!");
    }
}

void MapManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int MapManager::GetTotalNumLevelsInBinary() const {
    return std::accumulate(worldLevelCounts.begin(), worldLevelCounts.end(), 0);
}

void MapManager::CheckIfWelcomeBackGiftShouldBeGranted(int oldRetrievedServerUnixTimestamp,
                                                       int newRetrievedServerUnixTimestamp) {
    if (RewardManager::instance == nullptr || !RewardManager::instance->IsUnlocked(&RewardStringEnum::Gift)) return;
    const std::int64_t gap =
        static_cast<std::int64_t>(newRetrievedServerUnixTimestamp) - oldRetrievedServerUnixTimestamp;
    const float days = static_cast<float>(gap) / kSecondsPerDay;
    if (oldRetrievedServerUnixTimestamp <= 0 || !(days > kLeastDaysAway && days < kMostDaysAway) || welcomeBackGift)
        return;
    const bool enabled = FirebaseHelper::IsWelcomeBackGiftEnabled();
    FirebaseHelper::Log("WelcomeBackGiftActivationEvent",
                        {FirebaseHelper::FirebaseParameter("isWelcomeBackGiftEnabled", std::int64_t{enabled ? 1 : 0}),
                         FirebaseHelper::FirebaseParameter("daysInactive", static_cast<double>(days))});
    if (!enabled) return;
    const int quantity = std::clamp(static_cast<int>(std::floor(days / 7)), kFewestGifts, kMostGifts);
    const std::int64_t progressId = ProgressManager::Instance()->GetProgressId();
    RewardItem gift(RewardStringEnum::Gift, quantity,
                    "Welcome_Back_Gift_" + std::to_string(newRetrievedServerUnixTimestamp) + "_" +
                        std::to_string(progressId));
    // Granted now, so a gift never waits in memory for a map visit that may
    // not come; the contents are drawn in the same instant as the grant.
    welcomeBackGiftContents = RewardManager::instance->GetRewardContents(gift);
    RewardManager::instance->AddToProgress(gift, "WelcomeBackGift");
    welcomeBackGift = std::move(gift);
}
