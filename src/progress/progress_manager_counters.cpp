/*
 * Reads and changes the player's saved state in the shared progress record: item counts, timed
 * periods, purchases, settings and one-time flags. A typical change updates a field in memory and
 * then calls WriteProgressToFile, in that order so that the write includes the new value. Timed
 * features keep timestamps in seconds, which the two helpers below turn into time left or a later
 * end. Booster records are created on first lookup, so even reading one can write the file.
 */
#include <algorithm>
#include <cstdint>

#include "events/timed_challenge_manager.h"
#include "frame/helper.h"
#include "play/star_power_helper.h"
#include "progress/progress_manager.h"
#include "progress/timestamp_arithmetic.h"

namespace {

constexpr int kPregameBoosterStartingCount = 3;
constexpr int kBubblePassDurationSeconds = 2'595'600;  // 30 days and 1 hour
constexpr int kStarterPackOfferSeconds = 172'800;      // 48 hours

// Seconds left of a period, never below 0.
int Remaining(int untilTimestamp, std::int64_t offset, int now) {
    // The sum is made in 64 bits, as a timestamp near the int limit plus an offset such as 172,800
    // would overflow int. An end at 1,000 read at 1,200 gives -200 and is raised to 0.
    return SaturatedTimestamp(std::max<std::int64_t>(0, std::int64_t{untilTimestamp} + offset - now));
}

// A period that has run out starts afresh from now; a running one is extended.
void AddDuration(int secondsRemaining, int durationSeconds, int& fromTimestamp, int& untilTimestamp) {
    // With 3,600 seconds added at time 5,000, an expired period becomes 5,000 to 8,600, while one
    // ending at 5,100 now ends at 8,700 and keeps its start. No time left can also mean a start
    // ahead of the clock, which the restart replaces.
    if (secondsRemaining <= 0) {
        const int now = Helper::getUTCTimeStamp();
        fromTimestamp = now;
        untilTimestamp = SaturatedTimestamp(std::int64_t{now} + durationSeconds);
    } else {
        untilTimestamp = SaturatedTimestamp(std::int64_t{untilTimestamp} + durationSeconds);
    }
}

}  // namespace

int ProgressManager::GetLaserCount() const {
    return progress.laserCount;
}
// Spending is a negative addcount. No lower bound is applied, so a caller that spends has to check
// the count first.
void ProgressManager::AddToLaserCount(int addcount) {
    progress.laserCount += addcount;
    WriteProgressToFile();
}
int ProgressManager::GetSpinCount() const {
    return progress.spinCount;
}
void ProgressManager::AddToSpinCount(int addcount) {
    progress.spinCount += addcount;
    WriteProgressToFile();
}
int ProgressManager::GetMeteorCount() const {
    return progress.meteorCount;
}
void ProgressManager::AddToMeteorCount(int addcount) {
    progress.meteorCount += addcount;
    WriteProgressToFile();
}
int ProgressManager::GetBoostersUsedCount() const {
    return progress.boostersused;
}
void ProgressManager::AddToBoostersUsedCount(int addcount) {
    progress.boostersused += addcount;
    WriteProgressToFile();
}
int ProgressManager::GetCumulativeRevenueUSDCents() const {
    return progress.cumulativeRevenueUSDCents;
}
void ProgressManager::AddToCumulativeRevenueUSDCents(int val) {
    progress.cumulativeRevenueUSDCents += val;
    WriteProgressToFile();
}

// Never creates a record. The pointer leads into progress itself, so changes through it alter the
// saved state; nullptr means no record has this name.
ProgressManager::PregameBoosterData* ProgressManager::FindPregameBoosterData(
    const PregameBoosterStringEnum& referenceName) {
    for (PregameBoosterData& data : progress.pregameBoosterData) {
        if (data.referenceName == referenceName.StringValue) return &data;
    }
    return nullptr;
}

