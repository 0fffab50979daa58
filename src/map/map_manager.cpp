/*
 * Answers questions about worlds and levels from the templates loaded in Awake, and grants a gift
 * to a returning player. Worlds and levels count from 1 while the vectors count from 0, hence the
 * frequent minus one. Level lookups add up template sizes world by world, and distances add up
 * worldHeights. Without a ProgressManager the published counts fall to 0, while the built-in
 * counts still hold.
 */
#include "map/map_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/scene_names.h"
#include "map/cloud_barrier_script.h"
#include "map/smooth_vertical_scrolling.h"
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
    // A second manager stops here with its templates unloaded, and the first one stays registered.
    if (instance != this) return;
    RegisterAssets();
    // Read here, not at the map's opening, so the map's queries answer in every scene.
    worldPrefabs = WorldTemplates::LoadBuiltIn();
}

void MapManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int MapManager::GetTotalNumWorldsCurrentlyPublished() const {
    const ProgressManager* progress = ProgressManager::Instance();
    const int published = progress != nullptr ? progress->GetCurrentMaxPublishedWorlds() : 0;
    // The smaller count wins: 12 published with 10 built in gives 10, so loops over published
    // worlds stay within the templates.
    return std::min(GetTotalNumWorldsInBinary(), published);
}

int MapManager::GetTotalNumWorldsInBinary() const {
    return static_cast<int>(worldPrefabs.size());
}

int MapManager::GetNumLevelsInWorld(int world) const {
    if (world < 1 || world > GetTotalNumWorldsInBinary()) return 0;
    return static_cast<int>(worldPrefabs[static_cast<std::size_t>(world - 1)].LevelPlaceholders().size());
}

int MapManager::GetTotalNumOfLevelsCurrentlyPublished() const {
    int levels = 0;
    for (int w = 1; w <= GetTotalNumWorldsCurrentlyPublished(); ++w) levels += GetNumLevelsInWorld(w);
    return levels;
}

int MapManager::GetTotalNumLevelsInBinary() const {
    int levels = 0;
    for (int w = 1; w <= GetTotalNumWorldsInBinary(); ++w) levels += GetNumLevelsInWorld(w);
    return levels;
}

// Adds up levels until the sum reaches the one asked for. With worlds of 20 and 25 levels, level
// 21 gives 2 (20, then 45) and level 46 gives -1. A level of 0 or below falls into world 1.
int MapManager::GetWorldNumberOfLevel(int level) const {
    int reached = 0;
    for (int w = 1; w <= GetTotalNumWorldsInBinary(); ++w) {
        reached += GetNumLevelsInWorld(w);
        if (reached >= level) return w;
    }
    engine::Log::Error("Level does not exist in any world");
    return -1;
}

int MapManager::GetHighestAvailableWorld() const {
    const ProgressManager* progress = ProgressManager::Instance();
    return GetHighestAvailableWorld(progress != nullptr ? progress->GetTotalStarCount() : 0);
}

// World w's need opens world w + 1, so the last published world is not asked. With three worlds
// published and needs of 30 and 70, 50 stars give 2. The loop counts needs met instead of stopping
// at the first miss, so it relies on needs that do not fall from world to world.
int MapManager::GetHighestAvailableWorld(int starsEarned) const {
    const ProgressManager* progress = ProgressManager::Instance();
    int available = 1;
    for (int w = 1; w < GetTotalNumWorldsCurrentlyPublished(); ++w) {
        const std::optional<int> needed = progress != nullptr ? progress->GetStarsNeededToCompleteWorld(w) : std::nullopt;
        if (needed && starsEarned >= *needed) ++available;
    }
    return available;
}

float MapManager::GetWorldTopDistanceFromMapBottom(int world) const {
    float top = 0;
    for (int w = 0; w < world && w < static_cast<int>(worldHeights.size()); ++w) top += worldHeights[static_cast<std::size_t>(w)];
    return top;
}

float MapManager::GetMapVisibleAreaTotalHeight() const {
    return GetWorldTopDistanceFromMapBottom(highestAvailableWorld);
}

// world must be a built-in one, as the template is indexed unchecked. With 20 levels in world 1,
// level 23 has index 23 - 1 - 20 = 2, the third placeholder of world 2.
float MapManager::LevelLocalY(int level, int world) const {
    int before = 0;
    for (int w = 1; w < world; ++w) before += GetNumLevelsInWorld(w);
    const auto placeholders = worldPrefabs[static_cast<std::size_t>(world - 1)].LevelPlaceholders();
    const int index = level - 1 - before;
    if (index < 0 || index >= static_cast<int>(placeholders.size())) return 0;
    return placeholders[static_cast<std::size_t>(index)].y;
}

