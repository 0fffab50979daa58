#include "events/star_race_helper.h"

#include <string>
#include <vector>

#include "frame/helper.h"
#include "timed_event_fixture.h"

namespace timed_event_testing {
namespace {

constexpr int kDay = 24 * 3600;

class StarRaceHelperTest : public TimedEventTest {
  protected:
    // A race that began at the current local moment and ends in four days.
    UIRewardsSequencePanel RaceStartingNow(int race, int goal) const {
        UIRewardsSequencePanel sequence;
        sequence.lastRestartLocalTimestamp = Helper::getLocalTimeStamp();
        sequence.endTimestamp = sequence.lastRestartLocalTimestamp + 4 * kDay;
        sequence.activeRewardIndex = race;
        sequence.progressItemMax = goal;
        return sequence;
    }
    void SetProgressId(std::int64_t id) { ProgressManager::Instance()->progress.progressId = id; }
    void AdvanceSeconds(int seconds) {
        game.clock().SetUtcNow(game.clock().UtcNow() + std::chrono::seconds(seconds));
    }
};

TEST_F(StarRaceHelperTest, LaterRacesHaveFewerRivals) {
    const std::vector<std::pair<int, int>> cases = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {7, 1}};
    for (const auto& [race, bots] : cases) EXPECT_EQ(StarRaceHelper::GetNumOfBots(race), bots) << race;
    SetProgressId(123456789);
    for (const auto& [race, bots] : cases) {
        EXPECT_EQ(StarRaceHelper::GetRocketProgresses(0, RaceStartingNow(race, 8)).size(),
                  static_cast<std::size_t>(bots) + 1)
            << race;
    }
}

TEST_F(StarRaceHelperTest, AtTheStartRivalsArePaddedJustBehindThePlayer) {
    const std::string seed = "Star_Race_1_2_3";
    for (int bot = 0; bot < 4; ++bot) {
        SCOPED_TRACE(bot);
        EXPECT_EQ(StarRaceHelper::GetBotProgress(seed, 0, 8, bot, 0, 0), 0);
        EXPECT_EQ(StarRaceHelper::GetBotProgress(seed, 0, 8, bot, 0, 1), 0) << "no padding at one star";
        // Four padding draws of 0 (two thirds) or 1 (one third).
        auto padding = Helper::GetRNG(seed + "_bot_progress_padding_" + std::to_string(bot));
        const std::array<float, 2> weights = {0.6666667f, 0.33333334f};
        int expected = 0;
        for (int step = 0; step < 4; ++step)
            expected += Helper::NextRandomIntegerWithWeights(padding, weights);
        const int padded = StarRaceHelper::GetBotProgress(seed, 0, 8, bot, 0, 5);
        EXPECT_EQ(padded, expected);
        EXPECT_GE(padded, 0);
        EXPECT_LE(padded, 4);
    }
    // Padding never finishes a rival: with the goal 3 it stops at 2.
    for (int bot = 0; bot < 4; ++bot) EXPECT_LE(StarRaceHelper::GetBotProgress(seed, 0, 3, bot, 0, 50), 2);
}

TEST_F(StarRaceHelperTest, RivalsGatherStarsOverTimeAndFinishedOnesCountSecondsSinceFinishing) {
    const std::string seed = "Star_Race_1000_2000_42";
    for (int bot = 0; bot < 2; ++bot) {
        SCOPED_TRACE(bot);
        int previous = 0;
        for (int hours = 1; hours <= 48; ++hours) {
            const int value = StarRaceHelper::GetBotProgress(seed, hours * 3600, 1000, bot, 2, 0);
            EXPECT_GE(value, previous) << hours << " h";
            previous = value;
        }
        // About eight stars a day in race 2.
        EXPECT_GT(previous, 4);
        EXPECT_LT(previous, 40);

        // Finished long ago: one more second is one more point.
        const int finished = StarRaceHelper::GetBotProgress(seed, 10 * kDay, 8, bot, 2, 0);
        EXPECT_GT(finished, 8 + kDay);
        EXPECT_EQ(StarRaceHelper::GetBotProgress(seed, 10 * kDay + 100, 8, bot, 2, 0), finished + 100);
    }
    // Without a goal a rival is finished at once.
    EXPECT_EQ(StarRaceHelper::GetBotProgress(seed, 5000, 0, 0, 0, 0), 5000);
    EXPECT_EQ(StarRaceHelper::GetBotProgress(seed, 5000, 0, 0, 0, 0),
              StarRaceHelper::GetBotProgress(seed, 5000, 0, 0, 0, 0));
}

TEST_F(StarRaceHelperTest, RanksOrderByValueAndTiesGoToTheEarlierRacer) {
    struct Case {
        std::vector<int> values;
        std::vector<int> ranks;
    };
    const std::vector<Case> cases = {
        // The player at the goal below two rivals that finished 2 h and 1 h ago.
        {{8, 9 + 7200, 9 + 3600}, {3, 1, 2}},
        {{5, 5, 3}, {1, 2, 3}},
        {{2, 4, 4, 4}, {4, 1, 2, 3}},
        {{0}, {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(StarRaceHelper::GetRocketRanks(c.values), c.ranks);
}

TEST_F(StarRaceHelperTest, RivalsComeFromTheRaceAndThePlayersProgressId) {
    SetProgressId(987654321);
    UIRewardsSequencePanel sequence = RaceStartingNow(1, 10);
    sequence.lastRestartLocalTimestamp -= kDay;
    const std::vector<int> values = StarRaceHelper::GetRocketProgresses(3, sequence);
    const std::string seed = "Star_Race_" + std::to_string(sequence.lastRestartLocalTimestamp) + "_" +
                             std::to_string(sequence.endTimestamp) + "_987654321";
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 3);
    for (int bot = 0; bot < 3; ++bot)
        EXPECT_EQ(values[static_cast<std::size_t>(bot) + 1],
                  StarRaceHelper::GetBotProgress(seed, kDay, 10, bot, 1, 3));
    EXPECT_EQ(StarRaceHelper::GetRocketProgresses(3, sequence), values) << "the same standings on every call";

    // Another player sees other rivals in the same race.
    SetProgressId(123123123);
    sequence.lastRestartLocalTimestamp -= 3 * kDay;
    const std::vector<int> other = StarRaceHelper::GetRocketProgresses(0, sequence);
    SetProgressId(987654321);
    EXPECT_NE(StarRaceHelper::GetRocketProgresses(0, sequence), other);
}

TEST_F(StarRaceHelperTest, ProgressAnimationShowsWhenTheStandingsMove) {
    SetProgressId(555);
    UIRewardsSequencePanel sequence = RaceStartingNow(2, 20);
    sequence.progressItemCount = 5;
    // First call after start-up, nothing new, same rank: no animation, rank kept.
    const int rank = StarRaceHelper::GetPlayerRank(5, sequence);
    EXPECT_FALSE(StarRaceHelper::ShouldShowStarRaceProgressAnimation(sequence));
    EXPECT_EQ(StarRaceHelper::playerStarRaceRank, rank);
    // Two days later the rivals have passed the player.
    AdvanceSeconds(2 * kDay);
    ASSERT_NE(StarRaceHelper::GetPlayerRank(5, sequence), rank);
    EXPECT_TRUE(StarRaceHelper::ShouldShowStarRaceProgressAnimation(sequence));
    EXPECT_FALSE(StarRaceHelper::ShouldShowStarRaceProgressAnimation(sequence)) << "already shown";

    // The first stars of a race, and the last three before the goal, always show.
    UIRewardsSequencePanel first = RaceStartingNow(0, 8);
    first.progressItemCount = 2;
    first.animateAddToProgressItemCount = 1;
    EXPECT_TRUE(StarRaceHelper::ShouldShowStarRaceProgressAnimation(first));
    UIRewardsSequencePanel nearGoal = RaceStartingNow(0, 20);
    nearGoal.progressItemCount = 17;
    StarRaceHelper::ShouldShowStarRaceProgressAnimation(nearGoal);
    EXPECT_TRUE(StarRaceHelper::ShouldShowStarRaceProgressAnimation(nearGoal));
}

}  // namespace
}  // namespace timed_event_testing
