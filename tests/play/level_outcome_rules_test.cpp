/*
 * Checks what the end of a level means for the running events: the items a win counts, the
 * treasure quest number kept from the level's start, and the text naming what quitting would lose.
 * The fixture builds the managers, switches the events on, completes 45 levels and sets the clock
 * to a day with events. Tests then fill the game state, call play, and read either its answer or
 * the items the event manager holds for animation. Which weekly challenges run is asked of the
 * progress records, so those expectations follow the records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/firebase_helper.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"
#include "screens/level_flow_fixture.h"

namespace {

using level_testing::LevelFlowTest;
using Type = TimedChallengeTypeStringEnum;

// A map level beyond the 45 completed ones, on a day the events run: Friday
// 2026-06-05 has the star race, Tuesday 2026-06-02 the treasure quest, 21
// April 2025 the Easter stickers and the monarch butterflies.
class LevelOutcomeRulesTest : public LevelFlowTest {
  protected:
    // The day is set last, once the managers, the remote switches and the completed levels are in
    // place. Tests that need another event call SetDay again.
    LevelOutcomeRulesTest() {
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        events = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        for (const char* key : {"is_treasure_quest_enabled", "enable_star_race", "is_butterfly_events_enabled"})
            remoteConfig.values[key] = true;
        CompleteLevelsUpTo(45);
        progress().SetActiveLevel(46);
        SetDay(2026, 6, 5);
    }

    void SetDay(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        // Midday UTC with a zero local offset keeps the local date equal to the UTC date and well
        // away from midnight.
        game.clock().SetUtcNow(sys_days{std::chrono::year{year} / month / day} + hours{12});
        game.clock().SetLocalOffset({});
    }

    // A running record that takes items.
    bool Takes(const Type& type) const {
        // An event without a record gives false, so callers may ask about one that is not running.
        const auto* record = progress().GetCurrentTimedChallengeProgress(type);
        return record != nullptr && !record->isClaimed;
    }
    ProgressManager& progress() const { return *ProgressManager::Instance(); }

    // Dereferences the record and its type unchecked, so tests assert that the record is not null
    // before they call this.
    std::string SymbolOf(const progress_records::TimedChallengeProgress* record) const {
        return events->GetTimedChallengeDefinition(*record->GetStringEnumType())->symbolString;
    }

    TimedChallengeManager* events = nullptr;
};

TEST_F(LevelOutcomeRulesTest, AWinCountsItsItemsForEachRunningEvent) {
    // The star race is compared without asking Takes again in the loop, so the test needs it to be
    // running from the start.
    ASSERT_TRUE(Takes(Type::StarRace));
    struct Case {
        int numStars;
        int oldStars;
        bool dailyPuzzle;
        int threeStar;
        int level;
        int stars;  // the weekly star challenge and the star race
    };
    // Stars count as the gain over the old best and never below zero: 3 after 2 gives 1, and 2
    // after 3 gives 0, not -1. The level counts on the first win alone, when the old stars are 0.
    // The three star challenge counts when a win reaches three for the first time, so 3 after 3
    // gives nothing.
    const Case cases[] = {
        {3, 0, false, 1, 1, 3},
        {3, 2, false, 1, 0, 1},
        {2, 0, false, 0, 1, 2},
        {1, 1, false, 0, 0, 0},
        {3, 3, false, 0, 0, 0},
        {2, 3, false, 0, 0, 0},
        // Only the decorations and the treasure quest count off the map.
        {3, 0, true, 0, 0, 0},
    };
    // Same order as the expected array in the loop; the index k pairs the two.
    const Type* weekly[] = {&Type::WeeklyChallenge_ThreeStarChallenge, &Type::WeeklyChallenge_LevelChallenge,
                            &Type::WeeklyChallenge_StarChallenge};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.numStars) + " stars after " + std::to_string(c.oldStars) +
                     (c.dailyPuzzle ? " on the daily puzzle" : ""));
        root.openSpecialLevel = c.dailyPuzzle ? "dailyPuzzle" : "";
        // Back to 0 before each row, so that nothing is left over from the row before.
        for (const Type* type : {weekly[0], weekly[1], weekly[2], &Type::StarRace, &Type::TreasureQuest})
            events->SetItemsToAnimate(*type, 0);
        gs().treasureQuestEnabledOnStartup = true;
        play->calculateTimedChallengeRewards(c.numStars, c.oldStars);
        const int expected[] = {c.threeStar, c.level, c.stars};
        // A weekly challenge that takes no items must stay at 0 whatever the table says.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(events->GetItemsToAnimate(*weekly[k]), Takes(*weekly[k]) ? expected[k] : 0)
                << weekly[k]->StringValue;
        EXPECT_EQ(events->GetItemsToAnimate(Type::StarRace), c.stars);
        // One item for each win, with no regard to stars: 2 after 3 counts, and so does the daily
        // puzzle.
        EXPECT_EQ(events->GetItemsToAnimate(Type::TreasureQuest), Takes(Type::TreasureQuest) ? 1 : 0);
    }

    // A claimed record takes nothing, and neither does a quest not running at set-up.
    root.openSpecialLevel.clear();
    progress().GetCurrentTimedChallengeProgress(Type::StarRace)->isClaimed = true;
    events->SetItemsToAnimate(Type::StarRace, 0);
    events->SetItemsToAnimate(Type::TreasureQuest, 0);
    gs().treasureQuestEnabledOnStartup = false;
    // The same 3 after 0 gave the star race 3 items in the first row, so the zeros come from the
    // claimed record and the cleared flag.
    play->calculateTimedChallengeRewards(3, 0);
    EXPECT_EQ(events->GetItemsToAnimate(Type::StarRace), 0);
    EXPECT_EQ(events->GetItemsToAnimate(Type::TreasureQuest), 0);
}

TEST_F(LevelOutcomeRulesTest, AWinCountsNothingWhileTheEventsAreLocked) {
    // Emptying the progress takes away the completed levels, and the assertion makes sure that
    // this locks the events.
    progress().SetProgressFromString("{}");
    ASSERT_FALSE(events->IsEnabled());
    gs().treasureQuestEnabledOnStartup = true;
    gs().seasonalStickersEnabledOnStartup = true;
    // The sticker type is set to the star race so that the 4 stamps, if they were counted, would
    // show in a counter the test reads.
    gs().seasonalStickerTypeOnStartup = Type::StarRace.StringValue;
    gs().seasonalStampsCollected = 4;
    play->calculateTimedChallengeRewards(3, 0);
    EXPECT_EQ(events->GetItemsToAnimate(Type::StarRace), 0);
    EXPECT_EQ(events->GetItemsToAnimate(Type::TreasureQuest), 0);
}

TEST_F(LevelOutcomeRulesTest, TheQuestAtTheLevelsStartCountsOnlyForTheSameQuest) {
    SetDay(2026, 6, 2);
    const auto* quest = events->GetCurrentTreasureQuestProgress();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(play->TreasureQuestEnabled());
    struct Case {
        const char* name;
        std::optional<std::string> endDateAtStart;
        int expected;
    };
    // The 4 is dropped just when the kept date can be read and lies before the running quest:
    // 2026-05-01 is over by 2 June. A missing date or one in another format leaves the number as
    // it is.
    const std::vector<Case> cases = {
        {"no end date kept", std::nullopt, 4},
        {"the running quest", quest->endDate, 4},
        {"an end date that is no date", std::string("05/06/2026"), 4},
        {"a quest that ended before this one began", std::string("2026-05-01"), 0},
    };
    gs().treasureQuestAtBeginningOfLevel = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs().treasureQuestAtBeginningOfLevelLastValidDateString = c.endDateAtStart;
        EXPECT_EQ(play->GetTreasureQuestAtBeginningOfLevel(), c.expected);
    }
    // Not running in this level (a replay): nothing to keep.
    progress().SetActiveLevel(3);
    gs().treasureQuestAtBeginningOfLevelLastValidDateString = std::nullopt;
    EXPECT_EQ(play->GetTreasureQuestAtBeginningOfLevel(), 0);
}

TEST_F(LevelOutcomeRulesTest, WhatQuittingWouldLoseNamesEachCollectionInOrder) {
    SetDay(2025, 4, 21);
    const auto* seasonal = events->GetCurrentSeasonalEventProgress();
    const auto* butterfly = events->GetCurrentButterflyEventProgress();
    // Both records are dereferenced by SymbolOf below, so a missing one has to end the test here.
    ASSERT_NE(seasonal, nullptr);
    ASSERT_NE(butterfly, nullptr);
    ASSERT_TRUE(play->SeasonalStickersEnabled());
    ASSERT_TRUE(play->ButterfliesEnabled());
    const std::string stickers = SymbolOf(seasonal);
    const std::string butterflies = SymbolOf(butterfly);
    struct Case {
        bool dailyPuzzle;
        int stamps;
        int butterflies;
        std::optional<std::string> expected;
    };
    // The order is star, stickers, butterflies, with two spaces between the parts. A count of 0
    // leaves its part out, and with no part at all the answer is nullopt, not an empty string.
    const std::vector<Case> cases = {
        {false, 0, 0, std::nullopt},
        {false, 2, 0, stickers + " 2"},
        {false, 0, 5, butterflies + " 5"},
        {false, 2, 5, stickers + " 2  " + butterflies + " 5"},
        {true, 2, 5, "<sprite name=star-purple> 1  " + stickers + " 2  " + butterflies + " 5"},
    };
    // Stays 1 for all rows, yet the star part shows up on the daily puzzle alone.
    gs().victoryStars = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dailyPuzzle << " " << c.stamps << " " << c.butterflies);
        root.openSpecialLevel = c.dailyPuzzle ? "dailyPuzzle" : "";
        gs().seasonalStampsCollected = c.stamps;
        gs().butterfliesCollected = c.butterflies;
        EXPECT_EQ(play->GetCurrentAchievementsAtRiskString(), c.expected);
    }
}

}  // namespace
