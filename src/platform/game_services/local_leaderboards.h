#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The player's standing on each leaderboard, kept in one JSON file of the
// data folder: {"<id>": {"bestScore": 120, "lastScore": 118, "reports": 3}}.
class LocalLeaderboards {
  public:
    struct Standing {
        std::int64_t bestScore = 0;
        std::int64_t lastScore = 0;
        std::int64_t reports = 0;

        bool operator==(const Standing&) const = default;
    };

    // The most reports one standing counts; a file may say more, the count
    // then stays there.
    static constexpr std::int64_t kMaxReports = std::int64_t{1} << 53;

    // Every leaderboard of the file; empty when it is missing. A file that is
    // not a leaderboard list is kept aside (logged) and counts as empty.
    static std::map<std::string, Standing> Read(std::string_view fileName);

    // Adds one report of the score; false (logged) when the file could not be
    // written, or could not be read and so is left as it is.
    static bool Record(std::string_view fileName, std::string_view leaderboardId, std::int64_t score);

    // Opens the provider's screen of the leaderboard with the player's standing.
    static void Show(std::string_view fileName, std::string_view leaderboardId);
};

}  // namespace platform
