/*
 * Checks the monthly daily puzzle record, and the gifts that collected stars open within it. Most
 * tests set the local date, put a record into the store, read or update it, and compare the whole
 * record, so an unexpected change to any field fails. The date decides whether a record is kept,
 * replaced or withheld; the remote switch decides how many gifts a month allows and what each
 * multiplies by. Debug mode forces that switch on and must be turned on before the call under
 * test.
 */
#include <string>
#include <vector>

#include "frame/debug_console.h"
#include "progress/daily_puzzle_helper.h"
#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

using DailyPuzzle = ProgressManager::DailyPuzzleProgress;

// Names the order of the six numbers once for the tables below. A lastPlayedDay of -1 marks a
// month in which nothing has been played yet.
DailyPuzzle Record(int year, int month, int lastPlayedDay, int gifts, int surplus, int total) {
    return DailyPuzzle{year, month, lastPlayedDay, gifts, surplus, total};
}

class DailyPuzzleTest : public ProgressStoreTest {
  protected:
    // Places the record in memory only. A test that then finds its result in FileRecord() has seen
    // the update itself write.
    ProgressManager& StoreWith(const DailyPuzzle& record) {
        ProgressManager& store = Store();
        store.progress.dailyPuzzleProgress = record;
        return store;
    }

    // The static setting is true only while the component is being added, so it does not leak into
    // later tests. The forced switch stays on after the reset, so the component has to take the
    // setting over as it is added.
    void TurnDebugModeOn() {
        DebugConsole::debugModeSetting = true;
        engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
        DebugConsole::debugModeSetting = false;
    }
};

TEST_F(DailyPuzzleTest, FirstReadOfTheMonthCreatesAndWritesTheRecord) {
    SetLocal(2026, 12, 18, 9);
    ProgressManager& store = Store();
    DailyPuzzle* record = store.GetCurrentDailyPuzzleProgress();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, Record(2026, 12, -1, 0, 0, 0));
    EXPECT_EQ(FileRecord().dailyPuzzleProgress, *record);

    const ino_t identity = FileIdentity();
    // The same address must come back, and nothing may be written, because the record already
    // belongs to the current month.
    EXPECT_EQ(store.GetCurrentDailyPuzzleProgress(), record);
    EXPECT_EQ(FileIdentity(), identity);
}

struct MonthCase {
    const char* name;
    DailyPuzzle stored;
    int year, month, day;  // today, local
    bool available;
    DailyPuzzle expected;  // what is stored afterwards
};

class DailyPuzzleMonthTest : public DailyPuzzleTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(DailyPuzzleMonthTest, RecordBelongsToTheCurrentLocalMonth) {
    const MonthCase& c = GetParam();
    // Local midnight: the UTC clock still reads the day before.
    SetLocal(c.year, c.month, c.day, 0, 30);
    ProgressManager& store = StoreWith(c.stored);
    DailyPuzzle* record = store.GetCurrentDailyPuzzleProgress();
    // A null result means that the stored record lies ahead of the clock. The record itself must
    // survive that, so it is compared in either case.
    EXPECT_EQ(record != nullptr, c.available);
    EXPECT_EQ(store.progress.dailyPuzzleProgress, c.expected);
}

