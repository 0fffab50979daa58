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
        std::string pattern = (std::filesystem::temp_directory_path() / "pomberly-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::Storage::SetDataFolder(path_);
        engine::Log::SetStderrEnabled(false);
    }
    ~BenchFolder() {
        engine::Storage::ResetDataFolder();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

  private:
    std::filesystem::path path_;
};

void StartRun() {
    engine::ResetRunState();
    engine::Log::SetStderrEnabled(false);
    ProgressManager::ResetRunState();
}

// A long-time player: every level of the map played, every event and booster seen.
void FillVeteranState(ProgressManager& store) {
    ProgressManager::ProgressData& p = store.progress;
    for (int level = 1; level <= 1700; ++level) {
        p.levels.emplace_back("Level" + std::to_string(level), 1 + level % 3, 1000 + level * 37);
    }
    for (const TimedChallengeTypeStringEnum* type : TimedChallengeTypeStringEnum::Members()) {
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
    StartRun();
}
BENCHMARK(BM_ChangeRewritesTheFile)->Arg(0)->Arg(1)->ArgName("veteran")->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    BenchFolder folder;
    StartRun();
    FillVeteranState(*ProgressManager::Instance());
    ProgressManager::Instance()->WriteProgressToFile();
    for (auto _ : state) {
        state.PauseTiming();
        StartRun();
        state.ResumeTiming();
        ProgressManager* store = ProgressManager::Instance();
        benchmark::DoNotOptimize(store->progress.levels.size());
    }
    StartRun();
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
