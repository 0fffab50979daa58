/*
 * Checks how progress of the older version is found, read and converted. The load searches for
 * progress.txt only after both data.json and the backup gave nothing, so tests of the whole path
 * put the old file in place before they make the store. Others pass old text straight to the
 * conversion or to the reading step beneath it and look at the result.
 */
#include <fstream>
#include <string>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

class MigrationTest : public ProgressStoreTest {
  protected:
    // Folders on the way are created first because an ofstream does not make them. The temporary
    // stream closes at the end of its statement, so the text is complete before a store reads it.
    void WriteOldFile(const std::string& relative, const std::string& text) {
        const auto path = DocumentsPath() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Cuts the log down to the search itself: one line for each place tried, followed by its
    // outcome.
    std::vector<std::string> SearchLines() const {
        std::vector<std::string> found;
        for (const std::string& line : LinesAt(engine::LogLevel::Info)) {
            if (line.starts_with("Trying to read") || line.starts_with("Could not read Corona") ||
                line == "SUCCESS!") {
                found.push_back(line);
            }
        }
        return found;
    }

    std::string TryLine(const std::string& relative) const {
        return "Trying to read contents of Corona progress from file: " + DocumentsPath().string() + "/" +
               relative;
    }
};

// Level keys are bare numbers in the old format.
const char* kOldFile = R"({"gems":7,"spins":4,"noads":true,"previoustime":1500000000,"isMuted":true,
    "reviewAsked":true,"reviewAskTime":1400000000,"boostersused":9,"previousFail":true,
    "removeadsalreadypurchased":true,"freeSuperSpinUsed":true,"installtimestamp":5,"consentGiven":true,
    "1":3,"1_hiscore":5000,"2":2,"2_hiscore":300,"3":0,"3_hiscore":70,
    "Infinity":4,"Infinity_hiscore":40,"Infinity2":5,"Infinity2_hiscore":50})";

TEST_F(MigrationTest, NoOldFileTriesEveryPlaceAndFails) {
    ProgressManager& store = Store();
    // Making the store has already run one search during its load; without clearing, its lines
    // would be counted along with those of the call below.
    lines.clear();
    EXPECT_FALSE(store.GetProgressFromCorona());
    EXPECT_TRUE(LoggedStartingWith("Current progress file path: " + store.GetDataFilePath()));
    EXPECT_EQ(SearchLines(),
              (std::vector<std::string>{
                  TryLine("progress.txt"), "Could not read Corona progress from above file",
                  TryLine("Documents/progress.txt"), "Could not read Corona progress from above file"}));
}

TEST_F(MigrationTest, FirstReadableFileEndsTheSearch) {
    // The file lies in the second place only, so the list must show one failure before the
    // success.
    WriteOldFile("Documents/progress.txt", kOldFile);
    ProgressManager& store = Store();
    EXPECT_EQ(SearchLines(), (std::vector<std::string>{TryLine("progress.txt"),
                                                       "Could not read Corona progress from above file",
                                                       TryLine("Documents/progress.txt"), "SUCCESS!"}));
    EXPECT_TRUE(Logged("Successfully recovered progress from corona file"));
    EXPECT_EQ(store.GetLaserCount(), 7);
}

