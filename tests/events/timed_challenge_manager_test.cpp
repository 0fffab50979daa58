/*
 * Checks when timed events may run and what they leave in the progress store. The tests force
 * level results and move a standing local clock, then ask the manager for the current record of an
 * event family; the getter makes the record when an occurrence is due and returns null otherwise.
 * Levels, switches and date therefore have to be set before a getter is called. Later updates go
 * through the store and change that same record, so the manager's answer and the stored data can
 * be compared.
 */
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "frame/helper.h"
#include "timed_event_fixture.h"

namespace timed_event_testing {
namespace {

using Type = TimedChallengeTypeStringEnum;

class TimedChallengeManagerTest : public TimedEventTest {
  protected:
    // The base constructor has already created the console whose flag this call sets, so the
    // switches are on before a test body runs.
    TimedChallengeManagerTest() { SetSwitchesOn(true); }

    // Counts records of all types, ended ones included, so an unwanted write shows up even where
    // the getters return null.
    static std::size_t StoredRecords() {
        return ProgressManager::Instance()->progress.timedChallengeProgresses.size();
    }
};

TEST_F(TimedChallengeManagerTest, EventsUnlockAfterLevel24) {
    SetLocal(2026, 1, 5);
    // 23 is the last count that keeps the events locked; the same date with 24 levels gives a
    // record below, so the nulls come from the level gate and not from the calendar.
    CompleteLevels(23);
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_EQ(manager->GetCurrentSeasonalEventProgress(), nullptr);
    EXPECT_EQ(manager->GetCurrentButterflyEventProgress(), nullptr);
    EXPECT_EQ(manager->GetCurrentTreasureQuestProgress(), nullptr);
    EXPECT_EQ(manager->GetCurrentStarRaceProgress(), nullptr);
    EXPECT_EQ(StoredRecords(), 0u) << "no record before the unlock";

    CompleteLevels(24);
    EXPECT_TRUE(manager->IsEnabled());
    const auto* record = manager->GetCurrentSeasonalEventProgress();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, "seasonalEvent_newYear");
    EXPECT_EQ(StoredRecords(), 1u);
}

TEST_F(TimedChallengeManagerTest, SeasonalRecordLivesThroughItsWindowAndStaysStored) {
    CompleteLevels(24);
    SetLocal(2026, 1, 5);
    const auto* record = manager->GetCurrentSeasonalEventProgress();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->startDate, "2025-12-29");
    EXPECT_EQ(record->endDate, "2026-01-09");
    EXPECT_EQ(record->progressMax, 10);
    EXPECT_EQ(record->restartMax, 5);

    SetLocal(2026, 1, 10);
    EXPECT_EQ(manager->GetCurrentSeasonalEventProgress(), nullptr);
    // The lookup by type ignores the date window. On January 10, one day after the end date, the
    // current getter gives null while the record itself is still there.
    const auto* stored =
        ProgressManager::Instance()->GetStoredTimedChallengeProgress(Type::SeasonalEvent_NewYear);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->endDate, "2026-01-09");
}

TEST_F(TimedChallengeManagerTest, TheTreasureQuestFromLevel25OnHasItsRecordAndNoError) {
    // Reported from level 25: the quest asked for a catalogue entry that was not there.
    std::vector<std::string> errors;
    // The sink goes in before the first getter call, so an error logged at level 25 is caught as
    // well as one logged later.
    engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    CompleteLevels(25);
    SetLocal(2026, 6, 2);  // a Tuesday, the quest not yet unlocked
    EXPECT_EQ(manager->GetCurrentTreasureQuestProgress(), nullptr);
    // The clock stays on June 2, so the levels alone turn the null above into a record.
    CompleteLevels(45);
    const auto* quest = manager->GetCurrentTreasureQuestProgress();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->startDate, "2026-06-01");
    EXPECT_EQ(quest->endDate, "2026-06-03");
    EXPECT_EQ(quest->rewardType, "chest");
    EXPECT_EQ(quest->progressMax, 4);
    // June 5 is past the quest's end on June 3 and inside the race's window of June 4 to 7, so one
    // step of the clock shows the quest ending and the race taking over.
    SetLocal(2026, 6, 5);
    EXPECT_EQ(manager->GetCurrentTreasureQuestProgress(), nullptr);
    const auto* race = manager->GetCurrentStarRaceProgress();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->startDate, "2026-06-04");
    EXPECT_EQ(race->endDate, "2026-06-07");
    EXPECT_EQ(race->rewardType, "gift");
    // Comparing with an empty list instead of checking the size makes a failure print the logged
    // messages.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(TimedChallengeManagerTest, EventsOfBothFamiliesRunTogether) {
    CompleteLevels(24);
    SetLocal(2025, 4, 21);  // the last day of Easter 2025, inside the Monarch window
    const auto* seasonal = manager->GetCurrentSeasonalEventProgress();
    const auto* butterfly = manager->GetCurrentButterflyEventProgress();
    ASSERT_NE(seasonal, nullptr);
    ASSERT_NE(butterfly, nullptr);
    EXPECT_EQ(seasonal->type, "seasonalEvent_easter");
    EXPECT_EQ(butterfly->type, "butterflyEvent_monarch");
    EXPECT_EQ(butterfly->progressMax, 7);
    // Without the butterfly switch no new butterfly occurrence starts.
    SetSwitchesOn(false);
    SetLocal(2025, 7, 5);
    EXPECT_EQ(manager->GetCurrentButterflyEventProgress(), nullptr);
    // The null from the current getter could also mean a record that is merely hidden. This lookup
    // shows that none was stored.
    EXPECT_EQ(ProgressManager::Instance()->GetStoredTimedChallengeProgress(Type::ButterflyEvent_Ulysses),
              nullptr);
}

