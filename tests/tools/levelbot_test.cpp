/*
 * Checks the level-playing bot in stages: running a trial in a forked copy, parsing level
 * selections, turning play results into CSV and SVG reports, and playing real levels. The report
 * test feeds hand-made PlayResult values through LevelRows and then WorldRows, so it plays no
 * game. The LevelPlayerTest cases play levels from the assets folder, with a temporary data folder
 * passed in through Options. The pool test plays one level for two players with PlayAll and
 * compares each outcome with a separate run of the same player.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/testing/temp_data_folder.h"
#include "frame/level_constants.h"
#include "levelbot/bot_report.h"
#include "levelbot/curve_chart.h"
#include "levelbot/forked_copy.h"
#include "levelbot/level_player.h"
#include "levelbot/level_pool.h"
#include "levelbot/level_selection.h"

namespace {

// Global, so that the captureless trial below can change it in whichever process it runs.
int touchedByTrials = 0;

TEST(ForkedCopyTest, ATrialChangesOnlyItsCopyAndACrashedCopyGivesNothing) {
    touchedByTrials = 5;
    // The copy starts with the 5 set above, adds 10 and hands back 15, while this process still
    // reads 5.
    const auto result = InForkedCopy<int>([] {
        touchedByTrials += 10;
        return touchedByTrials;
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 15);
    EXPECT_EQ(touchedByTrials, 5) << "the original must not see the trial";

    // _exit ends the copy before the lambda returns, so there is no value to hand back. It also
    // skips the exit handlers inherited from the test process. The return type is spelled out
    // because a body without a return statement would be deduced as void.
    const auto crashed = InForkedCopy<int>([]() -> int { ::_exit(3); });
    EXPECT_FALSE(crashed.has_value());
}

TEST(LevelSelectionTest, ParsesLevelsRangesAndTheNamedSets) {
    struct Case {
        const char* text;
        // No value means that the whole text must be refused, not just a part of it.
        std::optional<std::vector<int>> levels;
    };
    // "1-20/6" steps by 6 from 1 and gives 1, 7, 13, 19; the 3 and 30 after the commas are then
    // put in sorted place, not appended. "all/500" stops at 1501 because 2001 lies past the last
    // level, 1738. The refused texts cover a zero step, a reversed range, a level on either side
    // of 1 to 1738, a range without an end and a text that is no number.
    const Case cases[] = {
        {"7", std::vector<int>{7}},
        {"3-5", std::vector<int>{3, 4, 5}},
        {"1738", std::vector<int>{1738}},
        {"1-20/6,3,30", std::vector<int>{1, 3, 7, 13, 19, 30}},
        {"all/500", std::vector<int>{1, 501, 1001, 1501}},
        {"1-9/0", std::nullopt},
        {"5-3", std::nullopt},
        {"0", std::nullopt},
        {"1739", std::nullopt},
        {"2-", std::nullopt},
        {"x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(level_selection::Parse(c.text), c.levels) << c.text;
    EXPECT_EQ(level_selection::Parse("all")->size(), 1738u);
    EXPECT_EQ(level_selection::Parse("hard")->size(), 121u);
}

TEST(LevelSelectionTest, TheSampleHoldsTheLessonsEveryTwentyFifthAndEveryHardLevel) {
    const std::vector<int> sample = level_selection::Sample();
    EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
    // In a sorted list equal levels stand side by side, so finding no equal neighbours means that
    // no level occurs twice.
    EXPECT_EQ(std::adjacent_find(sample.begin(), sample.end()), sample.end());
    // The binary search relies on the sorted order checked above; if that check fails, the answers
    // below mean little.
    const auto holds = [&](int level) { return std::binary_search(sample.begin(), sample.end(), level); };
    for (int level = 1; level <= 4; ++level) EXPECT_TRUE(holds(level)) << level;
    for (int level = 25; level <= 1738; level += 25) EXPECT_TRUE(holds(level)) << level;
    for (const int level : LevelConstants::hardLevelsOneIndexed) EXPECT_TRUE(holds(level)) << level;
    EXPECT_TRUE(holds(12)) << "the rock's tutorial level";
    // Level 26 is in none of the groups above, which shows that the sample is not simply every
    // level.
    EXPECT_FALSE(holds(26));
}

// Player 0 fills the plain columns of the reports and the other players fill the noisy ones. The
// outcome is marked as opened even when finished is false, so a crashed run differs from a
// complete one only in that flag.
PlayResult Result(int level, int player, bool won, int shots, int stars = 0, bool finished = true) {
    PlayResult result;
    result.job = {level, player};
    result.finished = finished;
    result.outcome.opened = true;
    result.outcome.won = won;
    result.outcome.shots = shots;
    result.outcome.stars = stars;
    return result;
}

TEST(BotReportTest, LevelsAndWorldsAverageTheNoisySeedsAndKeepHardLevelsApart) {
    // Level 1 and 2 of world 1; level 30 is a hard level of world 3; a
    // crashed run counts as lost.
    ASSERT_TRUE(level_selection::IsHard(30));
    const std::vector<PlayResult> results = {
        Result(2, 0, true, 9, 2),   Result(2, 1, true, 10),      Result(2, 2, false, 30),
        Result(1, 0, true, 2, 3),   Result(1, 1, true, 2),       Result(1, 2, true, 4),
        Result(30, 0, false, 150),  Result(30, 1, true, 20, 0, false), Result(30, 2, true, 25),
    };
    // The results list level 2 before level 1, so the rows below also show that the output is
    // sorted by level.
    const std::vector<LevelRow> levels = LevelRows(results);
    // Noisy shots average the wins only: level 2 has a win in 10 and a loss in 30, giving a rate
    // of 0.500 and 10.000 shots. On level 30 player 1 is marked as won but not finished, so the
    // run counts as lost and its 20 shots are left out, which leaves 25.000.
    EXPECT_EQ(LevelsCsv(levels),
              "level,world,hard,won,shots,stars,noisy_win_rate,noisy_shots\n"
              "1,1,0,1,2,3,1.000,3.000\n"
              "2,1,0,1,9,2,0.500,10.000\n"
              "30,3,1,0,150,0,0.500,25.000\n");
    // World 1 averages its two level rows: shots (2 + 9) / 2 = 5.5 and noisy rate (1.000 + 0.500)
    // / 2 = 0.75. World 3 has just a hard level, so its normal rate stays empty rather than zero
    // and 0.500 goes to the hard column. The lost level's 150 shots still count in mean_shots, and
    // world 2, which has no results, gets no row.
    EXPECT_EQ(WorldsCsv(WorldRows(levels)),
              "world,levels,won,mean_shots,mean_stars,noisy_win_rate,hard_noisy_win_rate\n"
              "1,2,2,5.500,2.500,0.750,\n"
              "3,1,0,150.000,0.000,,0.500\n");
    const std::string chart = CurveChart(WorldRows(levels), levels);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // chart begins with the svg tag.
    EXPECT_EQ(chart.rfind("<svg", 0), 0u);
    EXPECT_NE(chart.find("<circle"), std::string::npos) << "the hard level is marked";
}

// The first lessons on the real catalogue: the best player wins them, and a
// noisy player's seeded run repeats exactly.
class LevelPlayerTest : public ::testing::Test {
  protected:
    // Each call within one test names the same temporary folder, which lives as long as the
    // fixture.
    PlayOptions Options() const {
        PlayOptions options;
        options.assetsFolder = BuildSettings::kAssetsDir;
        options.dataFolder = folder.path();
        return options;
    }
    engine::testing::TempDataFolder folder;
};

TEST_F(LevelPlayerTest, TheBestPlayerWinsTheFirstLessonInTwoShots) {
    const LevelOutcome outcome = PlayLevel(1, PlayerStyle::Best(), Options());
    EXPECT_TRUE(outcome.opened);
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.shots, 2) << "the ring's straight shot, then the jewel";
    EXPECT_EQ(outcome.stars, 3);
}

TEST_F(LevelPlayerTest, TheSameSeedPlaysTheSameGame) {
    const LevelOutcome first = PlayLevel(3, PlayerStyle::Noisy(7), Options());
    // Both games use the same data folder, so equal outcomes also require that the first game
    // leaves nothing there that steers the second.
    const LevelOutcome second = PlayLevel(3, PlayerStyle::Noisy(7), Options());
    EXPECT_TRUE(first.opened);
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(first.shots, second.shots);
    EXPECT_EQ(first.stars, second.stars);
}

// The pool sets a level up once and lets each of its players play a copy:
// every player must find the board as a level set up for it alone.
TEST_F(LevelPlayerTest, PlayersOfOneLevelPlayAsIfEachHadSetTheLevelUpAlone) {
    // Player 0 is later compared with ProveLevel and player 7 with the noisy style of seed 7, so
    // the player number doubles as the seed.
    const std::vector<PlayJob> jobs = {{3, 0}, {3, 7}};
    int heard = 0;
    // The counter is a local of this process, so it reaches 2 only if the callback runs here, not
    // in a forked copy, and once per job.
    const std::vector<PlayResult> results = PlayAll(jobs, 1, Options(), [&](const PlayResult&) { heard += 1; });
    EXPECT_EQ(heard, 2);
    ASSERT_EQ(results.size(), 2u);
    // Listed in the order of the jobs, because the loop below pairs results, jobs and lone runs by
    // index.
    const LevelOutcome alone[] = {ProveLevel(3, Options()), PlayLevel(3, PlayerStyle::Noisy(7), Options())};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(results[k].finished);
        EXPECT_EQ(results[k].job.player, jobs[k].player);
        EXPECT_EQ(results[k].outcome.won, alone[k].won);
        EXPECT_EQ(results[k].outcome.shots, alone[k].shots);
        EXPECT_EQ(results[k].outcome.stars, alone[k].stars);
        EXPECT_EQ(results[k].outcome.trials, alone[k].trials);
    }
}

}  // namespace