// Finds or creates, so callers get a usable record for any name. A new one starts with a count of
// 3 and is written at once, which is why the getters built on this are not const. Finish with the
// reference before looking up another name, since adding a record can move the existing ones.
ProgressManager::PregameBoosterData& ProgressManager::GetPregameBoosterData(
    const PregameBoosterStringEnum& referenceName) {
    if (PregameBoosterData* found = FindPregameBoosterData(referenceName)) return *found;
    PregameBoosterData& created = progress.pregameBoosterData.emplace_back();
    created.referenceName = referenceName.StringValue;
    created.count = kPregameBoosterStartingCount;
    WriteProgressToFile();
    return created;
}

int ProgressManager::GetPregameBoosterCount(const PregameBoosterStringEnum& referenceName) {
    return GetPregameBoosterData(referenceName).count;
}

// For a name without a record the amount goes on top of the starting count, so adding 2 gives 5.
void ProgressManager::AddToPregameBoosterCount(const PregameBoosterStringEnum& referenceName, int addcount) {
    GetPregameBoosterData(referenceName).count += addcount;
    WriteProgressToFile();
}

bool ProgressManager::GetPregameBoosterHasBeenEnabledBefore(const PregameBoosterStringEnum& referenceName) {
    return GetPregameBoosterData(referenceName).hasBeenEnabledBefore;
}

void ProgressManager::SetPregameBoosterHasBeenEnabledBefore(const PregameBoosterStringEnum& referenceName,
                                                            bool newState) {
    GetPregameBoosterData(referenceName).hasBeenEnabledBefore = newState;
    WriteProgressToFile();
}

// A clock earlier than the start reads as no time left. With a start of 1,000 and an end of 4,600,
// time 900 gives 0, time 1,600 gives 3,000 and time 5,000 gives 0.
int ProgressManager::GetInfinitePregameBoosterSecondsRemaining(
    const PregameBoosterStringEnum& referenceName) {
    const int now = Helper::getUTCTimeStamp();
    const PregameBoosterData& data = GetPregameBoosterData(referenceName);
    if (now < data.infiniteFromTimestamp) return 0;
    return Remaining(data.infiniteUntilTimestamp, 0, now);
}

bool ProgressManager::IsInfinitePregameBoosterOn(const PregameBoosterStringEnum& referenceName) {
    return GetInfinitePregameBoosterSecondsRemaining(referenceName) > 0;
}

// An end of 0 is in the past for a present-day clock, so the period is off at once. The booster's
// count is kept.
void ProgressManager::ResetInfinitePregameBoosterTimestamps(const PregameBoosterStringEnum& referenceName) {
    PregameBoosterData& data = GetPregameBoosterData(referenceName);
    data.infiniteUntilTimestamp = 0;
    data.infiniteFromTimestamp = 0;
    WriteProgressToFile();
}

void ProgressManager::AddDurationToInfinitePregameBooster(int durationSeconds,
                                                          const PregameBoosterStringEnum& referenceName) {
    // Measured before the timestamps change, as AddDuration needs the state of the old period.
    // This call also creates a missing record, so the lookup after it finds one.
    const int remaining = GetInfinitePregameBoosterSecondsRemaining(referenceName);
    PregameBoosterData& data = GetPregameBoosterData(referenceName);
    AddDuration(remaining, durationSeconds, data.infiniteFromTimestamp, data.infiniteUntilTimestamp);
    WriteProgressToFile();
}

// The offset shifts the end of the period. For one that began a while ago, 50 seconds left with an
// offset of -60 returns 0, and an end 10 seconds ago with an offset of 30 returns 20.
int ProgressManager::GetInfiniteLaserSecondsRemaining(int offset) const {
    const int now = Helper::getUTCTimeStamp();
    if (Remaining(progress.infiniteLaserUntilTimestamp, offset, now) < 1) return 0;
    // A period that began less than a second ago (or lies ahead) reads as off.
    if (std::int64_t{now} - progress.infiniteLaserFromTimestamp < 1) return 0;
    return Remaining(progress.infiniteLaserUntilTimestamp, offset, Helper::getUTCTimeStamp());
}

