#include "map/map_manager.h"

#include <numeric>

#include "engine/core/log.h"

MapManager* MapManager::instance = nullptr;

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

void MapManager::CheckIfWelcomeBackGiftShouldBeGranted(int, int) {
    // The gift is granted only once the gift reward kind is unlocked, and the
    // reward kinds arrive with the rewards: until then no gift can fall due.
}