float MapManager::GetLevelButtonDistanceFromMapBottom(int level) const {
    const int world = GetWorldNumberOfLevel(level);
    if (world < 1) return 0;
    // The top of the world below is this world's floor; for world 1 that sum is 0.
    return GetWorldTopDistanceFromMapBottom(world - 1) + LevelLocalY(level, world);
}

int MapManager::GetLevelStars(int level) const {
    if (level > highestCompletedLevel || level < 1 || level > static_cast<int>(starsEarnedPerLevel.size())) return 0;
    return starsEarnedPerLevel[static_cast<std::size_t>(level - 1)];
}

bool MapManager::HasNewWorldsBeenPublishedSinceBeginningOfMapScene() const {
    return FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck() >
           GetTotalNumWorldsCurrentlyPublished();
}

CloudBarrierScript* MapManager::GetCloudBarrierScript() const {
    return cloudBarrier.Get();
}

SmoothVerticalScrolling* MapManager::GetScrollingScript() const {
    engine::GameObject* container = worldContainer.Get();
    return container != nullptr ? container->GetComponent<SmoothVerticalScrolling>() : nullptr;
}

bool MapManager::LevelNear(int level1, int level2, int threshold) {
    return std::abs(level1 - level2) <= threshold;
}

// Needs the positions sorted by rising y. It gives the first button at or above y: with heights
// 10, 20 and 30, y 21 gives 2 and y 31 gives 3, one past the end, so check before indexing.
int MapManager::FindClosestLevelButtonIndex(float y) const {
    const auto first = std::lower_bound(buttonGlobalPositions.begin(), buttonGlobalPositions.end(), y,
                                        [](const engine::Vec3& position, float height) { return position.y < height; });
    return static_cast<int>(first - buttonGlobalPositions.begin());
}

int MapManager::GetTimeStamp() {
    return Helper::getUTCTimeStamp();
}

void MapManager::StartMapScene() {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMap);
}

void MapManager::CheckIfWelcomeBackGiftShouldBeGranted(int oldRetrievedServerUnixTimestamp,
                                                       int newRetrievedServerUnixTimestamp) {
    if (RewardManager::instance == nullptr || !RewardManager::instance->IsUnlocked(&RewardStringEnum::Gift)) return;
    // Widened first, since the difference of two ints can overflow.
    const std::int64_t gap =
        static_cast<std::int64_t>(newRetrievedServerUnixTimestamp) - oldRetrievedServerUnixTimestamp;
    const float days = static_cast<float>(gap) / kSecondsPerDay;
    // A stored time of 0 or less gives nothing, nor does a clock that went back, as days is then
    // negative. A gift already held blocks a second one.
    if (oldRetrievedServerUnixTimestamp <= 0 || !(days > kLeastDaysAway && days < kMostDaysAway) || welcomeBackGift)
        return;
    const bool enabled = FirebaseHelper::IsWelcomeBackGiftEnabled();
    // Logged before the switch is tested, so absences are recorded while gifts are turned off too.
    FirebaseHelper::Log("WelcomeBackGiftActivationEvent",
                        {FirebaseHelper::FirebaseParameter("isWelcomeBackGiftEnabled", std::int64_t{enabled ? 1 : 0}),
                         FirebaseHelper::FirebaseParameter("daysInactive", static_cast<double>(days))});
    if (!enabled) return;
    // 30 days give floor(4.28) = 4 gifts; 60 days give 8, cut to 5.
    const int quantity = std::clamp(static_cast<int>(std::floor(days / 7)), kFewestGifts, kMostGifts);
    const std::int64_t progressId = ProgressManager::Instance()->GetProgressId();
    RewardItem gift(RewardStringEnum::Gift, quantity,
                    "Welcome_Back_Gift_" + std::to_string(newRetrievedServerUnixTimestamp) + "_" +
                        std::to_string(progressId));
    // Granted now, so a gift never waits in memory for a map visit that may
    // not come; the contents are drawn in the same instant as the grant.
    welcomeBackGiftContents = RewardManager::instance->GetRewardContents(gift);
    RewardManager::instance->AddToProgress(gift, "WelcomeBackGift");
    // Moved last, because both calls above still need gift.
    welcomeBackGift = std::move(gift);
}
