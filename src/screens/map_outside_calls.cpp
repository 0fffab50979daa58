/*
 * Answers world counts for callers: two are fixed at 0, the third is read live from the MapManager
 * instance.
 */
#include "screens/map_outside_calls.h"

#include "map/map_manager.h"

int MapOutsideCalls::HighestAvailableWorld() {
    return 0;
}

int MapOutsideCalls::TotalNumWorldsCurrentlyPublished() {
    return 0;
}

int MapOutsideCalls::TotalNumWorldsInBinary() {
    return MapManager::instance != nullptr ? static_cast<int>(MapManager::instance->worldLevelCounts.size()) : 0;
}
