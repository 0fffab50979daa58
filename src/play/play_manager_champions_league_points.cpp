/*
 * Computes the points of a cleared stage: 1000, raised by 3 percent for each published world past
 * 130, up to 780 of them, with the fraction dropped; 140 worlds give 1343.
 */
#include <algorithm>
#include <cmath>

#include "board/play_manager.h"
#include "map/map_manager.h"

std::int64_t PlayManager::GetChampionsLeaguePointsPerStageClear() {
    const int extraWorlds = std::clamp(
        (MapManager::instance != nullptr ? MapManager::instance->GetTotalNumWorldsCurrentlyPublished() : 0) - 130, 0, 780);
    const float points = 1000.0f * std::pow(1.03f, static_cast<float>(extraWorlds));
    return static_cast<std::int64_t>(points);
}
