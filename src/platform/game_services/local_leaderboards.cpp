#include "platform/game_services/local_leaderboards.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/game_services/local_leaderboard_screen.h"

namespace platform {

POMBERLY_JSON_RECORD(LocalLeaderboards::Standing, bestScore, lastScore, reports)

std::map<std::string, LocalLeaderboards::Standing> LocalLeaderboards::Read(std::string_view fileName) {
    const auto text = engine::Storage::ReadTextResult(fileName);
    if (!text.ok()) {
        if (!text.missing()) engine::Log::Warning("game services: leaderboards unreadable: " + text.error());
        return {};
    }
    auto boards = engine::FromJsonText<std::map<std::string, Standing>>(text.value());
    if (!boards.ok()) {
        const auto kept = engine::Storage::KeepDamaged(fileName);
        engine::Log::Warning("game services: leaderboards file damaged (" + boards.error() + "), kept aside as " +
                             (kept.ok() ? kept.value() : kept.error()));
        return {};
    }
    return boards.value();
}

bool LocalLeaderboards::Record(std::string_view fileName, std::string_view leaderboardId, std::int64_t score) {
    std::map<std::string, Standing> boards = Read(fileName);
    Standing& standing = boards[std::string(leaderboardId)];
    standing.bestScore = standing.reports == 0 ? score : std::max(standing.bestScore, score);
    standing.lastScore = score;
    // A count read at the top of its type stays there.
    if (standing.reports < std::numeric_limits<std::int64_t>::max()) ++standing.reports;
    return engine::Storage::WriteText(fileName, engine::ToJsonText(boards)).ok();
}

void LocalLeaderboards::Show(std::string_view fileName, std::string_view leaderboardId) {
    const std::map<std::string, Standing> boards = Read(fileName);
    const auto entry = boards.find(std::string(leaderboardId));
    std::optional<Standing> standing;
    if (entry != boards.end()) standing = entry->second;
    engine::Log::Info(standing ? fmt::format("Leaderboard {} shown: best score {}", leaderboardId, standing->bestScore)
                               : fmt::format("Leaderboard {} shown: no score reported yet", leaderboardId));
    ShowLocalLeaderboardScreen(leaderboardId, standing);
}

}  // namespace platform
