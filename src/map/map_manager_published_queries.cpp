/*
 * Answers how many worlds and levels are published and which worlds the stars open, reading the
 * progress store at the time of the call, so answers can change between calls.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "frame/firebase_helper.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"

// The map's published-world counts from the per-world level counts.

int MapManager::GetTotalNumWorldsCurrentlyPublished() const {
    const ProgressManager* progress = ProgressManager::Instance();
    const int published = progress != nullptr ? progress->GetCurrentMaxPublishedWorlds() : 0;
    return std::min(static_cast<int>(worldLevelCounts.size()), published);
}

int MapManager::GetTotalNumOfLevelsCurrentlyPublished() const {
    int levels = 0;
    for (int w = 0; w < GetTotalNumWorldsCurrentlyPublished(); ++w) levels += worldLevelCounts[static_cast<std::size_t>(w)];
    return levels;
}

int MapManager::GetWorldNumberOfLevel(int level) const {
    int reached = 0;
    for (std::size_t w = 0; w < worldLevelCounts.size(); ++w) {
        reached += worldLevelCounts[w];
        // With worlds of 11 levels, level 11 gives world 1 and level 12 world 2. Unpublished
        // worlds are searched too.
        if (reached >= level) return static_cast<int>(w) + 1;
    }
    engine::Log::Error("Level does not exist in any world");
    return -1;
}

bool MapManager::HasNewWorldsBeenPublishedSinceBeginningOfMapScene() const {
    return FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck() >
           GetTotalNumWorldsCurrentlyPublished();
}

int MapManager::GetHighestAvailableWorld() const {
    const ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr) return 1;
    const int stars = progress->GetTotalStarCount();
    int available = 1;
    // The last published world is not tested, as it has no successor to open. With four published,
    // requirements 20, 45 and 70 and 50 stars, two tests pass and the result is 3.
    for (int w = 1; w < GetTotalNumWorldsCurrentlyPublished(); ++w) {
        const auto needed = progress->GetStarsNeededToCompleteWorld(w);
        if (needed && stars >= *needed) ++available;
    }
    return available;
}
