/*
 * Tests the records the store keeps for timed events: when one is started, kept, replaced or
 * withheld, and how collected items move it through its stages. The fixture swaps the manager's
 * catalogue for events whose dates and goals come from its own members, and sets the local clock
 * to 18 December 2026, inside the default run. Reading the current record may create or replace
 * it, while reading the stored one returns it even when its run is over. The tests rely on records
 * staying at their address, since callers hold pointers to them.
 */
#include <optional>
#include <string>
#include <vector>

#include "events/reward_manager.h"
#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

using Progress = ProgressManager::TimedChallengeProgress;
// A reference and not a copy, because event types are told apart by address, both in the
// definitions and in the comparison with Members() below.
const TimedChallengeTypeStringEnum& kEvent = TimedChallengeTypeStringEnum::SeasonalEvent_Xmas;

class TimedChallengesTest : public ProgressStoreTest {
  protected:
    void SetUp() override {
        ProgressStoreTest::SetUp();
        manager = engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
        // The store is tried on a catalogue of its own: events with the
        // windows and goals below.
        manager->timedChallengeDefinitions.clear();
        // This event is the first in the catalogue, which Definition() and the stage tests rely on
        // when they take front().
        AddEvent(kEvent, TimedChallengeCategory::SeasonalEvent);
        SetLocal(2026, 12, 18, 10);
    }

    // An event whose single run is the window below, with the goals below.
    void AddEvent(const TimedChallengeTypeStringEnum& type, TimedChallengeCategory category) {
        // The functions below capture the fixture and not its values, so a test that later changes
        // runStart, runEnd or goals changes the event too. restartMax is the exception: it is
        // computed once here and must be set again when the number of goals changes.
        TimedChallengeDefinition& definition = manager->timedChallengeDefinitions.emplace_back();
        definition.type = &type;
        definition.category = category;
        definition.IsActiveAt = [this](const DateTime& t) { return IsInRun(t); };
        definition.GetStartDate = [this](const DateTime& t) -> std::optional<std::string> {
            return IsInRun(t) ? std::optional(runStart) : std::nullopt;
        };
        definition.GetEndDate = [this](const DateTime& t) -> std::optional<std::string> {
            return IsInRun(t) ? std::optional(runEnd) : std::nullopt;
        };
        definition.GetProgressGoal = [this](int stage) { return goals.at(static_cast<std::size_t>(stage)); };
        // Stages count from 0, so this is the index of the last one: three goals give 2.
        definition.restartMax = static_cast<int>(goals.size()) - 1;
    }

    // Date texts of one form order like the days they name.
    bool IsInRun(const DateTime& t) const {
        const std::string day = Helper::DateTimeToDateString(t);
        // Both the first and the last day belong to the run.
        return day >= runStart && day <= runEnd;
    }

    const TimedChallengeDefinition& Definition() const { return manager->timedChallengeDefinitions.front(); }

    Progress StoredRecord(const std::string& start, const std::string& end) const {
        Progress record;
        record.type = kEvent.StringValue;
        record.startDate = start;
        record.endDate = end;
        record.progressMax = goals[0];
        record.restartMax = static_cast<int>(goals.size()) - 1;
        // Not zero, so a kept record can be told from a new run's, which starts at 0.
        record.progressCount = 4;
        return record;
    }

    TimedChallengeManager* manager = nullptr;
    std::string runStart = "2026-12-01";
    std::string runEnd = "2026-12-26";
    std::vector<int> goals = {10, 20, 30};
};

TEST_F(TimedChallengesTest, FirstReadOfAnActiveEventStartsItsRecord) {
    ProgressManager& store = Store();
    Progress* record = store.GetCurrentTimedChallengeProgress(kEvent);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->type, "seasonalEvent_xmas");
    EXPECT_EQ(record->startDate, "2026-12-01");
    EXPECT_EQ(record->endDate, "2026-12-26");
    EXPECT_EQ(record->progressCount, 0);
    EXPECT_EQ(record->progressMax, 10);
    EXPECT_EQ(record->restartCount, 0);
    EXPECT_EQ(record->restartMax, 2);
    EXPECT_FALSE(record->isClaimed);
    EXPECT_TRUE(record->hasNotOpenedInfoPopup);
    // The clock stands still unless a test moves it, so the two timestamps can be compared
    // exactly.
    EXPECT_EQ(record->lastRestartLocalTimestamp, Helper::getLocalTimeStamp());
    const RewardItem reward = Definition().GetRewardItem("2026-12-01", "2026-12-26", 0);
    EXPECT_EQ(record->rewardType, reward.itemTypeString);
    EXPECT_EQ(record->rewardMultiplier, reward.quantity);
    ASSERT_EQ(FileRecord().timedChallengeProgresses.size(), 1u);
    EXPECT_EQ(FileRecord().timedChallengeProgresses[0], *record);

    const ino_t identity = FileIdentity();
    // A second read returns the same record, not a copy or a new one, and writes nothing.
    EXPECT_EQ(store.GetCurrentTimedChallengeProgress(kEvent), record);
    EXPECT_EQ(FileIdentity(), identity);
}

