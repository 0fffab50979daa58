#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_parameter.h"

// The level set-up's calls into neighbours that are not in place yet: the
// level-event analytics parameters and the timed events' current sticker and
// butterfly types and their symbols. Each is the one call site of its
// operation; until the neighbour lands it does what its own rules allow
// without it (the events carry only their common parameters, no event type is
// current, the catalogue has no symbol).
class LevelSetupOutsideCalls {
  public:
    LevelSetupOutsideCalls() = delete;

    // PlayManager::getLevelEventParameters.
    static std::vector<platform::AnalyticsParameter> LevelEventParameters();
    // PlayManager::getChampionsLeagueLevelEventParameters.
    static std::vector<platform::AnalyticsParameter> ChampionsLeagueLevelEventParameters();
    // The type text of TimedChallengeManager's current seasonal and butterfly
    // event progress.
    static std::optional<std::string> CurrentSeasonalEventType();
    static std::optional<std::string> CurrentButterflyEventType();
    // TimedChallengeManager::GetTimedChallengeSymbolSmall of an event type.
    static std::optional<std::string> TimedChallengeSymbolSmall(const std::string& type);
};
