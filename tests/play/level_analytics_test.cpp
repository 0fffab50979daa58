/*
 * Checks what the level events carry, which events go out when a level fails, is quit or is
 * retried, and two decisions taken after a win: asking for a review and offering the beta test.
 * Each test first calls PlayLevel to put an empty board in place, then writes game state,
 * progress, root flags or remote values directly and calls play. Results are read from the
 * returned parameter list, from the events recorded by analytics, or from the flags left on root.
 * The case tables reuse one fixture for all their rows, so each row sets again whatever the row
 * before may have changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "engine/testing/scripted_random.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"

namespace {

using Value = platform::AnalyticsParameter::Value;

class LevelAnalyticsTest : public level_testing::LevelSetupTest {
  protected:
    // Levels 1 to highest get one star each before the level is made active, so PlayLevel(4, 3)
    // plays level 4 with 1, 2 and 3 behind it. With highest 0 the loop does nothing.
    void PlayLevel(int level, int highest = 0) {
        for (int n = 1; n <= highest; ++n) progress().UpdateStarProgress(n, 1);
        progress().SetActiveLevel(level);
        PrepareEmptyBoard(*play, level);
    }

    // Order and repeats are kept, so comparing the result with a list checks the number and order
    // of the parameters as well as their names.
    std::vector<std::string> names(const std::vector<platform::AnalyticsParameter>& parameters) const {
        std::vector<std::string> out;
        for (const auto& p : parameters) out.push_back(p.name);
        return out;
    }
    // Returns the first match. A missing name is a non-fatal failure: the test goes on with a
    // default Value, and the message says which name was asked for.
    Value valueOf(const std::vector<platform::AnalyticsParameter>& parameters, const std::string& name) const {
        for (const auto& p : parameters)
            if (p.name == name) return p.value;
        ADD_FAILURE() << "no parameter " << name;
        return Value{};
    }
    // The events sent, each with its own parameters (the common ones left out).
    std::vector<std::string> eventNames() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events) out.push_back(e.name);
        return out;
    }
};

TEST_F(LevelAnalyticsTest, EveryLevelEventCarriesTheThirteenParametersInOrder) {
    PlayLevel(4, 3);
    // Recorded after PlayLevel, so the event has to read the stars from progress when the list is
    // built.
    progress().UpdateStarProgress(4, 2);
    gs().isFirstAttemptOfLevel = true;
    gs().frameCounter = 0;

    auto parameters = play->getLevelEventParameters();
    EXPECT_EQ(names(parameters),
              (std::vector<std::string>{"playtimeSinceLevelStart", "currentLevelStars", "isFirstAttempt",
                                        "newStarsCollected", "boostersUsedCount_spin", "boostersUsedCount_laser",
                                        "boostersUsedCount_meteor", "shotsUsed", "starPowerLevel", "laserUsedType",
                                        "pregameBoosterUsedType_bomb", "pregameBoosterUsedType_flashBomb",
                                        "pregameBoosterUsedType_colorBomb"}));
    // Before any shot.
    EXPECT_EQ(valueOf(parameters, "playtimeSinceLevelStart"), Value(0.0));
    EXPECT_EQ(valueOf(parameters, "currentLevelStars"), Value(std::int64_t{2}));
    // The bool goes out as the integer 1. Each expected value spells out its type: double for the
    // time, std::int64_t for counts and flags, std::string for kinds.
    EXPECT_EQ(valueOf(parameters, "isFirstAttempt"), Value(std::int64_t{1}));
    EXPECT_EQ(valueOf(parameters, "shotsUsed"), Value(std::int64_t{0}));
    EXPECT_EQ(valueOf(parameters, "laserUsedType"), Value(std::string("None")));

    // 120 frames must come out as 2.0 seconds, that is 60 frames to the second.
    gs().frameCounter = 120;
    gs().shots = 9;
    gs().spinsused = 1;
    gs().lasersused = 2;
    gs().meteorsused = 3;
    gs().starPowerAtBeginningOfLevel = 2;
    // Set while gameVictory is still false, so the parameter has to stay 0. Further down that flag
    // alone is switched, and the same 2 comes through.
    gs().newStarsCollectedAtVictory = 2;
    gs().pregameBoosterUsedCount_bomb = 1;
    // The infinite flag wins over the count: the flash bomb has a count of 1 as well, yet reads
    // Infinite, while the bomb with its count alone reads Normal and the untouched colour bomb
    // None.
    gs().pregameBoosterUsedInfinite_flashBomb = true;
    gs().pregameBoosterUsedCount_flashBomb = 1;
    parameters = play->getLevelEventParameters();
    EXPECT_EQ(valueOf(parameters, "playtimeSinceLevelStart"), Value(2.0));
    EXPECT_EQ(valueOf(parameters, "newStarsCollected"), Value(std::int64_t{0})) << "0 until the level is won";
    EXPECT_EQ(valueOf(parameters, "boostersUsedCount_meteor"), Value(std::int64_t{3}));
    EXPECT_EQ(valueOf(parameters, "starPowerLevel"), Value(std::int64_t{2}));
    EXPECT_EQ(valueOf(parameters, "laserUsedType"), Value(std::string("Normal")));
    EXPECT_EQ(valueOf(parameters, "pregameBoosterUsedType_bomb"), Value(std::string("Normal")));
    EXPECT_EQ(valueOf(parameters, "pregameBoosterUsedType_flashBomb"), Value(std::string("Infinite")));
    EXPECT_EQ(valueOf(parameters, "pregameBoosterUsedType_colorBomb"), Value(std::string("None")));
    gs().gameVictory = true;
    EXPECT_EQ(valueOf(play->getLevelEventParameters(), "newStarsCollected"), Value(std::int64_t{2}));

    struct Case {
        bool infinite;
        bool persistent;
        int used;
        const char* type;
    };
    // The order of precedence is infinite, persistent, normal. The first row sets both flags and
    // must still give Infinite; the last has no flag and no use, which gives None.
    const Case lasers[] = {{true, true, 1, "Infinite"}, {false, true, 1, "Persistent"}, {false, false, 1, "Normal"},
                           {false, false, 0, "None"}};
    for (const Case& c : lasers) {
        gs().startedWithInfiniteLaser = c.infinite;
        gs().startedWithPersistentLaser = c.persistent;
        gs().lasersused = c.used;
        EXPECT_EQ(valueOf(play->getLevelEventParameters(), "laserUsedType"), Value(std::string(c.type)));
    }
}

TEST_F(LevelAnalyticsTest, FailedAndQuitLevelsSayHowTheyEndedAndTheLeagueAddsItsOwn) {
    PlayLevel(2, 1);
    play->sendLevelFailedEvent();
    play->sendLevelQuitEvent();
    // Adds no event here: three calls leave two names in the list.
    play->sendLevelRetryEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"LevelFailed", "LevelQuit"}));
    EXPECT_EQ(analytics.events[0].parameters.front().name, "playtimeSinceLevelStart");

    // Emptied so that the second list holds just what the league level sends.
    analytics.events.clear();
    // With this special level open, each ending sends its usual event first and the league's own
    // right after it.
    root.openSpecialLevel = "championsLeague";
    gs().championsLeagueStageClears = 2;
    play->sendLevelFailedEvent();
    play->sendLevelQuitEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"LevelFailed", "ChampionsLeagueLevelEnded", "LevelQuit",
                                                      "ChampionsLeagueLevelEnded"}));
    // Six of the thirteen level parameters stay, in the same order; stars, first attempt, star
    // power and the pregame boosters drop out. Four league values follow, which makes ten.
    const auto league = play->getChampionsLeagueLevelEventParameters();
    EXPECT_EQ(names(league),
              (std::vector<std::string>{"playtimeSinceLevelStart", "boostersUsedCount_spin", "boostersUsedCount_laser",
                                        "boostersUsedCount_meteor", "shotsUsed", "laserUsedType",
                                        "championsLeagueStageClears", "championsLeagueScore",
                                        "championsLeagueHighScore", "championsLeagueLevelIndex"}));
    EXPECT_EQ(valueOf(league, "championsLeagueStageClears"), Value(std::int64_t{2}));
    EXPECT_EQ(valueOf(league, "championsLeagueScore"), Value(play->GetChampionsLeagueScore()));
}

TEST_F(LevelAnalyticsTest, AReviewIsAskedAfterAThreeStarWinPastLevel12OnceIn21Days) {
    // Seconds in a day. The stored time is in seconds too, so 22 days ago is the present minus
    // 1,900,800.
    constexpr int kDay = 86400;
    struct Case {
        int level;
        int stars;
        int askedDaysAgo;  // -1: never asked
        bool askedFlag;
        bool dailyPuzzle;
        bool asks;
    };
    // Each refusal sits next to a row that asks: level 12 against 13, two stars against three, 20
    // days against 22. The last two rows fail on the asked flag and on the daily puzzle alone.
    const Case cases[] = {
        {13, 3, -1, false, false, true}, {12, 3, -1, false, false, false}, {13, 2, -1, false, false, false},
        {40, 3, 22, false, false, true}, {40, 3, 20, false, false, false}, {40, 3, -1, true, false, false},
        {40, 3, -1, false, true, false},
    };
    for (const Case& c : cases) {
        PlayLevel(c.level);
        root.openSpecialLevel = c.dailyPuzzle ? "dailyPuzzle" : "";
        gs().gameLevel = c.dailyPuzzle ? std::nullopt : std::optional<int>(c.level);
        gs().victoryStars = c.stars;
        progress().SetReviewAsked(c.askedFlag);
        // A stored time of 0 stands for never asked, which is what the -1 of the table turns into.
        progress().SetReviewAskedTime(c.askedDaysAgo < 0 ? 0 : PlayManager::GetTimeStamp() - c.askedDaysAgo * kDay);
        // Both flags start at the values of a refusal. Asking must flip the two together, so the
        // review takes the place of the ad; a refusal must leave both as they are.
        root.shouldAskForReviewInMapScene = false;
        root.tryToShowAdInMapScene = true;
        EXPECT_EQ(play->tryToAskForReview(), c.asks) << c.level << " " << c.stars << " " << c.askedDaysAgo;
        EXPECT_EQ(root.shouldAskForReviewInMapScene, c.asks) << c.level;
        EXPECT_EQ(root.tryToShowAdInMapScene, !c.asks) << c.level;
    }
}

TEST_F(LevelAnalyticsTest, TheBetaTestIsOfferedOnlyByTheRemoteChanceAndTheFlagIsClearedOtherwise) {
    struct Case {
        int level;
        int stars;
        bool buyer;
        double probability;  // remote
        float draw;
        bool asks;
    };
    // A draw of 0.4 is under the chance of 0.5 and offers the test, 0.6 is not. The first row
    // draws 0.0 against 0.0, so a comparison that accepted equal values would fail it. The rows
    // with a draw of 0.1 would win the draw and are refused for level, stars or buyer.
    const Case cases[] = {
        {150, 3, false, 0.0, 0.0f, false},  // the default chance offers it never
        {150, 3, false, 0.5, 0.4f, true},  {150, 3, false, 0.5, 0.6f, false}, {99, 3, false, 0.5, 0.1f, false},
        {401, 3, false, 0.5, 0.1f, false}, {150, 2, false, 0.5, 0.1f, false}, {150, 3, true, 0.5, 0.1f, false},
    };
    for (const Case& c : cases) {
        PlayLevel(c.level);
        gs().gameLevel = c.level;
        gs().victoryStars = c.stars;
        progress().SetIsBuyer(c.buyer);
        remoteConfig.values = {{"beta_testing_popup_probability", c.probability}};
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        // Starts as true, so a refusal passes only if the call clears the flag.
        root.shouldAskForBetaTestInMapScene = true;
        // Made anew for each row, so a draw that a refusal leaves unused is not there for the next
        // one.
        engine::testing::ScriptedRandom random;
        random.QueueFloats({c.draw});
        play->tryToAskForBetaTest();
        EXPECT_EQ(root.shouldAskForBetaTestInMapScene, c.asks) << c.level << " p " << c.probability << " draw " << c.draw;
    }
}

}  // namespace
