#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/game_services/local_leaderboards.h"

namespace platform {

// The local provider's leaderboard screen, in the place of a player's
// platform's own: the board's title, a row of rank, player and score for the
// player of this device (the only one this provider knows), and a button
// that closes it. It belongs to the scene it opens in.
void ShowLocalLeaderboardScreen(std::string_view leaderboardId,
                                const std::optional<LocalLeaderboards::Standing>& standing);

// The title the provider's account gives the board; "Leaderboard" for one it
// does not list.
std::string LocalLeaderboardTitle(std::string_view leaderboardId);

}  // namespace platform
