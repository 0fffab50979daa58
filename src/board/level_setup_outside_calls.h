#pragma once

#include <optional>
#include <string>

// The level set-up's calls into neighbours that are not in place yet: the
// timed events' current sticker and butterfly types and their symbols. Each
// is the one call site of its operation; until the neighbour lands it does
// what its own rules allow without it (no event type is current, the
// catalogue has no symbol).
class LevelSetupOutsideCalls {
  public:
    LevelSetupOutsideCalls() = delete;

    // The type text of TimedChallengeManager's current seasonal and butterfly
    // event progress.
    static std::optional<std::string> CurrentSeasonalEventType();
    static std::optional<std::string> CurrentButterflyEventType();
    // TimedChallengeManager::GetTimedChallengeSymbolSmall of an event type.
    static std::optional<std::string> TimedChallengeSymbolSmall(const std::string& type);
};
