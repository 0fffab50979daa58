#pragma once

#include <optional>
#include <string_view>

#include "platform/game_services/local_leaderboards.h"

namespace platform {

// The local provider's leaderboard screen: over everything, the board's id,
// the player's best and last reported score, and a button that closes it.
// It belongs to the scene it opens in.
void ShowLocalLeaderboardScreen(std::string_view leaderboardId,
                                const std::optional<LocalLeaderboards::Standing>& standing);

}  // namespace platform
