/*
 * Loads progress files with damaged, extreme or outdated content and checks what the store makes
 * of them. Each test writes raw text into the folder, restarts the store and looks at the values,
 * the log and the files left behind. Numbers out of range are clamped and the file is still used;
 * a file that breaks a size or nesting limit is set aside as data.json.corrupt and the backup is
 * loaded; a file that cannot be opened stays untouched while saving is disabled. The last test
 * covers the older format, whose numbers pass through the same ranges.
 */
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "progress/progress_data_ranges.h"
#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

using Ranges = progress_records::ProgressDataRanges;

// Builds a JSON array of Level1 to LevelN that all carry the same stars. The stars are passed as
// text so that a case can use any number, and a count of 0 gives an empty array.
std::string LevelList(std::size_t count, std::string_view stars) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ",";
        text += R"({"name":"Level)" + std::to_string(i + 1) + R"(","stars":)" + std::string(stars) + "}";
    }
    return text + "]";
}

// Numbers a crafted or damaged file may hold, per family of fields, read
// through the store's own load.
struct HostileCase {
    const char* family;
    std::string text;
    // Left empty in cases that share one set of checks. Calling an empty std::function throws, so
    // only a loop whose cases all fill it may call it.
    std::function<void(ProgressManager&)> check;
};

class HostileProgressTest : public ProgressStoreTest {};

TEST_F(HostileProgressTest, NumbersOutsideTheirRangeAreClampedAndLogged) {
    const std::string intMax = std::to_string(std::numeric_limits<int>::max());
    const std::string intMin = std::to_string(std::numeric_limits<int>::min());
    const HostileCase cases[] = {
        {"stars summed over many levels", R"({"levels":)" + LevelList(Ranges::kMaxLevels, intMax) + "}",
         [](ProgressManager& store) {
             // Stars must be cut to 3 per level before they are summed, since adding the largest
             // int even twice would overflow.
             EXPECT_EQ(store.GetTotalStarCount(), 3 * static_cast<int>(Ranges::kMaxLevels));
             EXPECT_EQ(store.GetStarCount(1), 3);
         }},
        {"negative stars and scores",
         R"({"levels":[{"name":"Level1","stars":-7,"highScore":)" + intMin + "}]}",
         [](ProgressManager& store) {
             EXPECT_EQ(store.GetStarCount(1), 0);
             EXPECT_EQ(store.GetHighScore(1), 0);
         }},
        {"level numbers", R"({"activeLevel":)" + intMax + R"(,"highestLevelStarted":)" + intMax + "}",
         [](ProgressManager& store) {
             EXPECT_EQ(store.GetActiveLevel(), static_cast<int>(Ranges::kMaxLevels));
             EXPECT_EQ(store.GetHighestLevelStarted(), static_cast<int>(Ranges::kMaxLevels));
             // Padding up to the level stays within what a record may hold.
             EXPECT_EQ(store.GetStarCount(store.GetActiveLevel()), 0);
             EXPECT_EQ(store.progress.levels.size(), Ranges::kMaxLevels);
         }},
        {"booster counters", R"({"laserCount":)" + intMin + R"(,"spinCount":)" + intMax + "}",
         [](ProgressManager& store) {
             // A negative count in a file loads as 0, although the running store lets the balance
             // drop below zero.
             EXPECT_EQ(store.GetLaserCount(), 0);
             EXPECT_EQ(store.progress.spinCount, Ranges::kMaxCount);
         }},
        {"numbers wider than their fields",
         R"({"laserCount":4294967296,"levels":[{"name":"Level1","stars":3,"highScore":3000000000}]})",
         [](ProgressManager& store) {
             // 4294967296 is 2 to the 32nd, so cutting it to 32 bits would give 0, and 3000000000
             // would turn negative. Getting the maximum for both shows that the range is applied
             // before the value is narrowed.
             EXPECT_EQ(store.GetLaserCount(), Ranges::kMaxCount);
             EXPECT_EQ(store.GetHighScore(1), Ranges::kMaxCount);
             EXPECT_EQ(store.GetStarCount(1), 3);
         }},
        {"64-bit scores", R"({"championsLeagueHighScore":-9223372036854775808})",
         [](ProgressManager& store) { EXPECT_EQ(store.GetChampionsLeagueHighScore(), 0); }},
        {"event progress",
         R"({"timedChallengeProgresses":[{"type":"starRace","progressCount":)" + intMax +
             R"(,"restartMax":-1}]})",
         [](ProgressManager& store) {
             ASSERT_EQ(store.progress.timedChallengeProgresses.size(), 1u);
             EXPECT_EQ(store.progress.timedChallengeProgresses[0].progressCount, Ranges::kMaxCount);
             EXPECT_EQ(store.progress.timedChallengeProgresses[0].restartMax, 0);
         }},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.family);
        folder.WriteRaw("data.json", c.text);
        ProgressManager& store = RestartedStore();
        // Clamping is not a failed load: the file counts as read, and no corrupt copy may appear.
        EXPECT_TRUE(Logged("Successfully read progress file"));
        EXPECT_TRUE(LoggedStartingWith("Progress file: ")) << "each clamp is logged";
        c.check(store);
        EXPECT_FALSE(FileExists("data.json.corrupt"));
    }
}