bool ProgressManager::IsInfiniteLaserOn() const {
    return GetInfiniteLaserSecondsRemaining(0) > 0;
}

void ProgressManager::ResetInfiniteLaserTimestamps() {
    progress.infiniteLaserUntilTimestamp = 0;
    progress.infiniteLaserFromTimestamp = 0;
    WriteProgressToFile();
}

void ProgressManager::AddDurationToInfiniteLaser(int durationSeconds) {
    AddDuration(GetInfiniteLaserSecondsRemaining(0), durationSeconds, progress.infiniteLaserFromTimestamp,
                progress.infiniteLaserUntilTimestamp);
    WriteProgressToFile();
}

bool ProgressManager::GetShouldStartNextLevelWithLaserDueToPersistentLaser() const {
    return progress.shouldStartNextLevelWithLaser;
}

void ProgressManager::SetShouldStartNextLevelWithLaserDueToPersistentLaser(bool value) {
    progress.shouldStartNextLevelWithLaser = value;
    WriteProgressToFile();
}

// Begins a new period rather than extending the old one: with ten days left, the pass afterwards
// ends 30 days and 1 hour from now.
void ProgressManager::GrantBubblePass() {
    const int now = Helper::getUTCTimeStamp();
    progress.bubblePassPurchaseTimestamp = now;
    progress.bubblePassValidUntilTimestamp =
        SaturatedTimestamp(std::int64_t{now} + kBubblePassDurationSeconds);
    WriteProgressToFile();
}

int ProgressManager::GetBubblePassSecondsRemaining() const {
    const int now = Helper::getUTCTimeStamp();
    // Without this check a clock set back would show more than a full pass: bought at 1,000,000
    // and read at 900,000, it would give 2,695,600 seconds.
    if (now < progress.bubblePassPurchaseTimestamp) return 0;
    return Remaining(progress.bubblePassValidUntilTimestamp, 0, now);
}

bool ProgressManager::GetBubblePassIsValid() const {
    return GetBubblePassSecondsRemaining() > 0;
}

bool ProgressManager::GetIsBuyer() const {
    return progress.isBuyer;
}
void ProgressManager::SetIsBuyer(bool val) {
    progress.isBuyer = val;
    WriteProgressToFile();
}

bool ProgressManager::GetRemoveAdsAlreadyPurchased() const {
    return progress.removeadsalreadypurchased;
}
// Also marks the player as a buyer. Both flags are set before the single write, so that write
// carries them together.
void ProgressManager::DoRemoveAds() {
    progress.isBuyer = true;
    progress.removeadsalreadypurchased = true;
    WriteProgressToFile();
}

bool ProgressManager::GetStarterPackPurchased() const {
    return progress.starterPackPurchased;
}
void ProgressManager::SetStarterPackPurchased(bool val) {
    progress.starterPackPurchased = val;
    WriteProgressToFile();
}

int ProgressManager::GetStarterPackFirstShowedTimestamp() const {
    return progress.starterPackFirstShowedTimestamp;
}
// Each call restarts the 48 hours, so call it only when the offer is first shown.
void ProgressManager::SetStarterPackFirstShowedTimestamp() {
    progress.starterPackFirstShowedTimestamp = Helper::getUTCTimeStamp();
    WriteProgressToFile();
}

// A stored 0 means the offer has not been shown. Shown at 1,000,000 and read at 1,100,000, it has
// 1,000,000 + 172,800 - 1,100,000 = 72,800 seconds left. The result ignores whether the pack has
// been bought.
int ProgressManager::GetStarterPackSecondsRemaining() const {
    if (progress.starterPackFirstShowedTimestamp == 0) return 0;
    return Remaining(progress.starterPackFirstShowedTimestamp, kStarterPackOfferSeconds,
                     Helper::getUTCTimeStamp());
}

bool ProgressManager::GetFreeMeteorPurchased() const {
    return progress.freeMeteorPurchased;
}
void ProgressManager::SetFreeMeteorPurchased(bool value) {
    progress.freeMeteorPurchased = value;
    WriteProgressToFile();
}

