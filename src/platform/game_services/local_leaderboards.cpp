/*
 * Keeps the standings in a JSON file and nothing in memory: each call reads the whole file again,
 * and a report writes it back whole. ReadBoards tells a missing or damaged file, which gives an
 * empty map, from one that could not be read, which gives none. Record needs that difference to
 * know whether it may write, while Read and Show treat both as having no scores.
 */
#include "platform/game_services/local_leaderboards.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/game_services/local_leaderboard_screen.h"

namespace platform {

POMBERLY_JSON_RECORD(LocalLeaderboards::Standing, bestScore, lastScore, reports)

namespace {

// The file's leaderboards, or none when the file exists but cannot be read:
// it may be perfectly good, so nothing may be written over it.
std::optional<std::map<std::string, LocalLeaderboards::Standing>> ReadBoards(std::string_view fileName) {
    const auto text = engine::Storage::ReadTextResult(fileName);
    if (!text.ok()) {
        // A missing file is the normal first run: the empty map lets the first Record create it.
        if (text.missing()) return std::map<std::string, LocalLeaderboards::Standing>{};
        engine::Log::Warning("game services: leaderboards unreadable: " + text.error());
        return std::nullopt;
    }
    auto boards = engine::FromJsonText<std::map<std::string, LocalLeaderboards::Standing>>(text.value());
    if (!boards.ok()) {
        // Set aside before the empty map is returned, because the next Record writes under this
        // same name.
        const auto kept = engine::Storage::KeepDamaged(fileName);
        engine::Log::Warning("game services: leaderboards file damaged (" + boards.error() + "), kept aside as " +
                             (kept.ok() ? kept.value() : kept.error()));
        return std::map<std::string, LocalLeaderboards::Standing>{};
    }
    for (auto& [id, standing] : boards.value()) {
        // A negative count becomes 0, which makes Record take the next score as the first one. The
        // scores themselves are left as read.
        const std::int64_t reports = std::clamp<std::int64_t>(standing.reports, 0, LocalLeaderboards::kMaxReports);
        if (reports != standing.reports) {
            engine::Log::Warning(fmt::format("game services: leaderboard {} reports {} brought into 0..{}", id,
                                             standing.reports, LocalLeaderboards::kMaxReports));
            standing.reports = reports;
        }
    }
    return std::move(boards).value();
}

}  // namespace

std::map<std::string, LocalLeaderboards::Standing> LocalLeaderboards::Read(std::string_view fileName) {
    return ReadBoards(fileName).value_or(std::map<std::string, Standing>{});
}

bool LocalLeaderboards::Record(std::string_view fileName, std::string_view leaderboardId, std::int64_t score) {
    auto boards = ReadBoards(fileName);
    if (!boards) return false;
    Standing& standing = (*boards)[std::string(leaderboardId)];
    // With no reports yet the stored best is only the default 0, so a first score of -5 must
    // replace it instead of losing to it. Later, a best of 120 and a score of 118 leave 120 as
    // best and 118 as last.
    standing.bestScore = standing.reports == 0 ? score : std::max(standing.bestScore, score);
    standing.lastScore = score;
    // At the limit the count stops, but the scores above are still updated.
    if (standing.reports < kMaxReports) ++standing.reports;
    return engine::Storage::WriteText(fileName, engine::ToJsonText(*boards)).ok();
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
