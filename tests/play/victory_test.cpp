/*
 * Runs declareVictory on prepared levels and checks what a win leaves behind: stars, score, star
 * power, the level reward, attribution events and the removal of the saved game. PlayLevel sets up
 * the earlier progress and the bubbles left over, and must come before the win because the rating
 * depends on both. Results are then read from the game state, the progress store or its file, the
 * values passed to the next screen, and a fake attribution service that records its events.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/in_game_save_records.h"
#include "board/setup_test_fixture.h"
#include "engine/core/game_object.h"
#include "engine/io/storage.h"
#include "engine/testing/scripted_random.h"
#include "events/reward_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/reward_string_enum.h"
#include "platform/attribution/fake_attribution.h"
#include "progress/progress_manager.h"

namespace {

using BN = PlayManager::BN;
using platform::AttributionValues;

// A won map level: an empty board of the level with the player's progress,
// the reward manager and the attribution service.
class VictoryTest : public level_testing::LevelSetupTest {
  protected:
    VictoryTest() {
        AppsFlyerObject::ResetRunState();
        RewardManager::ResetRunState();
        // Installed before the component that reports to it is created, so that nothing goes to
        // another service.
        platform::Attribution::Install(&attribution);
        engine::GameObject::Create("AppsFlyerObject")->AddComponent<AppsFlyerObject>();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        game.Step();
        // Drops whatever was reported while the objects started up, so that the tests see events
        // of their own making.
        attribution.events.clear();
    }
    ~VictoryTest() override {
        AppsFlyerObject::ResetRunState();
        RewardManager::ResetRunState();
        // The fake is a member and dies with the fixture, so the service must let go of it first.
        platform::Attribution::Install(nullptr);
    }

    // Level `level` is being played with `highest` levels completed before,
    // each with `stars` stars, and these counted bubbles left on the board.
    void PlayLevel(int level, int highest, int stars = 1, int bubblesLeft = 0) {
        // Progress is filled in before the board is prepared. The limit comes after the
        // preparation and puts the two-star mark at 4 bubbles, so a board with one to three left
        // earns two stars. Two shots put the score exactly at the top of its band. At most four
        // bubbles can be asked for.
        for (int n = 1; n <= highest; ++n) progress().UpdateStarProgress(n, stars);
        progress().SetActiveLevel(level);
        PrepareEmptyBoard(*play, level);
        const int cells[][2] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}};
        for (int k = 0; k < bubblesLeft; ++k) play->setGrid(cells[k][0], cells[k][1], BN::Bubble1);
        gs().starLimits = 8;
        gs().shots = 2;
    }

    std::vector<std::string> attributionNames() const {
        std::vector<std::string> names;
        for (const auto& e : attribution.events) names.push_back(e.name);
        return names;
    }
    // Gives nothing when no such event was sent. Comparing that with expected values fails, so a
    // missing event cannot pass unnoticed.
    std::optional<AttributionValues> attributionValues(const std::string& name) const {
        for (const auto& e : attribution.events)
            if (e.name == name) return e.values;
        return std::nullopt;
    }

    platform::FakeAttribution attribution;
};

TEST_F(VictoryTest, ScoreFallsWithShotsInABandPerStarCount) {
    PlayLevel(1, 0);
    struct Case {
        int shots;
        int starLimits;
        int stars;
        int score;
    };
    // The score falls from its band's top towards the top of the band below, or towards 0 for one
    // star, by the factor e^(-(shots - 2) / limit). Twelve shots with limit 10 give 10000 + 90000
    // * e^-1 = 43109. One shot makes the exponent positive and goes above the top. A limit of 0 is
    // counted as 1, which is why the last two rows agree.
    const Case cases[] = {
        {2, 10, 3, 100000}, {2, 10, 2, 10000}, {2, 10, 1, 1000},  // two shots: the top of each band
        {1, 10, 3, 109465},                                        // fewer than two: above it
        {12, 10, 3, 43109}, {7, 4, 2, 3579},  {40, 20, 1, 150},
        {3, 1, 3, 43109},  {3, 0, 3, 43109},  // a board of no counted bubbles scores as one of one
    };
    for (const Case& c : cases) {
        gs().shots = c.shots;
        gs().starLimits = c.starLimits;
        gs().victoryStars = c.stars;
        EXPECT_EQ(play->calculateScore(), c.score) << c.shots << " shots, " << c.starLimits << " limit, " << c.stars;
    }
}

TEST_F(VictoryTest, AWinStoresStarsScoreStarPowerAndTheRewardBeforeTheScreen) {
    PlayLevel(34, 33, 3);
    progress().SetStarPowerLevel(1);
    gs().starPowerAtBeginningOfLevel = 1;
    gs().gameLevel = 34;
    root.passingVariables = {};

    play->declareVictory();

    EXPECT_TRUE(gs().gameOver);
    EXPECT_TRUE(gs().gameVictory);
    // The empty board is rated three stars. The file is read with no game step in between, so the
    // win must have been written inside declareVictory itself.
    EXPECT_EQ(gs().victoryStars, 3);
    // What a restart would read from the file, before the screen's two seconds.
    const std::optional<std::string> file = engine::Storage::ReadText("data.json");
    ASSERT_TRUE(file.has_value());
    const nlohmann::json stored = nlohmann::json::parse(*file);
    // The levels are stored from index 0, so level 34 is entry 33.
    EXPECT_EQ(stored["levels"][33]["stars"], 3);
    EXPECT_EQ(stored["levels"][33]["highScore"], 100000);
    EXPECT_EQ(stored["starPowerLevel"], 3);
    EXPECT_EQ(root.passingVariables.newStarsToAnimate, 3);
    // Star power went from 1 to 3, and the next screen is given the difference to animate.
    EXPECT_EQ(root.passingVariables.newStarPowerLevelIncrement, 2);
    ASSERT_TRUE(root.passingVariables.levelCompletionReward.has_value());
    const RewardItem& reward = *root.passingVariables.levelCompletionReward;
    EXPECT_EQ(reward.itemTypeString, RewardStringEnum::LevelCompletionReward.ToString());
    EXPECT_EQ(reward.quantity, 1);
    // The seed joins the level with the player's progress id, so it differs between levels and
    // between players.
    EXPECT_EQ(reward.rngSeed, "Level_Completion_34_" + std::to_string(progress().GetProgressId()));
    EXPECT_TRUE(sent("RewardItemClaimed")) << "granted into the store at the win";
    EXPECT_EQ(gs().newStarsCollectedAtVictory, 3);

    EXPECT_EQ(attributionNames(), (std::vector<std::string>{"registration03", "af_level_achieved"}));
    EXPECT_EQ(attributionValues("af_level_achieved"),
              (AttributionValues{{"af_level", "34"}, {"highest_level_completed", "34"}, {"af_score", "3"}}));
}

TEST_F(VictoryTest, RegistrationMilestonesFollowTheFirstWinPastEachMark) {
    struct Case {
        int level;
        int highest;
        std::optional<std::string> event;
    };
    // Progress carries over from row to row, so the first three must rise. Filling in 22 levels
    // for the second row would already have completed level 12 and made its first win a replay.
    const Case cases[] = {
        {12, 11, "registration"},   {23, 22, "registration02"}, {34, 33, "registration03"},
        {12, 12, std::nullopt},  // won again later
        {13, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        PlayLevel(c.level, c.highest);
        // Removes the events of the rows before, so that the comparison covers this win alone.
        attribution.events.clear();
        play->declareVictory();
        const std::vector<std::string> names = attributionNames();
        const std::vector<std::string> expected =
            c.event ? std::vector<std::string>{*c.event, "af_level_achieved"} : std::vector<std::string>{"af_level_achieved"};
        EXPECT_EQ(names, expected) << c.level << " after " << c.highest;
    }
}

TEST_F(VictoryTest, AReplayForFewerStarsKeepsTheStarsButRaisesABeatenHighScore) {
    // Level 30 already has three stars. Three bubbles left, under the mark of 4, earn two this
    // time, and two shots make the score 10000, which beats the stored 5.
    PlayLevel(30, 30, 3, 3);
    progress().ForceHighScore(30, 5);
    progress().SetStarPowerLevel(0);
    gs().starPowerAtBeginningOfLevel = 2;
    // A marker value: finding it unchanged shows that a win without new stars does not write this
    // field.
    root.passingVariables.newStarsToAnimate = 7;

    play->declareVictory();

    EXPECT_EQ(gs().victoryStars, 2);
    EXPECT_EQ(progress().GetStarCount(30), 3);
    EXPECT_EQ(progress().GetHighScore(30), 10000);
    EXPECT_EQ(root.passingVariables.newStarsToAnimate, 7) << "untouched";
    EXPECT_FALSE(root.passingVariables.levelCompletionReward.has_value());
    // Star power stood at 0 during the level. The win brings back the 2 it had at the start, and
    // with no new stars there is no increment beyond that.
    EXPECT_EQ(progress().GetCurrentStarPowerLevel(), 2) << "back at its level-start value";
    EXPECT_EQ(root.passingVariables.newStarPowerLevelIncrement, 0);
    EXPECT_EQ(gs().newStarsCollectedAtVictory, 0);
    EXPECT_EQ(attributionValues("af_level_achieved"),
              (AttributionValues{{"af_level", "30"}, {"highest_level_completed", "30"}, {"af_score", "2"}}));
    EXPECT_FALSE(sent("RewardItemClaimed"));
}

TEST_F(VictoryTest, TheRewardBelowLevel34IsADrawThatGrowsWithTheLevel) {
    struct Case {
        int level;
        float draw;
        bool reward;
    };
    // Threshold 1.0: level 10 needs a draw below 10/33, level 33 below 1.
    const Case cases[] = {{10, 0.30f, true}, {10, 0.31f, false}, {33, 0.99f, true}, {33, 1.0f, false}};
    for (const Case& c : cases) {
        PlayLevel(c.level, c.level - 1);
        // The id is itself drawn at random. Asking for it now keeps that draw from using up the
        // number queued for the reward.
        progress().GetProgressId();  // drawn on first use
        engine::testing::ScriptedRandom random;
        random.QueueFloats({c.draw});
        play->declareVictory();
        EXPECT_EQ(root.passingVariables.levelCompletionReward.has_value(), c.reward) << c.level << " " << c.draw;
        // Takes away this row's reward, so that the next check sees only what its own win
        // produced.
        root.passingVariables = {};
    }
}

TEST_F(VictoryTest, TheWinningShotCountsAgainstThePlayerOnlyWhileItIsACountedBubble) {
    struct Case {
        int shotKind;
        int others;
        int expected;  // victoryBubbles
        int stars;
    };
    // With a limit of 2 the half is 1. In the first row two counted bubbles are on the board;
    // taking off the shot leaves 1 and two stars, where 2 would have earned just one star.
    const Case cases[] = {
        {BN::Bubble2, 1, 1, 2},  // a shot that popped nothing is not held against the player
        {BN::Bubble2, 0, 0, 3},
        {BN::Zombie, 1, 1, 2},   // a zombie is not a counted bubble: nothing to take off
        {BN::Zombie, 0, 0, 3},   // and never below 0
    };
    for (const Case& c : cases) {
        PlayLevel(3, 2, 1, c.others);
        gs().starLimits = 2;
        play->setGrid(2, 1, c.shotKind);
        // The stuck cell is how the win knows which bubble was the last shot, so it must name the
        // cell just filled.
        gs().previousStickI = 2;
        gs().previousStickJ = 1;
        play->declareVictory();
        EXPECT_EQ(gs().victoryBubbles, c.expected) << c.shotKind << " with " << c.others;
        EXPECT_EQ(gs().victoryStars, c.stars) << c.shotKind << " with " << c.others;
    }
}

TEST_F(VictoryTest, AWonLevelLeavesNoSaveToContinue) {
    PlayLevel(2, 1, 1, 2);
    ASSERT_TRUE(play->WriteInGameSaveToFile(PlayManager::serializeableGameState{}));
    // Makes sure the save is really there first, as its absence after the win would prove nothing
    // otherwise.
    ASSERT_TRUE(engine::Storage::Exists(play->inGameSaveFileName));

    play->declareVictory();
    // Goes past the screen's two seconds, so the check also covers what happens after
    // declareVictory returns.
    game.StepSeconds(3);

    EXPECT_FALSE(engine::Storage::Exists(play->inGameSaveFileName));
    EXPECT_FALSE(play->validInGameSaveFileExists());
}

TEST_F(VictoryTest, ASecondWinDoesNothing) {
    PlayLevel(5, 4);
    play->declareVictory();
    attribution.events.clear();
    // Lowers the stored stars to 1. The empty board is worth three, so a win that ran again would
    // raise them, and finding 1 afterwards shows that nothing was stored.
    progress().ForceStarProgress(5, 1);
    play->declareVictory();
    EXPECT_TRUE(attribution.events.empty());
    EXPECT_EQ(progress().GetStarCount(5), 1);
}

}  // namespace
