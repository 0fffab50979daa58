// The bot's report: one row per level and the means per world, as CSV text
// with fixed decimals, so the same results give the same bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelbot/level_pool.h"

struct LevelRow {
    int level = 0;
    int world = 0;
    bool hard = false;
    // The best player's run.
    bool won = false;
    int shots = 0;
    int stars = 0;
    // Over the noisy player's seeds; none when the run had no noisy player.
    std::optional<double> noisyWinRate;
    std::optional<double> noisyShots;
};

struct WorldRow {
    int world = 0;
    int levels = 0;
    int won = 0;
    double shots = 0;
    double stars = 0;
    // Means over the world's ordinary levels and over its hard levels.
    std::optional<double> noisyWinRate;
    std::optional<double> hardNoisyWinRate;
};

// Rows in level order from the results of the best player (player 0) and
// of noisy seeds 1..seeds.
std::vector<LevelRow> LevelRows(const std::vector<PlayResult>& results);
std::vector<WorldRow> WorldRows(const std::vector<LevelRow>& levels);

std::string LevelsCsv(const std::vector<LevelRow>& levels);
std::string WorldsCsv(const std::vector<WorldRow>& worlds);
