#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

// Child: a store over the folder that keeps changing the state, telling the
// parent each laser count the store confirmed as written. It gives up by
// itself after a while in case the parent died.
[[noreturn]] void ChangeProgressUntilKilled(int reportFd) {
    engine::Log::SetStderrEnabled(false);
    ProgressManager* store = ProgressManager::Instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        store->AddToLaserCount(1);
        if (store->HasUnsavedChanges()) _exit(2);
        const int confirmed = store->GetLaserCount();
        if (write(reportFd, &confirmed, sizeof confirmed) != sizeof confirmed) _exit(3);
    }
    _exit(0);
}

std::vector<int> ReadReports(int fd) {
    std::vector<int> counts;
    int count = 0;
    while (read(fd, &count, sizeof count) == sizeof count) counts.push_back(count);
    return counts;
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
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            ChangeProgressUntilKilled(pipeFds[1]);
        }
        close(pipeFds[1]);
        int firstConfirmed = 0;
        const bool childWrote = read(pipeFds[0], &firstConfirmed, sizeof firstConfirmed) == sizeof firstConfirmed;
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(childWrote) << "the writer confirmed nothing in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        const std::vector<int> confirmed = ReadReports(pipeFds[0]);
        close(pipeFds[0]);
        lastConfirmed = confirmed.empty() ? firstConfirmed : confirmed.back();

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
