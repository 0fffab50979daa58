// Cost of the progress store's two file operations: the rewrite after every
// change (serialise, write a temporary, fsync, rename) and the load at start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/io/storage.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"

namespace {

// A data folder of its own for one benchmark, removed afterwards.
class BenchFolder {
  public:
    BenchFolder() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable string
        // that outlives the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "pomberly-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::Storage::SetDataFolder(path_);
        engine::Log::SetStderrEnabled(false);
    }
    ~BenchFolder() {
        engine::Storage::ResetDataFolder();
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder when it dies, while the other object still uses it.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

  private:
    std::filesystem::path path_;
};

// Drops the current store, so the next Instance() call begins a new run. Logging to stderr is
// switched off again after the engine reset.
void StartRun() {
    engine::ResetRunState();
    engine::Log::SetStderrEnabled(false);
    ProgressManager::ResetRunState();
}

// A long-time player: every level of the map played, every event and booster seen.
void FillVeteranState(ProgressManager& store) {
    ProgressManager::ProgressData& p = store.progress;
    for (int level = 1; level <= 1700; ++level) {
        // Stars cycle through 1 to 3 and scores rise with the level: level 1700 gets 3 stars and
        // 63,900 points.
        p.levels.emplace_back("Level" + std::to_string(level), 1 + level % 3, 1000 + level * 37);
    }
    for (const TimedChallengeTypeStringEnum* type : TimedChallengeTypeStringEnum::Members()) {
        // The reference holds only until the next emplace_back may move the records, so it stays
        // inside one pass.
        ProgressManager::TimedChallengeProgress& record = p.timedChallengeProgresses.emplace_back();
        record.type = type->StringValue;
        record.startDate = "2026-12-01";
        record.endDate = "2026-12-26";
        record.progressMax = 20;
        record.rewardType = "gift";
    }
    store.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb);
    store.GetPregameBoosterCount(PregameBoosterStringEnum::FlashBomb);
    store.GetPregameBoosterCount(PregameBoosterStringEnum::ColorBomb);
}

// Argument 0 measures a new player's store, 1 the veteran's; the gap between them is the cost of a
// larger file.
void BM_ChangeRewritesTheFile(benchmark::State& state) {
    BenchFolder folder;
    StartRun();
    ProgressManager* store = ProgressManager::Instance();
    if (state.range(0) != 0) FillVeteranState(*store);
    for (auto _ : state) {
        store->AddToLaserCount(1);
        if (store->HasUnsavedChanges()) state.SkipWithError("write failed");
    }
    state.counters["file_bytes"] = static_cast<double>(store->GetDataAsJson().size());
    // Locals die after this call, so the store is reset while its folder still exists.
    StartRun();
}
BENCHMARK(BM_ChangeRewritesTheFile)->Arg(0)->Arg(1)->ArgName("veteran")->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    BenchFolder folder;
    StartRun();
    FillVeteranState(*ProgressManager::Instance());
    // The fill edits the progress data directly, so it is written out here, before the first
    // StartRun in the loop drops the store.
    ProgressManager::Instance()->WriteProgressToFile();
    for (auto _ : state) {
        // The reset is untimed; the Instance() call after it does the load being measured.
        state.PauseTiming();
        StartRun();
        state.ResumeTiming();
        ProgressManager* store = ProgressManager::Instance();
        benchmark::DoNotOptimize(store->progress.levels.size());
    }
    StartRun();
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

// The older version's file read on a first start, padded with a long text to
// the given size: its key rewrite must stay linear in the text.
void BM_OlderVersionsFile(benchmark::State& state) {
    BenchFolder folder;
    StartRun();
    std::string text = "{";
    for (std::size_t level = 1; level <= ProgressManager::CoronaData::kLevelCount; ++level) {
        // Level 1 adds "1":3,"1_hiscore":12345, and the trailing comma is valid because the gems
        // entry always closes the object.
        text += "\"" + std::to_string(level) + "\":3,\"" + std::to_string(level) + "_hiscore\":12345,";
    }
    const std::size_t size = static_cast<std::size_t>(state.range(0)) * 1024;
    // The check keeps the unsigned subtraction from wrapping. Padded text ends 19 bytes over the
    // target, for the note's own quoting and the gems entry: 16 kilobytes gives 16,403.
    if (text.size() < size) text += "\"note\":\"" + std::string(size - text.size(), '7') + "\",";
    text += "\"gems\":3}";
    ProgressManager* store = ProgressManager::Instance();
    for (auto _ : state) {
        auto converted = store->ConvertCoronaProgress(text);
        if (!converted) state.SkipWithError("the file did not convert");
        benchmark::DoNotOptimize(converted);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
    StartRun();
}
// The sizes are about 56 times apart, so a time ratio far above that shows growth that is no
// longer linear.
BENCHMARK(BM_OlderVersionsFile)->Arg(16)->Arg(900)->ArgName("kilobytes")->Unit(benchmark::kMillisecond);

}  // namespace
