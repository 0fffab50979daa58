#include <unistd.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/testing/killed_child.h"
#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

// Child: a store over the folder that keeps changing the state, reporting
// each laser count the store confirmed as written. It gives up by itself
// after a while in case the parent died.
void ChangeProgress(const engine::testing::ChildReport& report) {
    engine::Log::SetStderrEnabled(false);
    ProgressManager* store = ProgressManager::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        store->AddToLaserCount(1);
        if (store->HasUnsavedChanges()) _exit(2);
        report(store->GetLaserCount());
    }
}

using KilledWriterTest = ProgressStoreTest;

TEST_F(KilledWriterTest, ProgressFileSurvivesAWriterKilledAtAnyMoment) {
    Store();
    int lastConfirmed = FileRecord().laserCount;
    // The child must build its own store over the folder.
    ProgressManager::ResetRunState();
    engine::ResetRunState();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Each kill lands among the writes: the parent waits for the child's first
    // confirmed write before it starts the clock, however slow the machine.
    std::uniform_int_distribution<int> killAfterMicros(0, 5000);

    for (int round = 0; round < 200; ++round) {
        const auto run = engine::testing::RunChildUntilKilled(
            ChangeProgress, std::chrono::microseconds(killAfterMicros(random)), true);
        ASSERT_FALSE(run.reports.empty()) << "the writer confirmed nothing in round " << round;
        ASSERT_TRUE(run.killed) << "the writer stopped by itself in round " << round;
        lastConfirmed = static_cast<int>(run.reports.back());

        auto record = engine::FromJsonText<ProgressManager::ProgressData>(folder.ReadRaw("data.json"));
        ASSERT_TRUE(record.ok()) << "round " << round << ": " << record.error();
        // The write in flight may or may not have landed; nothing older may show.
        ASSERT_GE(record.value().laserCount, lastConfirmed) << "round " << round;
        ASSERT_LE(record.value().laserCount, lastConfirmed + 1) << "round " << round;
        lastConfirmed = record.value().laserCount;
    }
}

}  // namespace
}  // namespace progress_testing
