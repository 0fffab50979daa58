/*
 * Boils play results down to one row per level, and those rows down to one per world, and prints
 * either kind as CSV. Both steps gather into maps keyed by level or world number, so rows come out
 * ascending whatever the input order. A noisy mean without samples stays empty from the sums
 * through to its CSV field.
 */
#include "levelbot/bot_report.h"

#include <fmt/format.h>

#include <map>

#include "levelbot/level_selection.h"

namespace {

// An absent value becomes an empty field, which keeps it distinct from a true 0.000.
std::string Decimal(const std::optional<double>& value) {
    return value ? fmt::format("{:.3f}", *value) : std::string();
}

struct Sum {
    double total = 0;
    int count = 0;
    void Add(double value) {
        total += value;
        count += 1;
    }
    std::optional<double> Mean() const {
        return count > 0 ? std::optional<double>(total / count) : std::nullopt;
    }
};

}  // namespace

std::vector<LevelRow> LevelRows(const std::vector<PlayResult>& results) {
    std::map<int, LevelRow> rows;
    std::map<int, Sum> noisyWins;
    std::map<int, Sum> noisyShots;
    for (const PlayResult& result : results) {
        const int level = result.job.level;
        LevelRow& row = rows[level];
        row.level = level;
        row.world = level_selection::WorldOf(level);
        row.hard = level_selection::IsHard(level);
        // A run that did not finish counts as a loss.
        const bool won = result.finished && result.outcome.won;
        if (result.job.player == 0) {
            row.won = won;
            row.shots = result.outcome.shots;
            row.stars = result.outcome.stars;
        } else {
            noisyWins[level].Add(won ? 1 : 0);
            // Shots are averaged over wins only: four seeds with two wins in 30 and 40 shots give
            // a win rate of 0.5 and 35 shots, while four losses give a rate of 0 and no shots
            // value.
            if (won) noisyShots[level].Add(result.outcome.shots);
        }
    }
    std::vector<LevelRow> ordered;
    for (auto& [level, row] : rows) {
        row.noisyWinRate = noisyWins[level].Mean();
        row.noisyShots = noisyShots[level].Mean();
        ordered.push_back(row);
    }
    return ordered;
}

std::vector<WorldRow> WorldRows(const std::vector<LevelRow>& levels) {
    std::map<int, WorldRow> rows;
    std::map<int, Sum> shots, stars, ordinary, hard;
    for (const LevelRow& level : levels) {
        WorldRow& row = rows[level.world];
        row.world = level.world;
        row.levels += 1;
        row.won += level.won ? 1 : 0;
        shots[level.world].Add(level.shots);
        stars[level.world].Add(level.stars);
        // Each level counts once, however many seeds it had, and hard levels go to a mean of their
        // own.
        if (level.noisyWinRate) (level.hard ? hard : ordinary)[level.world].Add(*level.noisyWinRate);
    }
    std::vector<WorldRow> ordered;
    for (auto& [world, row] : rows) {
        // Every world in rows got a sample in the loop above, so these two means always have a
        // value.
        row.shots = *shots[world].Mean();
        row.stars = *stars[world].Mean();
        row.noisyWinRate = ordinary[world].Mean();
        row.hardNoisyWinRate = hard[world].Mean();
        ordered.push_back(row);
    }
    return ordered;
}

std::string LevelsCsv(const std::vector<LevelRow>& levels) {
    // The header and the format arguments below must keep the same column order.
    std::string text = "level,world,hard,won,shots,stars,noisy_win_rate,noisy_shots\n";
    for (const LevelRow& row : levels) {
        text += fmt::format("{},{},{},{},{},{},{},{}\n", row.level, row.world, row.hard ? 1 : 0, row.won ? 1 : 0,
                            row.shots, row.stars, Decimal(row.noisyWinRate), Decimal(row.noisyShots));
    }
    return text;
}

std::string WorldsCsv(const std::vector<WorldRow>& worlds) {
    std::string text = "world,levels,won,mean_shots,mean_stars,noisy_win_rate,hard_noisy_win_rate\n";
    for (const WorldRow& row : worlds) {
        text += fmt::format("{},{},{},{:.3f},{:.3f},{},{}\n", row.world, row.levels, row.won, row.shots, row.stars,
                            Decimal(row.noisyWinRate), Decimal(row.hardNoisyWinRate));
    }
    return text;
}
