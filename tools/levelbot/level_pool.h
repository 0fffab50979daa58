// Plays many levels side by side, one process per level: the board's code
// keeps its state in process-wide statics, so levels cannot share a process,
// and a fresh process per level makes each result independent of which
// others ran before it on the same worker. The level is set up once in its
// process, and each of its players plays on a forked copy of it.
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

// Results in the order of `jobs`, at most `parallel` processes at a time;
// neighbouring jobs of the same level share their level's process.
// `progress` hears of each result as it comes in.
std::vector<PlayResult> PlayAll(const std::vector<PlayJob>& jobs, int parallel, const PlayOptions& options,
                                const std::function<void(const PlayResult&)>& progress);
