/*
 * Kills a child process at random moments while it rewrites a file through ToolFiles::Write, then
 * checks that the file holds one complete version. The versions rise by one, and the child reports
 * each after writing it, which lets the parent bound what it may find on disk. Each round starts
 * from the version found in the round before. A second test covers writes that fail without a
 * kill.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/testing/killed_child.h"
#include "engine/testing/temp_data_folder.h"
#include "engine/testing/versioned_text.h"
#include "levelgen/tool_files.h"

namespace {

using engine::testing::CompleteVersion;
using engine::testing::VersionText;

// Counts all direct entries whatever their names, so a leftover temporary file shows up without
// the test knowing what it is called.
std::size_t EntryCount(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// A tool killed while it writes its output, wherever the kill lands (in the
// write, between the write and the rename, after it), leaves the old file or
// the new one whole.
TEST(ToolFilesKilledWriter, TheOutputIsAlwaysACompleteVersion) {
    engine::testing::TempDataFolder folder;
    const std::filesystem::path output = folder.path() / "catalogue.json";
    // Version 0 is in place before the first child starts, so a kill before any write is finished
    // must still find a complete file.
    ASSERT_TRUE(ToolFiles::Write(output, VersionText(0)));
    std::int64_t current = 0;

    const unsigned seed = std::random_device{}();
    // The seed differs on each run, so a failure prints it to let the same series of delays be
    // tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMicros(0, 30000);
    for (int round = 0; round < 60; ++round) {
        const auto run = engine::testing::RunChildUntilKilled(
            [&](const engine::testing::ChildReport& report) {
                // Without a kill the child would write forever; after 20 seconds it stops by
                // itself and the check on run.killed fails.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                for (std::int64_t version = current + 1; std::chrono::steady_clock::now() < deadline;
                     ++version) {
                    if (!ToolFiles::Write(output, VersionText(version))) _exit(2);
                    // Reported only after the write has returned, so a version the parent has
                    // heard of must already be in the file.
                    report(version);
                }
            },
            std::chrono::microseconds(killAfterMicros(random)), false);
        ASSERT_TRUE(run.killed) << "the writer stopped by itself in round " << round;
        // A child killed before its first report confirms nothing new, so the lower bound stays at
        // the version the round began with.
        const std::int64_t lastConfirmed = run.reports.empty() ? current : run.reports.back();
        const auto version = CompleteVersion(folder.ReadRaw("catalogue.json"));
        ASSERT_TRUE(version.has_value()) << "torn output after round " << round;
        ASSERT_GE(*version, lastConfirmed) << "round " << round;
        // With 7 as the last report the file may hold 7 or 8: the kill can land after version 8 is
        // in place but before its report. Version 9 is impossible, since 8 would have been
        // reported first.
        ASSERT_LE(*version, lastConfirmed + 1) << "round " << round;
        current = *version;
    }
    // The next write clears what a killed writer left behind.
    ASSERT_TRUE(ToolFiles::Write(output, VersionText(current + 1)));
    // The single entry is catalogue.json itself.
    EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(ToolFilesKilledWriter, AFailedWriteKeepsTheOldFileAndLeavesNothing) {
    engine::testing::TempDataFolder folder;
    const std::filesystem::path output = folder.path() / "worlds.json";
    ASSERT_TRUE(ToolFiles::Write(output, "old"));
    // A folder where the output goes makes the rename fail after the write.
    std::filesystem::create_directory(folder.path() / "blocked");
    EXPECT_FALSE(ToolFiles::Write(folder.path() / "blocked", "new"));
    // The parent folder does not exist, and the write must fail rather than create it; a new
    // folder would raise the count below.
    EXPECT_FALSE(ToolFiles::Write(folder.path() / "missing" / "worlds.json", "new"));
    EXPECT_EQ(folder.ReadRaw("worlds.json"), "old");
    // The two entries are worlds.json and the folder named blocked.
    EXPECT_EQ(EntryCount(folder.path()), 2u) << "a temporary was left behind";
}

}  // namespace
