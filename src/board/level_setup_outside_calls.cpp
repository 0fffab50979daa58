/*
 * Answers each of the three queries with an empty optional, whatever the argument, and touches no
 * state.
 */
#include "board/level_setup_outside_calls.h"

std::optional<std::string> LevelSetupOutsideCalls::CurrentSeasonalEventType() {
    return std::nullopt;
}

std::optional<std::string> LevelSetupOutsideCalls::CurrentButterflyEventType() {
    return std::nullopt;
}

std::optional<std::string> LevelSetupOutsideCalls::TimedChallengeSymbolSmall(const std::string&) {
    return std::nullopt;
}