TEST_F(MigrationTest, OldFileIsConvertedAndWrittenByTheLoad) {
    WriteOldFile("progress.txt", kOldFile);
    ProgressManager& store = Store();
    const auto& p = store.progress;
    // The old text has three levels, but the list ends at the last one with stars. Level 3 has
    // none, so its score of 70 is dropped with it.
    ASSERT_EQ(p.levels.size(), 2u);
    EXPECT_EQ(p.levels[0], ProgressManager::LevelData("Level1", 3, 5000));
    EXPECT_EQ(p.levels[1], ProgressManager::LevelData("Level2", 2, 300));
    EXPECT_EQ(p.laserCount, 7);
    EXPECT_EQ(p.spinCount, 4);
    EXPECT_TRUE(p.isBuyer);
    EXPECT_EQ(p.giftWheelLastUsed, 1500000000);
    EXPECT_TRUE(p.isMuted && p.reviewAsked && p.previousFail && p.removeadsalreadypurchased &&
                p.freeSuperSpinUsed);
    EXPECT_EQ(p.reviewAskedTime, 1400000000);
    EXPECT_EQ(p.boostersused, 9);
    EXPECT_TRUE(p.hasSentNotificationsBefore);
    EXPECT_EQ(p.Infinity, 4);
    EXPECT_EQ(p.Infinity_hiscore, 40);
    EXPECT_EQ(p.Infinity2, 5);
    EXPECT_EQ(p.Infinity2_hiscore, 50);
    EXPECT_EQ(p.progressId, 0);
    EXPECT_EQ(p.activeLevel, 2) << "set from the highest completed level by the load";

    const auto file = FileRecord();
    // The load writes the converted record first and sets the active level afterwards, so the file
    // has 0 while memory has 2.
    EXPECT_EQ(file.activeLevel, 0) << "converted with no active level; the fix-up is not written";
    EXPECT_EQ(file.levels, p.levels);
    EXPECT_EQ(file.laserCount, 7);
}

TEST_F(MigrationTest, LevelsWithoutStarsBetweenCompletedOnesGetEmptyRecords) {
    // Level 3 is absent but lies before level 4, so it gets an empty record. Level 9 has no stars
    // and nothing follows it, so the list stops at four.
    const auto converted = Store().ConvertCoronaProgress(R"({"1":1,"2":3,"4":2,"4_hiscore":80,"9":0})");
    ASSERT_TRUE(converted.has_value());
    ASSERT_EQ(converted->levels.size(), 4u);
    EXPECT_EQ(converted->levels[2], ProgressManager::LevelData("Level3", 0, 0));
    EXPECT_EQ(converted->levels[3], ProgressManager::LevelData("Level4", 2, 80));

    ProgressManager& store = Store();
    store.progress = *converted;
    EXPECT_EQ(store.GetHighestCompletedLevel(), 2);
    EXPECT_EQ(store.GetStarCount(4), 2) << "level N stays at index N - 1";
}

TEST_F(MigrationTest, KeyRewriteKeepsEveryLevelApart) {
    // The keys 1, 11 and 111 contain one another, so a rewrite that matched only part of a key
    // would mix them up. Level N is found at index N - 1 in both arrays.
    const auto old = Store().ReadCoronaDataFromString(
        R"({"1":1,"11":2,"11_hiscore":1100,"111_hiscore":11100,"473":3,"474":3,"474_hiscore":9})");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->stars[0], 1);
    EXPECT_EQ(old->stars[10], 2);
    EXPECT_EQ(old->hiscores[10], 1100);
    EXPECT_EQ(old->hiscores[110], 11100);
    // Level 1 has no score in the text; anything but 0 here would have come from level 11 or 111.
    EXPECT_EQ(old->hiscores[0], 0);
    EXPECT_EQ(old->stars[472], 3);
}

TEST_F(MigrationTest, UnparsableOldFileLeadsToAFreshStart) {
    WriteOldFile("progress.txt", R"({"gems":7,)");
    ProgressManager& store = Store();
    EXPECT_TRUE(LoggedStartingWith("Erroneous corona data string: "));
    EXPECT_TRUE(Logged("Failed to recover progress from corona file, generating progress from scratch"));
    EXPECT_EQ(store.GetLaserCount(), 2);
    // Success here means only that the file could be read. The parse fails later, and the second
    // place is not tried after that.
    EXPECT_EQ(SearchLines().back(), "SUCCESS!") << "the search ends at the first readable file";
}

TEST_F(MigrationTest, EmptyOldTextYieldsNothingWithoutALine) {
    ProgressManager& store = Store();
    lines.clear();
    // Broken text logs an error, but empty text is simply no progress and leaves the log
    // untouched.
    EXPECT_FALSE(store.ConvertCoronaProgress("").has_value());
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace progress_testing