// An older month is replaced by an empty record. A record from the future is kept but not handed
// out, be it by a month or by a day: last played on the 20th, asked on the 18th. Year zero counts
// as no record, whatever the other fields hold.
INSTANTIATE_TEST_SUITE_P(
    Months, DailyPuzzleMonthTest,
    ::testing::Values(MonthCase{"NewMonthReplacesTheRecord", Record(2026, 11, 30, 2, 3, 40), 2026, 12, 1,
                                true, Record(2026, 12, -1, 0, 0, 0)},
                      MonthCase{"NewYearReplacesTheRecord", Record(2026, 12, 31, 4, 1, 60), 2027, 1, 1, true,
                                Record(2027, 1, -1, 0, 0, 0)},
                      MonthCase{"SameMonthKeepsIt", Record(2026, 12, 17, 1, 2, 12), 2026, 12, 18, true,
                                Record(2026, 12, 17, 1, 2, 12)},
                      MonthCase{"ClockSetBackADay", Record(2026, 12, 20, 1, 2, 12), 2026, 12, 18, false,
                                Record(2026, 12, 20, 1, 2, 12)},
                      MonthCase{"ClockSetBackAMonth", Record(2026, 12, 2, 0, 0, 0), 2026, 11, 28, false,
                                Record(2026, 12, 2, 0, 0, 0)},
                      MonthCase{"YearZeroIsNoRecord", Record(0, 5, 9, 1, 1, 1), 2026, 12, 18, true,
                                Record(2026, 12, -1, 0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyPuzzleTest, ClockSetBackChangesNothing) {
    SetLocal(2026, 12, 18, 12);
    ProgressManager& store = StoreWith(Record(2026, 12, 20, 1, 2, 12));
    const ino_t identity = FileIdentity();
    // With no record available the three stars are dropped. Memory and file are both checked,
    // since either could change without the other.
    store.UpdateCurrentDailyPuzzleProgress(3);
    EXPECT_EQ(store.progress.dailyPuzzleProgress, Record(2026, 12, 20, 1, 2, 12));
    EXPECT_EQ(FileIdentity(), identity);
}

struct StarsCase {
    const char* name;
    DailyPuzzle before;
    std::vector<int> newStars;  // one call each
    DailyPuzzle after;
};

class DailyPuzzleStarsTest : public DailyPuzzleTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(DailyPuzzleStarsTest, StarsOpenAtMostOneGiftPerCall) {
    SetLocal(2026, 12, 18, 15);
    ProgressManager& store = StoreWith(GetParam().before);
    for (const int stars : GetParam().newStars) store.UpdateCurrentDailyPuzzleProgress(stars);
    EXPECT_EQ(FileRecord().dailyPuzzleProgress, GetParam().after);
}

// The first three gifts cost 5, 10 and 15 stars. A batch of 30 opens one gift and leaves 30 - 5 =
// 25. One more star makes 26, which meets the limit of 26 for one gift and a surplus of 25, so the
// second gift takes it all and 0 remain. After the fourth gift, stars only pile up in surplus and
// total.
INSTANTIATE_TEST_SUITE_P(
    Gifts, DailyPuzzleStarsTest,
    ::testing::Values(
        StarsCase{"BelowTheFirstGift", Record(2026, 12, -1, 0, 0, 0), {3}, Record(2026, 12, 18, 0, 3, 3)},
        StarsCase{"FirstGiftAtFive", Record(2026, 12, -1, 0, 0, 0), {3, 2}, Record(2026, 12, 18, 1, 0, 5)},
        StarsCase{
            "BigBatchOpensOneGift", Record(2026, 12, -1, 0, 0, 0), {30}, Record(2026, 12, 18, 1, 25, 30)},
        StarsCase{"LeftoverPaysOneMoreGiftWhole",
                  Record(2026, 12, -1, 0, 0, 0),
                  {30, 1},
                  Record(2026, 12, 18, 2, 0, 31)},
        StarsCase{
            "LadderCostsRise", Record(2026, 12, -1, 0, 0, 0), {5, 10, 15}, Record(2026, 12, 18, 3, 0, 30)},
        StarsCase{
            "NoGiftPastTheMonthsLast", Record(2026, 12, 3, 4, 0, 50), {30}, Record(2026, 12, 18, 4, 30, 80)},
        StarsCase{
            "ZeroStarsMarksTheDayPlayed", Record(2026, 12, 3, 1, 2, 7), {0}, Record(2026, 12, 18, 1, 2, 7)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyPuzzleTest, SpreadOutRewardsAllowAFifthGift) {
    SetLocal(2026, 12, 18, 15);
    TurnDebugModeOn();  // forces the remote switch on
    // The fifth gift costs 25, so 30 new stars leave a surplus of 5, and the total goes from 50 to
    // 80.
    ProgressManager& store = StoreWith(Record(2026, 12, 3, 4, 0, 50));
    store.UpdateCurrentDailyPuzzleProgress(30);
    EXPECT_EQ(FileRecord().dailyPuzzleProgress, Record(2026, 12, 18, 5, 5, 80));
}

TEST(DailyPuzzleHelperTest, SurplusStarLimit) {
    struct Case {
        int gifts, surplus, limit;
    };
    // The limits fit the larger of 5 * (gifts + 1) and surplus + 1. With one gift and 25 left over
    // that is the larger of 10 and 26, so a big leftover still needs one new star before it opens
    // another gift.
    for (const Case c :
         {Case{0, 0, 5}, Case{0, 4, 5}, Case{0, 5, 6}, Case{1, 9, 10}, Case{1, 25, 26}, Case{4, 0, 25}}) {
        EXPECT_EQ(DailyPuzzleHelper::GetSurplusStarLimit(c.gifts, c.surplus), c.limit)
            << c.gifts << "/" << c.surplus;
    }
}

TEST_F(DailyPuzzleTest, GiftLadderFollowsTheRemoteSwitch) {
    const std::vector<int> off = {1, 2, 5, 10, 1, 1};
    const std::vector<int> on = {1, 2, 3, 4, 10, 1};
    // The values for the switched-off state come first, because nothing in this test turns debug
    // mode off again.
    EXPECT_EQ(DailyPuzzleHelper::GetMaxGifts(), 4);
    for (std::size_t i = 0; i < off.size(); ++i) {
        EXPECT_EQ(DailyPuzzleHelper::GetGiftMultiplier(static_cast<int>(i)), off[i]) << i;
    }
    // Indexes outside the ladder, here -1 and above it 5, give a multiplier of 1, so a gift there
    // is neither lost nor raised.
    EXPECT_EQ(DailyPuzzleHelper::GetGiftMultiplier(-1), 1);
    TurnDebugModeOn();
    EXPECT_EQ(DailyPuzzleHelper::GetMaxGifts(), 5);
    for (std::size_t i = 0; i < on.size(); ++i) {
        EXPECT_EQ(DailyPuzzleHelper::GetGiftMultiplier(static_cast<int>(i)), on[i]) << i;
    }
}

TEST_F(DailyPuzzleTest, SwitchReadsItsDefaultWithAWarning) {
    // This read is what produces the warning checked below. The default is false, hence the
    // shorter ladder of 4 gifts.
    EXPECT_EQ(DailyPuzzleHelper::GetMaxGifts(), 4);
    EXPECT_TRUE(
        LoggedStartingWith("Trying to read bool parameter spread_out_daily_puzzle_rewards but "
                           "IsSafeToCallFirebase() is false. Returning default value = False"));
}

}  // namespace
}  // namespace progress_testing
