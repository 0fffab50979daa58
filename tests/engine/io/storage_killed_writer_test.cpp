#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/io/storage.h"
#include "engine/testing/killed_child.h"
#include "engine/testing/temp_data_folder.h"
#include "engine/testing/versioned_text.h"

namespace engine {
namespace {

using testing::CompleteVersion;
using testing::VersionText;

// Child: rewrites the file, reporting each version that Storage confirmed.
// It stops on its own after a while in case the parent died.
void WriteVersions(std::int64_t firstVersion, const testing::ChildReport& report) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (std::int64_t version = firstVersion; std::chrono::steady_clock::now() < deadline; ++version) {
        if (!Storage::WriteText("big.json", VersionText(version)).ok()) _exit(2);
        report(version);
    }
}

std::size_t TemporaryCount(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with('.')) ++count;
    }
    return count;
}

TEST(StorageKilledWriter, FileIsAlwaysACompleteVersionNoOlderThanTheLastConfirmed) {
    testing::TempDataFolder folder;
    ASSERT_TRUE(Storage::WriteText("big.json", VersionText(0)).ok());
    std::int64_t current = 0;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicros(0, 30000);

    for (int round = 0; round < 100; ++round) {
        const auto run = testing::RunChildUntilKilled(
            [current](const testing::ChildReport& report) { WriteVersions(current + 1, report); },
            std::chrono::microseconds(killAfterMicros(random)), false);
        ASSERT_TRUE(run.killed) << "the writer stopped by itself in round " << round;
        const auto& confirmed = run.reports;

        const std::int64_t lastConfirmed = confirmed.empty() ? current : confirmed.back();
        const auto version = CompleteVersion(folder.ReadRaw("big.json"));
        ASSERT_TRUE(version.has_value()) << "torn file after round " << round;
        // The write in flight may or may not have landed; nothing older may show.
        ASSERT_GE(*version, lastConfirmed) << "round " << round;
        ASSERT_LE(*version, lastConfirmed + 1) << "round " << round;
        current = *version;
        // A killed writer leaves at most its own temporary; the next writer clears it.
        ASSERT_LE(TemporaryCount(folder.path()), 1u) << "round " << round;
    }
    ASSERT_TRUE(Storage::WriteText("big.json", VersionText(current + 1)).ok());
    EXPECT_EQ(TemporaryCount(folder.path()), 0u);
}

}  // namespace
}  // namespace engine