TEST_F(TimedChallengeManagerTest, StagesAdvanceAndTheLastOneClaims) {
    CompleteLevels(45);
    SetLocal(2026, 6, 5);  // a Friday: the star race, goals 8, 10, 12
    ProgressManager& store = *ProgressManager::Instance();
    // This call creates the record at 12:00; the updates below need it to exist.
    ASSERT_NE(manager->GetCurrentStarRaceProgress(), nullptr);
    // Three hours later than the record's creation, so the restart timestamp checked below must
    // come from the stage change.
    SetLocal(2026, 6, 5, 15);
    // Nine against the first goal of 8 completes the stage and carries 9 - 8 = 1 into the next
    // one, whose goal is 10.
    store.UpdateCurrentTimedChallengeProgress(Type::StarRace, 9);
    // The pointer is fetched once and read again after the later updates, which works because the
    // store changes the record in place.
    const auto* race = manager->GetCurrentStarRaceProgress();
    EXPECT_EQ(race->restartCount, 1);
    EXPECT_EQ(race->progressCount, 1);
    EXPECT_EQ(race->progressMax, 10);
    EXPECT_EQ(race->lastRestartLocalTimestamp, Helper::getLocalTimeStamp());
    EXPECT_TRUE(race->hasNotOpenedInfoPopup);
    // Index 1 is the stage just entered. The record must already carry that stage's reward, not
    // the one of the completed stage.
    const RewardItem stage1 =
        manager->GetTimedChallengeDefinition(Type::StarRace)->GetRewardItem("2026-06-04", "2026-06-07", 1);
    EXPECT_EQ(race->rewardType, "gift");
    EXPECT_EQ(race->rewardMultiplier, stage1.quantity);
    // 1 + 30 = 31 completes the goal of 10 and leaves 21, which is cut to 11, one below the last
    // goal of 12. One update thus advances one stage at most.
    store.UpdateCurrentTimedChallengeProgress(Type::StarRace, 30);
    EXPECT_EQ(race->restartCount, 2);
    EXPECT_EQ(race->progressCount, 11) << "the surplus never completes the next stage";
    store.UpdateCurrentTimedChallengeProgress(Type::StarRace, 1);
    EXPECT_TRUE(race->isClaimed);
    EXPECT_EQ(race->progressCount, 12);
}

TEST_F(TimedChallengeManagerTest, ComingSoonShowsOnTheDayBeforeAnOccurrenceNotHadYet) {
    CompleteLevels(24);
    // Puts a record straight into the store with just a type and dates, so a test can choose dates
    // the manager would not produce by itself.
    const auto stored = [](const char* start, const char* end) {
        ProgressManager::TimedChallengeProgress record;
        record.type = Type::SeasonalEvent_ValentinesDay.StringValue;
        record.startDate = start;
        record.endDate = end;
        ProgressManager::Instance()->progress.timedChallengeProgresses.push_back(record);
    };
    // The occurrence starts on January 27. Hours 0 and 23 of the 26th must both count, as the rule
    // goes by calendar day and not by the hours left.
    SetLocal(2026, 1, 26, 0);
    EXPECT_TRUE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay));
    SetLocal(2026, 1, 26, 23);
    EXPECT_TRUE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay));
    EXPECT_FALSE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_Xmas));
    EXPECT_FALSE(manager->ShouldShowComingSoonPromotion(Type::TreasureQuest)) << "no promotion days";

    // Last year's record does not hide it; a record ending today or later does.
    stored("2025-01-27", "2025-02-14");
    EXPECT_TRUE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay));
    ProgressManager::Instance()->progress.timedChallengeProgresses.clear();
    // The end date equals today, the earliest end that still hides the promotion.
    stored("2026-01-20", "2026-01-26");
    EXPECT_FALSE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay));
    // Dates that do not parse are no record at all.
    ProgressManager::Instance()->progress.timedChallengeProgresses.clear();
    // Same start as the record above, so the unreadable end date is what makes the difference.
    stored("2026-01-20", "next week");
    EXPECT_TRUE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay));

    SetLocal(2026, 1, 27);
    EXPECT_FALSE(manager->ShouldShowComingSoonPromotion(Type::SeasonalEvent_ValentinesDay)) << "running now";
}

TEST_F(TimedChallengeManagerTest, PendingItemsAreReplacedNotAdded) {
    EXPECT_EQ(manager->GetItemsToAnimate(Type::StarRace), 0);
    manager->SetItemsToAnimate(Type::StarRace, 2);
    // The second value replaces the first: the result is 3, not 2 + 3 = 5. A type that was never
    // set reads as 0.
    manager->SetItemsToAnimate(Type::StarRace, 3);
    manager->SetItemsToAnimate(Type::SeasonalEvent_Xmas, 7);
    EXPECT_EQ(manager->GetItemsToAnimate(Type::StarRace), 3);
    manager->ResetItemsToAnimate(Type::StarRace);
    EXPECT_EQ(manager->GetItemsToAnimate(Type::StarRace), 0);
    EXPECT_EQ(manager->GetItemsToAnimate(Type::SeasonalEvent_Xmas), 7);
    manager->ResetAllItemsToAnimate();
    EXPECT_EQ(manager->GetItemsToAnimate(Type::SeasonalEvent_Xmas), 0);
}

TEST_F(TimedChallengeManagerTest, ASecondManagerKeepsTheFirstCatalogue) {
    // No frame is stepped, so the checks cover what happens while the component is being added.
    engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
    EXPECT_EQ(TimedChallengeManager::instance, manager);
    EXPECT_EQ(manager->timedChallengeDefinitions.size(), 26u);
}

}  // namespace
}  // namespace timed_event_testing
