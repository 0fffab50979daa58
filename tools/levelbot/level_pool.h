// Plays many levels side by side, one process per level and player: the
// board's code keeps its state in process-wide statics, so runs cannot share
// a process, and a fresh process per run makes each result independent of
// which others ran before it on the same worker.
#pragma once

#include <functional>
#include <vector>

#include "levelbot/level_player.h"

struct PlayJob {
    int level = 0;
    // 0: the best player; 1 and up: the noisy player with that seed.
    int player = 0;
};

struct PlayResult {
    PlayJob job;
    LevelOutcome outcome;
    // False when the run's process failed (it crashed or was killed).
    bool finished = false;
};

// Results in the order of `jobs`, at most `parallel` processes at a time.
// `progress` hears of each result as it comes in.
std::vector<PlayResult> PlayAll(const std::vector<PlayJob>& jobs, int parallel, const PlayOptions& options,
                                const std::function<void(const PlayResult&)>& progress);