bool ProgressManager::GetFreeSuperSpinUsed() const {
    return progress.freeSuperSpinUsed;
}
void ProgressManager::SetFreeSuperSpinUsed(bool value) {
    progress.freeSuperSpinUsed = value;
    WriteProgressToFile();
}

int ProgressManager::GetBetaTestingPopupLastShownTimestamp() const {
    return progress.betaTestingPopupLastShownTimestamp;
}
void ProgressManager::SetBetaTestingPopupLastShownTimestamp() {
    progress.betaTestingPopupLastShownTimestamp = Helper::getUTCTimeStamp();
    WriteProgressToFile();
}

bool ProgressManager::GetReviewAsked() const {
    return progress.reviewAsked;
}
// Does not record when the question was asked; SetReviewAskedTime does that, with a time supplied
// by the caller.
void ProgressManager::SetReviewAsked(bool val) {
    progress.reviewAsked = val;
    WriteProgressToFile();
}
int ProgressManager::GetReviewAskedTime() const {
    return progress.reviewAskedTime;
}
void ProgressManager::SetReviewAskedTime(int val) {
    progress.reviewAskedTime = val;
    WriteProgressToFile();
}

bool ProgressManager::GetMute() const {
    return progress.isMuted;
}
void ProgressManager::SetMute(bool val) {
    progress.isMuted = val;
    WriteProgressToFile();
}
bool ProgressManager::GetHapticsMute() const {
    return progress.isHapticsMuted;
}
void ProgressManager::SetHapticsMute(bool val) {
    progress.isHapticsMuted = val;
    WriteProgressToFile();
}
bool ProgressManager::GetColorBlind() const {
    return progress.isColorBlind;
}
void ProgressManager::SetColorBlind(bool val) {
    progress.isColorBlind = val;
    WriteProgressToFile();
}
bool ProgressManager::IsLongAimlineDisabled() const {
    return progress.isLongAimlineDisabled;
}
void ProgressManager::SetIsLongAimlineDisabled(bool val) {
    progress.isLongAimlineDisabled = val;
    WriteProgressToFile();
}

bool ProgressManager::GetPreviousDailyGiftWasSpin() const {
    return progress.previousDailyGiftWasSpin;
}
void ProgressManager::SetPreviousDailyGiftWasSpin(bool value) {
    progress.previousDailyGiftWasSpin = value;
    WriteProgressToFile();
}
bool ProgressManager::GetHasUserBeenAskedToPullFromCloud() const {
    return progress.hasUserBeenAskedToPullFromCloud;
}
void ProgressManager::SetHasUserBeenAskedToPullFromCloud(bool value) {
    progress.hasUserBeenAskedToPullFromCloud = value;
    WriteProgressToFile();
}
bool ProgressManager::GetHasUserPlayedDailyPuzzle() const {
    return progress.hasUserPlayedDailyPuzzle;
}
void ProgressManager::SetHasUserPlayedDailyPuzzle(bool value) {
    progress.hasUserPlayedDailyPuzzle = value;
    WriteProgressToFile();
}
bool ProgressManager::GetHasUserPlayedChampionsLeague() const {
    return progress.hasUserPlayedChampionsLeague;
}
void ProgressManager::SetHasUserPlayedChampionsLeague(bool value) {
    progress.hasUserPlayedChampionsLeague = value;
    WriteProgressToFile();
}
bool ProgressManager::GetHasUserSeenStarPower() const {
    return progress.hasUserSeenStarPower;
}
void ProgressManager::SetHasUserSeenStarPower(bool value) {
    progress.hasUserSeenStarPower = value;
    WriteProgressToFile();
}
bool ProgressManager::GetHasSentNotificationsBefore() const {
    return progress.hasSentNotificationsBefore;
}
// Can only turn the flag on; repeat calls return early and skip a needless file write.
void ProgressManager::SetHasSentNotificationsBeforeAsTrue() {
    if (progress.hasSentNotificationsBefore) return;
    progress.hasSentNotificationsBefore = true;
    WriteProgressToFile();
}

