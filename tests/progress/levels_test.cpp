/*
 * Drives a real store through its level, star border, champions league and active level calls.
 * After a call, a test compares the state in memory with the record parsed back from the file.
 * FileIdentity gives the file's inode, which changes with each write, so an equal value proves
 * that nothing was written. Log lines gather in the shared member lines, which tests clear just
 * before the step whose lines they want to see.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

class LevelsTest : public ProgressStoreTest {
  protected:
    // The base set-up runs first, then the component whose log lines the sync checks read is
    // added, before any test makes its store.
    void SetUp() override {
        ProgressStoreTest::SetUp();
        engine::GameObject::Create("CloudSaveManager")->AddComponent<CloudSaveManager>();
    }

    // A champions-league score asks for a sync that is skipped when one ran in
    // the last minute, so it tells whether the store just asked for one.
    bool SyncRanJustBefore(ProgressManager& store) {
        // Lines from before must go, or an earlier skip would be taken for the answer.
        lines.clear();
        // Forcing the score the store already has keeps the value but still asks for a sync. The
        // probe answers once per step: when no sync was recent, this call starts one itself.
        store.UpdateChampionsLeagueHighScore(store.GetChampionsLeagueHighScore(), true);
        return Logged("[CloudSave] Skip cloud sync because it was performed recently");
    }
};

TEST_F(LevelsTest, ReadingALevelPadsTheListInMemoryOnly) {
    ProgressManager& store = Store();
    // Asking for level 3 on an empty list appends Level1 to Level3 without stars, because level N
    // lives at index N - 1.
    EXPECT_EQ(store.GetStarCount(3), 0);
    ASSERT_EQ(store.progress.levels.size(), 3u);
    EXPECT_EQ(store.progress.levels[0], ProgressManager::LevelData("Level1", 0, 0));
    EXPECT_EQ(store.progress.levels[2], ProgressManager::LevelData("Level3", 0, 0));
    EXPECT_TRUE(FileRecord().levels.empty());
    EXPECT_EQ(store.GetHighScore(5), 0);
    EXPECT_EQ(store.progress.levels.size(), 5u);
    // SetMute has nothing to do with levels, but a write saves the whole record and so carries the
    // five padded levels along.
    store.SetMute(true);
    EXPECT_EQ(FileRecord().levels.size(), 5u) << "padding reaches the file with the next write";
}

TEST_F(LevelsTest, RisingStarsAskForAnUnthrottledCloudSync) {
    // Nobody is signed in here, so every sync that starts says so.
    const auto syncStarted = [this] { return Logged("[CloudSave] Not logged in to Google Play Games"); };
    ProgressManager& store = Store();
    lines.clear();
    // Levels 1 to 4 are padded on the way, so the file gets five records with level 5 at index 4.
    store.UpdateStarProgress(5, 2);
    ASSERT_EQ(FileRecord().levels.size(), 5u);
    EXPECT_EQ(FileRecord().levels[4], ProgressManager::LevelData("Level5", 2, 0));
    EXPECT_TRUE(syncStarted());
    // Has to come after the check above, since the probe clears the log lines.
    EXPECT_TRUE(SyncRanJustBefore(store));

    lines.clear();
    const ino_t identity = FileIdentity();
    // One star offered against two stored: the value stays at 2, yet the file is replaced.
    store.UpdateStarProgress(5, 1);
    EXPECT_EQ(store.GetStarCount(5), 2);
    EXPECT_NE(FileIdentity(), identity) << "the file is written even when the stars stay";
    EXPECT_FALSE(syncStarted()) << "no sync when the stars did not rise";
}

// Stars stored first, stars offered next, and the larger of both as the result. With {3, 1, 3},
// three stars are stored, one is offered and three remain.
struct StarCase {
    int before, offered, after;
};

class StarsNeverFallTest : public LevelsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarsNeverFallTest, StarsAndScoresOnlyRise) {
    ProgressManager& store = Store();
    store.UpdateStarProgress(2, GetParam().before);
    store.UpdateStarProgress(2, GetParam().offered);
    EXPECT_EQ(FileRecord().levels[1].stars, GetParam().after);
    // Scores follow the same rule with the same numbers: {1, 3, 3} stores 1000, offers 3000 and
    // expects 3000.
    store.UpdateHighScore(2, GetParam().before * 1000);
    store.UpdateHighScore(2, GetParam().offered * 1000);
    EXPECT_EQ(FileRecord().levels[1].highScore, GetParam().after * 1000);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarsNeverFallTest,
                         ::testing::Values(StarCase{0, 2, 2}, StarCase{3, 1, 3}, StarCase{2, 2, 2},
                                           StarCase{1, 3, 3}, StarCase{2, 0, 2}));

TEST_F(LevelsTest, ForcedValuesMayFall) {
    ProgressManager& store = Store();
    store.UpdateStarProgress(1, 3);
    store.UpdateHighScore(1, 1000);
    // The forcing calls replace 3 stars and 1000 points by lower values, which the Update calls
    // would have ignored.
    store.ForceStarProgress(1, 1);
    store.ForceHighScore(1, 10);
    EXPECT_EQ(FileRecord().levels[0], ProgressManager::LevelData("Level1", 1, 10));
}

TEST_F(LevelsTest, HighestCompletedLevelStopsAtTheFirstGap) {
    ProgressManager& store = Store();
    // Level 3 has no stars, so the completed count ends at 2 although level 4 has stars. The total
    // skips nothing: 3 + 3 + 0 + 2 = 8.
    const std::vector<int> stars = {3, 3, 0, 2};
    for (std::size_t i = 0; i < stars.size(); ++i)
        store.UpdateStarProgress(static_cast<int>(i) + 1, stars[i]);
    EXPECT_EQ(store.GetHighestCompletedLevel(), 2);
    EXPECT_EQ(store.GetTotalStarCount(), 8);
}

TEST_F(LevelsTest, LevelsBelowOneChangeNothing) {
    ProgressManager& store = Store();
    const ino_t identity = FileIdentity();
    // Such numbers have no index N - 1. Getters answer 0 and setters return without padding the
    // list or writing the file; only the error log tells of the call.
    for (const int level : {0, -3}) {
        EXPECT_EQ(store.GetStarCount(level), 0);
        EXPECT_EQ(store.GetHighScore(level), 0);
        store.UpdateStarProgress(level, 3);
        store.UpdateHighScore(level, 100);
        store.ForceStarProgress(level, 3);
    }
    EXPECT_TRUE(store.progress.levels.empty());
    EXPECT_EQ(FileIdentity(), identity);
    EXPECT_FALSE(LinesAt(engine::LogLevel::Error).empty());
}

TEST_F(LevelsTest, NextStarBorderIsTheFirstAboveTheStars) {
    const ProgressManager& store = Store();
    // The border must lie strictly above the stars: 22 gives 23, but 23 gives 50. From 4883, the
    // last border, upwards there is none left and the answer is -1.
    for (const auto& [stars, border] : std::vector<std::pair<int, int>>{{-5, 23},
                                                                        {0, 23},
                                                                        {22, 23},
                                                                        {23, 50},
                                                                        {359, 360},
                                                                        {360, 373},
                                                                        {4882, 4883},
                                                                        {4883, -1},
                                                                        {9999, -1}}) {
        EXPECT_EQ(store.GetNextStarBorder(stars), border) << stars;
    }
}

TEST_F(LevelsTest, StarsNeededForEachWorld) {
    const ProgressManager& store = Store();
    // World W reads the border at index W - 1, so world 12 needs 360 stars and world 158 takes the
    // last entry.
    for (const auto& [world, stars] : std::vector<std::pair<int, std::optional<int>>>{
             {1, 23}, {12, 360}, {13, 373}, {15, 450}, {158, 4883}, {0, std::nullopt}, {-1, std::nullopt}}) {
        EXPECT_EQ(store.GetStarsNeededToCompleteWorld(world), stars) << world;
    }
    // Checked before world 159 is asked for, since that call does log an error.
    EXPECT_TRUE(LinesAt(engine::LogLevel::Error).empty()) << "worlds below 1 fail without a line";
    EXPECT_EQ(store.GetStarsNeededToCompleteWorld(159), std::nullopt);
    EXPECT_EQ(LinesAt(engine::LogLevel::Error),
              std::vector<std::string>{"No star border defined for world 159"});
}

TEST_F(LevelsTest, HighestLevelStartedIsWrittenOnlyWhenItRises) {
    ProgressManager& store = Store();
    store.UpdateHighestLevelStarted(12);
    EXPECT_EQ(FileRecord().highestLevelStarted, 12);
    const ino_t identity = FileIdentity();
    // Neither a lower nor an equal level causes a write, unlike UpdateStarProgress, which writes
    // in both cases.
    store.UpdateHighestLevelStarted(10);
    store.UpdateHighestLevelStarted(12);
    EXPECT_EQ(FileIdentity(), identity);
    EXPECT_EQ(store.GetHighestLevelStarted(), 12);
}

TEST_F(LevelsTest, ChampionsLeagueScoreIsSixtyFourBitAndMayBeForcedDown) {
    ProgressManager& store = Store();
    // Five billion does not fit in 32 bits, so a narrower field anywhere between the call and the
    // file would change it.
    store.UpdateChampionsLeagueHighScore(5'000'000'000, false);
    EXPECT_EQ(FileRecord().championsLeagueHighScore, 5'000'000'000);
    const ino_t identity = FileIdentity();
    store.UpdateChampionsLeagueHighScore(4'999'999'999, false);
    EXPECT_EQ(FileIdentity(), identity);
    store.UpdateChampionsLeagueHighScore(0, true);
    EXPECT_EQ(FileRecord().championsLeagueHighScore, 0);
}

TEST_F(LevelsTest, ActiveLevelOpensTheMapLevelNext) {
    ProgressManager& store = Store();
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Filled beforehand, so that the cleared field below can only be the work of SetActiveLevel.
    game->openSpecialLevel = "dailyPuzzle";
    store.SetActiveLevel(17);
    EXPECT_EQ(FileRecord().activeLevel, 17);
    EXPECT_EQ(game->openSpecialLevel, "");
}

}  // namespace
}  // namespace progress_testing
