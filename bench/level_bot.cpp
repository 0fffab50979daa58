// Levels the bot proves winnable per second on one core: the best player's
// proof (quick search, the whole fan where that loses) on
// shipped levels of each part of the map (set-up, every trial shot on a
// forked copy of the board, and the real shots), one process, one level at
// a time.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "build_settings.h"
#include "levelbot/level_player.h"

namespace {

void ProveLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::string pattern = (std::filesystem::temp_directory_path() / "levelbot-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no data folder");
        return;
    }
    PlayOptions options;
    options.assetsFolder = BuildSettings::kAssetsDir;
    options.dataFolder = pattern;
    LevelOutcome outcome;
    for (auto _ : state) {
        outcome = ProveLevel(level, options);
        if (!outcome.won) state.SkipWithError("the best player lost the level");
    }
    state.counters["levels_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
    state.counters["shots"] = outcome.shots;
    state.counters["trials"] = outcome.trials;
    std::filesystem::remove_all(pattern);
}

}  // namespace

// A lesson, then a level from the start, the middle and the end of the map.
BENCHMARK(ProveLevel)->Arg(2)->Arg(100)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime();