int ProgressManager::GetGiftWheelLastUsedTimestamp() const {
    return progress.giftWheelLastUsed;
}
void ProgressManager::SetGiftWheelLastUsedTimestamp() {
    progress.giftWheelLastUsed = Helper::getUTCTimeStamp();
    WriteProgressToFile();
}

// The wait runs to the end of the local calendar day of the last spin, not for 24 hours. Used at
// 22:00 and asked at 23:00, local time is moved back 3,600 seconds to 22:00, and about an hour is
// left until that day ends.
int ProgressManager::GetSecondsToNextAvailableGiftWheelSpin() const {
    // The last spin as a local moment, with the offset in force now.
    const DateTime lastUsedLocal = Helper::getLocalTime().AddSeconds(
        std::int64_t{progress.giftWheelLastUsed} - Helper::getUTCTimeStamp());
    const auto seconds =
        Helper::GetSecondsToTheEndOfDate(lastUsedLocal.Year(), lastUsedLocal.Month(), lastUsedLocal.Day());
    // An empty result or a day already over becomes 0, meaning a spin is available. A stored
    // timestamp of 0 falls around 1 January 1970 and so gives 0 too.
    return std::max(0, seconds.value_or(0));
}

int ProgressManager::GetCurrentStarPowerLevel() const {
    return progress.starPowerLevel;
}
// Clamps instead of rejecting: -1 is stored as 0, and a level above the maximum as the maximum.
void ProgressManager::SetStarPowerLevel(int level) {
    progress.starPowerLevel = std::max(0, std::min(level, StarPowerHelper::starPowerLevelMax));
    WriteProgressToFile();
}
void ProgressManager::ResetStarPowerLevel() {
    progress.starPowerLevel = 0;
    WriteProgressToFile();
}

// Replaces the count rather than adding to it. With no manager or no current quest, nothing
// changes and nothing is written.
void ProgressManager::SetTreasureQuestProgress(int progressCount) {
    if (TimedChallengeManager::instance == nullptr) return;
    TimedChallengeProgress* quest = TimedChallengeManager::instance->GetCurrentTreasureQuestProgress();
    if (quest == nullptr) return;
    quest->progressCount = progressCount;
    WriteProgressToFile();
}
void ProgressManager::ResetTreasureQuestProgress() {
    SetTreasureQuestProgress(0);
}

// The highest completed level ends the unbroken run from level 1, so a skipped level holds back
// later unlocks. The answer is worked out on each call, and ForceStarProgress with 0 can lock a
// feature again.
bool ProgressManager::IsSpinUnlocked() const {
    return GetHighestCompletedLevel() >= UnlockSpinAfterLevel();
}
bool ProgressManager::IsLaserUnlocked() const {
    return GetHighestCompletedLevel() >= UnlockLaserAfterLevel();
}
bool ProgressManager::IsGiftWheelUnlocked() const {
    return GetHighestCompletedLevel() >= UnlockGiftWheelAfterLevel();
}
bool ProgressManager::IsMeteorUnlocked() const {
    return GetHighestCompletedLevel() >= UnlockMeteorAfterLevel();
}

int ProgressManager::GetInfinity() const {
    return progress.Infinity;
}
int ProgressManager::GetInfinity_hiscore() const {
    return progress.Infinity_hiscore;
}

// Check this before AddPurchaseTransaction, which does not look for duplicates itself.
bool ProgressManager::HasPurchaseTransaction(std::string_view transactionId) const {
    return std::find(progress.purchaseTransactionIds.begin(), progress.purchaseTransactionIds.end(), transactionId) !=
           progress.purchaseTransactionIds.end();
}

// Changes memory only: there is no WriteProgressToFile call here, so saving the id depends on a
// later write.
void ProgressManager::AddPurchaseTransaction(std::string_view transactionId) {
    progress.purchaseTransactionIds.emplace_back(transactionId);
}