TEST_F(TimedChallengesTest, InactiveEventWithoutARecordGivesNone) {
    // Moves the start two days past the clock's 18 December, so the event is not running yet.
    runStart = "2026-12-20";
    ProgressManager& store = Store();
    const ino_t identity = FileIdentity();
    EXPECT_EQ(store.GetCurrentTimedChallengeProgress(kEvent), nullptr);
    // Adding items must not create a record for an event that is not running.
    store.UpdateCurrentTimedChallengeProgress(kEvent, 3);
    EXPECT_TRUE(store.progress.timedChallengeProgresses.empty());
    EXPECT_EQ(FileIdentity(), identity);
}

struct StoredRunCase {
    const char* name;
    const char* storedStart;
    const char* storedEnd;
    bool newRunActive;
    bool current;   // a record comes back
    bool replaced;  // the stored record is a new run's
};

class StoredRunTest : public TimedChallengesTest, public ::testing::WithParamInterface<StoredRunCase> {};

TEST_P(StoredRunTest, StoredRecordIsCurrentFromItsFirstThroughItsLastDay) {
    const StoredRunCase& c = GetParam();
    // The run now starts a week after the clock's day, so no new run can take the stored record's
    // place.
    if (!c.newRunActive) runStart = "2026-12-25";
    ProgressManager& store = Store();
    // The record is added in memory only. The copy taken next shows whether the read changed any
    // field.
    Progress& stored =
        store.progress.timedChallengeProgresses.emplace_back(StoredRecord(c.storedStart, c.storedEnd));
    const Progress before = stored;

    Progress* record = store.GetCurrentTimedChallengeProgress(kEvent);
    EXPECT_EQ(record != nullptr, c.current);
    ASSERT_EQ(store.progress.timedChallengeProgresses.size(), 1u) << "one record per type";
    if (record != nullptr) {
        // A new run overwrites the old record at its address, so pointers handed out earlier still
        // lead to the current one.
        EXPECT_EQ(record, &stored) << "replaced in place";
    }
    if (c.replaced) {
        EXPECT_EQ(stored.startDate, runStart);
        EXPECT_EQ(stored.progressCount, 0);
        EXPECT_EQ(FileRecord().timedChallengeProgresses[0], stored);
    } else {
        EXPECT_EQ(stored, before);
    }
    // The stored record can be had even where the current one is null, as when its run has ended
    // and no other is active.
    EXPECT_EQ(store.GetStoredTimedChallengeProgress(kEvent), &stored);
}

