#include <algorithm>
#include <cmath>

#include "board/board_outside_calls.h"
#include "board/play_manager.h"

std::int64_t PlayManager::GetChampionsLeaguePointsPerStageClear() {
    const int extraWorlds = std::clamp(BoardOutsideCalls::TotalNumWorldsCurrentlyPublished() - 130, 0, 780);
    const float points = 1000.0f * std::pow(1.03f, static_cast<float>(extraWorlds));
    return static_cast<std::int64_t>(points);
}
