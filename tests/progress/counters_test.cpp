/*
 * Checks the balances, timed periods, unlock levels and one-off flags that ProgressManager keeps,
 * using a clock the tests can move. The usual path is to take the store, change something, then
 * compare the getter or the in-memory field with FileRecord(), the record as it was saved. Where a
 * call must not write, FileIdentity() is taken before and after it, which relies on a write giving
 * the file a new inode. Order matters within a test, because Advance shifts the clock for whatever
 * comes after it. The two parameterized suites walk through threshold tables for booster unlocks
 * and the gift wheel.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

using CountersTest = ProgressStoreTest;

// Gives one star to levels 1 to count in ascending order, leaving no gap, so count itself becomes
// the highest completed level. A count of zero does nothing.
void CompleteLevels(ProgressManager& store, int count) {
    for (int level = 1; level <= count; ++level) store.UpdateStarProgress(level, 1);
}

// Asking about a booster is enough to create its record, even through a getter. Records are kept
// in order of first use, which is why bomb sits at index 0 and flashBomb at index 1.
TEST_F(CountersTest, PregameBoosterRecordIsCreatedOnFirstUseWithThree) {
    ProgressManager& store = Store();
    EXPECT_EQ(store.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb), 3);
    // ASSERT stops the test here if the record is missing, since indexing an empty vector on the
    // next line would be undefined.
    ASSERT_EQ(FileRecord().pregameBoosterData.size(), 1u);
    EXPECT_EQ(FileRecord().pregameBoosterData[0].referenceName, "bomb");

    EXPECT_FALSE(store.GetPregameBoosterHasBeenEnabledBefore(PregameBoosterStringEnum::FlashBomb));
    ASSERT_EQ(FileRecord().pregameBoosterData.size(), 2u);
    EXPECT_EQ(FileRecord().pregameBoosterData[1].referenceName, "flashBomb");

    // Taken only once both records exist. Taken any earlier, the write that creates flashBomb
    // would change the inode and fail the last check.
    const ino_t identity = FileIdentity();
    EXPECT_EQ(store.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb), 3);
    EXPECT_EQ(store.GetPregameBoosterCount(PregameBoosterStringEnum::FlashBomb), 3);
    EXPECT_EQ(FileIdentity(), identity) << "existing records are read without a write";
}

TEST_F(CountersTest, BalancesTakeSignedAmountsWithoutBounds) {
    ProgressManager& store = Store();
    // No record exists yet, so this call first creates one with 3 and then adds -1, leaving 2.
    store.AddToPregameBoosterCount(PregameBoosterStringEnum::ColorBomb, -1);
    EXPECT_EQ(store.GetPregameBoosterCount(PregameBoosterStringEnum::ColorBomb), 2);
    // The expected values imply that a new store holds 2 lasers, 2 spins and no meteors: 2 - 5 =
    // -3, 2 - 2 = 0 and 0 + 4 = 4. Balances are not stopped at zero.
    store.AddToLaserCount(-5);
    store.AddToSpinCount(-2);
    store.AddToMeteorCount(4);
    EXPECT_EQ(store.GetLaserCount(), -3);
    const auto file = FileRecord();
    EXPECT_EQ(file.laserCount, -3);
    EXPECT_EQ(file.spinCount, 0);
    EXPECT_EQ(file.meteorCount, 4);
}

// Callers may hold on to the returned reference, so adding records must not move the existing
// ones. Storage that relocates its elements as it grows would leave bomb dangling here.
TEST_F(CountersTest, LiveBoosterRecordStaysValidWhileOthersAreAdded) {
    ProgressManager& store = Store();
    ProgressManager::PregameBoosterData& bomb = store.GetPregameBoosterData(PregameBoosterStringEnum::Bomb);
    store.GetPregameBoosterData(PregameBoosterStringEnum::FlashBomb);
    store.GetPregameBoosterData(PregameBoosterStringEnum::ColorBomb);
    // The change goes through the store and is read through the old reference. Seeing 3 + 4 = 7
    // there proves that both still mean the same record.
    store.AddToPregameBoosterCount(PregameBoosterStringEnum::Bomb, 4);
    EXPECT_EQ(bomb.referenceName, "bomb");
    EXPECT_EQ(bomb.count, 7);
}

TEST_F(CountersTest, InfinitePregameBoosterPeriodIsExtendedWhileItRuns) {
    ProgressManager& store = Store();
    const auto& booster = PregameBoosterStringEnum::Bomb;
    // The sums below are exact to the second, so the clock has to stand still except where Advance
    // moves it.
    const int first = Helper::getUTCTimeStamp();
    store.AddDurationToInfinitePregameBooster(3600, booster);
    EXPECT_EQ(store.GetInfinitePregameBoosterSecondsRemaining(booster), 3600)
        << "full remainder from the first second";
    // Ten seconds in, the second grant is added to the old end and not to the current time: first
    // + 3600 + 3600 = first + 7200. Counting from now would give first + 3610. The start stays
    // where it was.
    Advance(10);
    store.AddDurationToInfinitePregameBooster(3600, booster);
    const auto& data = store.GetPregameBoosterData(booster);
    EXPECT_EQ(data.infiniteUntilTimestamp, first + 7200);
    EXPECT_EQ(data.infiniteFromTimestamp, first);
    EXPECT_TRUE(store.IsInfinitePregameBoosterOn(booster));

    // The clock is now at first + 7210, ten seconds after the end, so the next grant opens a new
    // period whose start is the current time.
    Advance(7200);
    EXPECT_FALSE(store.IsInfinitePregameBoosterOn(booster));
    store.AddDurationToInfinitePregameBooster(60, booster);
    EXPECT_EQ(store.GetPregameBoosterData(booster).infiniteFromTimestamp, first + 7210)
        << "a run-out period restarts";
    store.ResetInfinitePregameBoosterTimestamps(booster);
    EXPECT_EQ(FileRecord().pregameBoosterData[0].infiniteUntilTimestamp, 0);
}

// Unlike a pregame booster, a laser period does not count as running in the second it starts. A
// second grant in that same second therefore starts over, and the end is second + 3600 instead of
// second + 7200.
TEST_F(CountersTest, InfiniteLaserStartingInTheSameSecondRestarts) {
    ProgressManager& store = Store();
    const int second = Helper::getUTCTimeStamp();
    store.AddDurationToInfiniteLaser(3600);
    EXPECT_FALSE(store.IsInfiniteLaserOn()) << "a laser period reads off during its first second";
    store.AddDurationToInfiniteLaser(3600);
    EXPECT_EQ(store.progress.infiniteLaserUntilTimestamp, second + 3600);

    Advance(1);
    // The argument is added to the remainder: one second has passed, so 3600 - 1 = 3599, and with
    // 60 it is 3659.
    EXPECT_EQ(store.GetInfiniteLaserSecondsRemaining(0), 3599);
    EXPECT_EQ(store.GetInfiniteLaserSecondsRemaining(60), 3659);
    // The period now reads as running, so 100 is added to its end: second + 3600 + 100, whatever
    // time has passed.
    store.AddDurationToInfiniteLaser(100);
    EXPECT_EQ(FileRecord().infiniteLaserUntilTimestamp, second + 3700);
    store.ResetInfiniteLaserTimestamps();
    EXPECT_FALSE(store.IsInfiniteLaserOn());
}

// After the step back, each period starts 30 seconds in the future. Comparing only with the end
// would report 3630 seconds left on the laser, so the start has to be checked too.
TEST_F(CountersTest, ClockSetBackBeforeAPeriodReadsItAsOff) {
    ProgressManager& store = Store();
    store.AddDurationToInfiniteLaser(3600);
    store.AddDurationToInfinitePregameBooster(3600, PregameBoosterStringEnum::Bomb);
    store.GrantBubblePass();
    Advance(-30);
    EXPECT_EQ(store.GetInfiniteLaserSecondsRemaining(0), 0);
    EXPECT_EQ(store.GetInfinitePregameBoosterSecondsRemaining(PregameBoosterStringEnum::Bomb), 0);
    EXPECT_FALSE(store.GetBubblePassIsValid());
    EXPECT_EQ(store.GetBubblePassSecondsRemaining(), 0);
}

TEST_F(CountersTest, PassRunsThirtyDaysAndAnHourFromEachGrant) {
    ProgressManager& store = Store();
    // Thirty days are 2,592,000 seconds and the extra hour makes 2,595,600, which added to
    // 1,700,000,000 gives the expected end.
    SetUtc(1'700'000'000);
    store.GrantBubblePass();
    EXPECT_EQ(FileRecord().bubblePassValidUntilTimestamp, 1'702'595'600);
    EXPECT_EQ(store.GetBubblePassSecondsRemaining(), 2'595'600);
    // A second grant one day later counts from its own moment and drops the time left on the
    // first: 1,700,086,400 + 2,595,600 = 1,702,682,000.
    Advance(86'400);
    store.GrantBubblePass();
    EXPECT_EQ(FileRecord().bubblePassPurchaseTimestamp, 1'700'086'400);
    EXPECT_EQ(FileRecord().bubblePassValidUntilTimestamp, 1'702'682'000);
    // The clock lands exactly on the end timestamp, which is already outside the pass.
    Advance(2'595'600);
    EXPECT_FALSE(store.GetBubblePassIsValid());
}

TEST_F(CountersTest, PeriodsNearTheEndOfThirtyTwoBitTimeSaturate) {
    ProgressManager& store = Store();
    const int max = std::numeric_limits<int>::max();
    // Only 100 seconds remain before int runs out, so start plus duration does not fit. The end
    // must stop at max, as a wrapped sum would be negative and read as long expired.
    SetUtc(max - 100);
    store.GrantBubblePass();
    EXPECT_EQ(store.progress.bubblePassValidUntilTimestamp, max);
    EXPECT_EQ(store.GetBubblePassSecondsRemaining(), 100);
    store.AddDurationToInfiniteLaser(3600);
    EXPECT_EQ(store.progress.infiniteLaserUntilTimestamp, max);
    // Moves past the first second, in which a laser reads off. Then 99 seconds are left, and 99 +
    // 1000 = 1099.
    Advance(1);
    EXPECT_EQ(store.GetInfiniteLaserSecondsRemaining(1000), 1099) << "the offset is added without wrapping";
    store.AddDurationToInfiniteLaser(max);
    EXPECT_EQ(store.progress.infiniteLaserUntilTimestamp, max);
}

// Before the first showing there is no offer to count down, so the answer is 0. Afterwards it
// starts at 48 * 3600 = 172,800 and has reached 0 once exactly that much time has passed.
TEST_F(CountersTest, StarterPackOfferLastsFortyEightHoursFromFirstShowing) {
    ProgressManager& store = Store();
    EXPECT_EQ(store.GetStarterPackSecondsRemaining(), 0);
    store.SetStarterPackFirstShowedTimestamp();
    EXPECT_EQ(store.GetStarterPackSecondsRemaining(), 172'800);
    EXPECT_EQ(FileRecord().starterPackFirstShowedTimestamp, Helper::getUTCTimeStamp());
    Advance(172'800);
    EXPECT_EQ(store.GetStarterPackSecondsRemaining(), 0);
}

TEST_F(CountersTest, StarPowerLevelIsClampedToItsRange) {
    ProgressManager& store = Store();
    // Values outside 0 to 3 move to the nearer end, so 5 is stored as 3 and -2 as 0. The list ends
    // on 3 so that the reset below has something to clear.
    for (const auto& [level, stored] : std::vector<std::pair<int, int>>{{5, 3}, {-2, 0}, {2, 2}, {3, 3}}) {
        store.SetStarPowerLevel(level);
        EXPECT_EQ(store.GetCurrentStarPowerLevel(), stored) << level;
        EXPECT_EQ(FileRecord().starPowerLevel, stored) << level;
    }
    store.ResetStarPowerLevel();
    EXPECT_EQ(FileRecord().starPowerLevel, 0);
}

struct UnlockCase {
    int highestCompleted;
    bool laser, spin, giftWheel, meteor;
};

class UnlockTest : public ProgressStoreTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, BoostersUnlockByHighestCompletedLevel) {
    ProgressManager& store = Store();
    CompleteLevels(store, GetParam().highestCompleted);
    // In the row for 4, level 6 gets stars while level 5 has none. If the topmost starred level
    // counted, the spin would open here, although it needs level 5.
    store.UpdateStarProgress(GetParam().highestCompleted + 2, 3);  // after a gap: does not count
    EXPECT_EQ(store.IsLaserUnlocked(), GetParam().laser);
    EXPECT_EQ(store.IsSpinUnlocked(), GetParam().spin);
    EXPECT_EQ(store.IsGiftWheelUnlocked(), GetParam().giftWheel);
    EXPECT_EQ(store.IsMeteorUnlocked(), GetParam().meteor);
}

// Rows stand on both sides of each threshold: the laser opens at 4, the spin at 5, the gift wheel
// at 12 and the meteor at 46.
INSTANTIATE_TEST_SUITE_P(
    Levels, UnlockTest,
    ::testing::Values(UnlockCase{3, false, false, false, false}, UnlockCase{4, true, false, false, false},
                      UnlockCase{5, true, true, false, false}, UnlockCase{11, true, true, false, false},
                      UnlockCase{12, true, true, true, false}, UnlockCase{45, true, true, true, false},
                      UnlockCase{46, true, true, true, true}));

struct GiftWheelCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    int spunHour, spunMinute;
    int laterDays, laterHour, laterMinute, laterSecond;  // when asked again, after the spin day
    int expectedAtOnce, expectedLater;
};

class GiftWheelTest : public ProgressStoreTest, public ::testing::WithParamInterface<GiftWheelCase> {};

TEST_P(GiftWheelTest, WheelIsFreeAgainFromTheNextLocalMidnight) {
    const GiftWheelCase& c = GetParam();
    ProgressManager& store = Store();
    EXPECT_EQ(store.GetSecondsToNextAvailableGiftWheelSpin(), 0) << "a fresh start may spin at once";
    // The local clock runs two hours ahead of UTC, so just after local midnight the UTC day
    // is still the one before: only the local day may count.
    SetLocal(2026, 3, 10, c.spunHour, c.spunMinute);
    // Records the current time, so the local clock has to be set first. A spin at 23:50 leaves 600
    // seconds to midnight, one at 00:05 leaves 86,100.
    store.SetGiftWheelLastUsedTimestamp();
    EXPECT_EQ(store.GetSecondsToNextAvailableGiftWheelSpin(), c.expectedAtOnce);
    SetLocal(2026, 3, 10 + c.laterDays, c.laterHour, c.laterMinute, c.laterSecond);
    EXPECT_EQ(store.GetSecondsToNextAvailableGiftWheelSpin(), c.expectedLater);
}

INSTANTIATE_TEST_SUITE_P(Times, GiftWheelTest,
                         ::testing::Values(GiftWheelCase{"LateEveningAtMidnight", 23, 50, 1, 0, 0, 0, 600, 0},
                                           GiftWheelCase{"LateEveningLastSecond", 23, 50, 0, 23, 59, 59, 600,
                                                         1},
                                           GiftWheelCase{"EarlyMorning", 0, 5, 0, 23, 0, 0, 86'100, 3600},
                                           GiftWheelCase{"EarlyMorningNextDay", 0, 5, 1, 0, 0, 1, 86'100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountersTest, NotificationsFlagIsWrittenOnlyWhenItTurnsOn) {
    ProgressManager& store = Store();
    store.SetHasSentNotificationsBeforeAsTrue();
    EXPECT_TRUE(FileRecord().hasSentNotificationsBefore);
    // Taken after the first call, which does write. The repeated call finds the flag already on
    // and must leave the file alone.
    const ino_t identity = FileIdentity();
    store.SetHasSentNotificationsBeforeAsTrue();
    EXPECT_EQ(FileIdentity(), identity);
}

TEST_F(CountersTest, EverySetterWritesItsField) {
    ProgressManager& store = Store();
    store.SetMute(true);
    store.SetHapticsMute(true);
    store.SetColorBlind(true);
    store.SetIsLongAimlineDisabled(true);
    // One call sets two fields, isBuyer and removeadsalreadypurchased, and both are checked below.
    store.DoRemoveAds();
    store.SetStarterPackPurchased(true);
    store.SetFreeMeteorPurchased(true);
    store.SetFreeSuperSpinUsed(true);
    store.SetReviewAsked(true);
    store.SetReviewAskedTime(1234);
    store.SetPreviousDailyGiftWasSpin(true);
    store.SetHasUserBeenAskedToPullFromCloud(true);
    store.SetHasUserPlayedDailyPuzzle(true);
    store.SetHasUserPlayedChampionsLeague(true);
    store.SetHasUserSeenStarPower(true);
    store.SetShouldStartNextLevelWithLaserDueToPersistentLaser(true);
    store.SetBetaTestingPopupLastShownTimestamp();
    store.AddToBoostersUsedCount(2);
    store.AddToCumulativeRevenueUSDCents(499);
    // Read once after the last setter, so a later write that lost an earlier value would show up
    // here too.
    const auto file = FileRecord();
    EXPECT_TRUE(file.isMuted && file.isHapticsMuted && file.isColorBlind && file.isLongAimlineDisabled);
    EXPECT_TRUE(file.isBuyer && file.removeadsalreadypurchased && file.starterPackPurchased);
    EXPECT_TRUE(file.freeMeteorPurchased && file.freeSuperSpinUsed && file.reviewAsked);
    EXPECT_TRUE(file.previousDailyGiftWasSpin && file.hasUserBeenAskedToPullFromCloud);
    EXPECT_TRUE(file.hasUserPlayedDailyPuzzle && file.hasUserPlayedChampionsLeague &&
                file.hasUserSeenStarPower);
    EXPECT_TRUE(file.shouldStartNextLevelWithLaser);
    EXPECT_EQ(file.reviewAskedTime, 1234);
    EXPECT_EQ(file.betaTestingPopupLastShownTimestamp, Helper::getUTCTimeStamp());
    EXPECT_EQ(file.boostersused, 2);
    EXPECT_EQ(file.cumulativeRevenueUSDCents, 499);
    // Loading the file into a new store must give back an equal record, which catches a field that
    // is saved but not read again.
    EXPECT_EQ(RestartedStore().progress, file);
}

TEST_F(CountersTest, TreasureQuestCountWithoutARunningQuestChangesNothing) {
    ProgressManager& store = Store();
    const ino_t identity = FileIdentity();
    store.SetTreasureQuestProgress(3);
    // With the manager present, the second call gets past the case of a missing manager and has to
    // stop at the locked events instead.
    engine::GameObject::Create("TimedChallengeManager")->AddComponent<TimedChallengeManager>();
    store.SetTreasureQuestProgress(3);  // timed events still locked
    EXPECT_EQ(FileIdentity(), identity);
    EXPECT_TRUE(store.progress.timedChallengeProgresses.empty());
}

}  // namespace
}  // namespace progress_testing
