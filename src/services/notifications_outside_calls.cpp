/*
 * Answers world counts: two are constants, the third is the size of MapManager's worldLevelCounts,
 * or 0 without a MapManager.
 */
#include "services/notifications_outside_calls.h"

#include "map/map_manager.h"

int NotificationsOutsideCalls::HighestAvailableWorld() {
    return 0;
}

int NotificationsOutsideCalls::TotalNumWorldsCurrentlyPublished() {
    return 0;
}

int NotificationsOutsideCalls::TotalNumWorldsInBinary() {
    return MapManager::instance != nullptr ? static_cast<int>(MapManager::instance->worldLevelCounts.size()) : 0;
}