// Today is 2026-12-18. A record ending today is still current; one that ended on the 17th is
// replaced if a run is active, and otherwise stays stored but is not returned. One that starts
// tomorrow is neither returned nor replaced, even with a run active. Broken dates are treated like
// an ended run.
INSTANTIATE_TEST_SUITE_P(
    Runs, StoredRunTest,
    ::testing::Values(StoredRunCase{"RunningRecord", "2026-12-01", "2026-12-26", true, true, false},
                      StoredRunCase{"LastDayIsStillCurrent", "2026-12-10", "2026-12-18", true, true, false},
                      StoredRunCase{"EndedRecordNewRunActive", "2026-11-01", "2026-12-17", true, true, true},
                      StoredRunCase{"EndedRecordNoRunActive", "2026-11-01", "2026-12-17", false, false,
                                    false},
                      StoredRunCase{"StartsTomorrow", "2026-12-19", "2026-12-30", true, false, false},
                      StoredRunCase{"StartsToday", "2026-12-18", "2026-12-30", true, true, false},
                      StoredRunCase{"BrokenDatesNewRunActive", "2026-12-1", "someday", true, true, true},
                      StoredRunCase{"BrokenDatesNoRunActive", "", "2026-13-01", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StageCase {
    const char* name;
    std::vector<int> goals;
    int restartCount;
    int progressCount;
    int newItems;
    int expectedCount, expectedMax, expectedRestart;
    bool expectedClaimed, expectedPopup;
};

class StageTest : public TimedChallengesTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageTest, ItemsAdvanceTheStages) {
    const StageCase& c = GetParam();
    goals = c.goals;
    // The definition took its restartMax from the default three goals, so it is set again to match
    // this case.
    manager->timedChallengeDefinitions.front().restartMax = static_cast<int>(goals.size()) - 1;
    ProgressManager& store = Store();
    Progress* record = store.GetCurrentTimedChallengeProgress(kEvent);
    ASSERT_NE(record, nullptr);
    // Puts the record straight into the middle of a stage. The goal has to be set along with the
    // stage, since the record keeps its own copy of it.
    record->restartCount = c.restartCount;
    record->progressMax = goals[static_cast<std::size_t>(c.restartCount)];
    record->progressCount = c.progressCount;
    // An hour passes between the start of the record and the update, so a new stage's timestamp
    // differs from the first one, and a record that stays in its stage must still show the old
    // time.
    Advance(3600);

    store.UpdateCurrentTimedChallengeProgress(kEvent, c.newItems);
    const Progress file = FileRecord().timedChallengeProgresses.at(0);
    EXPECT_EQ(file.progressCount, c.expectedCount);
    EXPECT_EQ(file.progressMax, c.expectedMax);
    EXPECT_EQ(file.restartCount, c.expectedRestart);
    EXPECT_EQ(file.isClaimed, c.expectedClaimed);
    EXPECT_EQ(file.hasNotOpenedInfoPopup, c.expectedPopup);
    if (c.expectedRestart != c.restartCount) {
        const RewardItem reward = Definition().GetRewardItem(file.startDate, file.endDate, c.expectedRestart);
        EXPECT_EQ(file.rewardType, reward.itemTypeString);
        EXPECT_EQ(file.rewardMultiplier, reward.quantity);
        EXPECT_EQ(file.lastRestartLocalTimestamp, Helper::getLocalTimeStamp());
    } else {
        EXPECT_EQ(file.lastRestartLocalTimestamp, Helper::getLocalTimeStamp() - 3600);
    }
}

// Reaching a goal starts the next stage with what is left over: 8 + 5 = 13 against 10 leaves 3.
// The rest is capped one below the next goal, so 8 + 40 leaves 38 but only 19 of 20 count. In the
// last stage the count stops at the goal and the record is claimed. The popup flag is set again by
// a new stage and cleared by any other update, even one with no items.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageTest,
    ::testing::Values(StageCase{"CountsUp", {10, 20}, 0, 2, 3, 5, 10, 0, false, false},
                      StageCase{"ExcessCarriesOver", {10, 20}, 0, 8, 5, 3, 20, 1, false, true},
                      StageCase{
                          "ExcessNeverCompletesTheNextStage", {10, 20}, 0, 8, 40, 19, 20, 1, false, true},
                      StageCase{"LastStageIsClaimedAtItsGoal", {10}, 0, 9, 4, 10, 10, 0, true, false},
                      StageCase{"LaterLastStage", {10, 20, 30}, 2, 29, 1, 30, 30, 2, true, false},
                      StageCase{"NoItemsOnlyMarksThePopupSeen", {10, 20}, 0, 4, 0, 4, 10, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedChallengesTest, LiveRecordsStayPutWhileOthersAreAdded) {
    for (const TimedChallengeTypeStringEnum* type : TimedChallengeTypeStringEnum::Members()) {
        // kEvent is already in the catalogue from SetUp, and a second definition would double it.
        if (type != &kEvent) AddEvent(*type, TimedChallengeCategory::SeasonalEvent);
    }
    ProgressManager& store = Store();
    Progress* first = store.GetCurrentTimedChallengeProgress(kEvent);
    for (const TimedChallengeTypeStringEnum* type : TimedChallengeTypeStringEnum::Members()) {
        store.GetCurrentTimedChallengeProgress(*type);
    }
    ASSERT_EQ(store.progress.timedChallengeProgresses.size(), TimedChallengeTypeStringEnum::Members().size());
    store.UpdateCurrentTimedChallengeProgress(kEvent, 3);
    // The pointer was taken before the other records were added. It must still lead to the live
    // record, so the container may not move its elements as it grows.
    EXPECT_EQ(first->type, "seasonalEvent_xmas");
    EXPECT_EQ(first->progressCount, 3);
}

TEST_F(TimedChallengesTest, TreasureQuestCountIsSetOnItsCurrentRecord) {
    AddEvent(TimedChallengeTypeStringEnum::TreasureQuest, TimedChallengeCategory::TreasureQuest);
    // The quest's stage reward is drawn from the reward table.
    engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    manager->timedChallengeDefinitions.back().GetRewardUsdCentValue = [](int) { return 300; };
    ProgressManager& store = Store();
    // Gives each level up to unlockAfterLevel its stars before the quest's progress is set.
    for (int level = 1; level <= manager->unlockAfterLevel; ++level) store.UpdateStarProgress(level, 3);
    // The quest has no record yet, so this call has to start one before it can set the count.
    store.SetTreasureQuestProgress(3);
    const Progress* quest =
        store.GetStoredTimedChallengeProgress(TimedChallengeTypeStringEnum::TreasureQuest);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->progressCount, 3);
    EXPECT_EQ(quest->rewardType, "chest");
    store.ResetTreasureQuestProgress();
    // The reset keeps the record and only sets its count to 0. It is the first in the file because
    // the fixture's other event was never read.
    EXPECT_EQ(FileRecord().timedChallengeProgresses.at(0).progressCount, 0);
}

}  // namespace
}  // namespace progress_testing