TEST_F(HostileProgressTest, FilesNoRealPlayerHasAreKeptAndTheBackupLoaded) {
    // Each text breaks one limit. The first has a single level too many. The second is valid JSON
    // padded with spaces, so only its length can rule it out. The third opens 100,000 arrays,
    // which a recursive parser could not follow without risking its stack.
    const HostileCase cases[] = {
        {"too many levels", R"({"levels":)" + LevelList(Ranges::kMaxLevels + 1, "1") + "}", {}},
        {"too long a file",
         R"({"laserCount":1})" + std::string(ProgressManager::maxProgressFileBytes, ' '),
         {}},
        {"nested too deep", R"({"levels":)" + std::string(100000, '[') + "}", {}},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.family);
        // Clears the copy left by the round before, so the one found below must come from this
        // round.
        std::filesystem::remove(folder.PathOf("data.json.corrupt"));
        folder.WriteRaw("data.json", c.text);
        // The 22 differs from the 1 in the overlong file, so the laser count tells which of the
        // two was loaded.
        folder.WriteRaw("data_backup.json", R"({"laserCount":22})");
        ProgressManager& store = RestartedStore();
        EXPECT_EQ(store.GetLaserCount(), 22);
        EXPECT_EQ(folder.ReadRaw("data.json.corrupt"), c.text);
        // The main file has been written again from the backup, so the next start finds a good
        // one.
        EXPECT_EQ(FileRecord().laserCount, 22);
    }
}

// Root reads any file, so this runs only as an ordinary user.
TEST_F(HostileProgressTest, FileThatCannotBeOpenedIsNeitherMovedNorOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    const std::string text = R"({"laserCount":7})";
    folder.WriteRaw("data.json", text);
    folder.WriteRaw("data_backup.json", R"({"laserCount":22})");
    ::chmod(folder.PathOf("data.json").c_str(), 0);
    ProgressManager& store = RestartedStore();
    EXPECT_TRUE(store.IsSavingDisabled());
    EXPECT_EQ(store.GetLaserCount(), 22) << "the backup is played";
    // Changes the record in memory so that there is something to save. The explicit write must
    // still refuse, or the unread progress in data.json would be lost.
    store.AddToLaserCount(3);
    EXPECT_FALSE(store.WriteProgressToFile());
    EXPECT_FALSE(FileExists("data.json.corrupt"));
    ::chmod(folder.PathOf("data.json").c_str(), 0600);
    // Can be read only now that the permissions are back. The text must be exactly what was there
    // before the start.
    EXPECT_EQ(folder.ReadRaw("data.json"), text);
    EXPECT_TRUE(LoggedStartingWith("Cannot read the progress file "));
}

TEST_F(HostileProgressTest, OlderVersionsFileIsRewrittenInOnePass) {
    // Keys that look like level numbers but are not the older version's.
    const std::string text =
        R"({"1":3,"1_hiscore":90,"01":2,"474":3,"0":1,"12_hiscorex":5,"note":"1","473_hiscore":7,"2":)" +
        std::to_string(std::numeric_limits<int>::max()) + "}";
    // Level n is stored at index n - 1, so "1" lands in stars[0] and "473_hiscore" in
    // hiscores[472]. Parsing keeps the numbers as they are, even the largest int; they are clamped
    // only when the store loads the file.
    const auto old = Store().ReadCoronaDataFromString(text);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->stars[0], 3);
    EXPECT_EQ(old->hiscores[0], 90);
    EXPECT_EQ(old->hiscores[472], 7);
    EXPECT_EQ(old->stars[1], std::numeric_limits<int>::max());

    // Loaded on a first start, its numbers are brought into range like a progress file's.
    {
        // The braces end the stream's life here, which flushes and closes the file before the
        // store reads it.
        std::ofstream file(DocumentsPath() / "progress.txt");
        file << text;
    }
    // The older file is used only on a first start, so the data.json left by the earlier store has
    // to go.
    std::filesystem::remove(folder.PathOf("data.json"));
    ProgressManager& store = RestartedStore();
    EXPECT_TRUE(Logged("Successfully recovered progress from corona file"));
    EXPECT_EQ(store.GetStarCount(1), 3);
    // The largest int from the file has become 3, the most a level can hold.
    EXPECT_EQ(store.GetStarCount(2), 3);
}

}  // namespace
}  // namespace progress_testing
