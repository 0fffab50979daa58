#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "frame/pregame_booster_string_enum.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/corona_data.h"
#include "progress/daily_puzzle_progress.h"
#include "progress/level_data.h"
#include "progress/pregame_booster_data.h"
#include "progress/progress_data.h"
#include "progress/star_borders.h"
#include "progress/timed_challenge_progress.h"

// The one store of the player's state. It loads the state once per run (the
// progress file, its backup, the older version's file, or a fresh start) and
// rewrites the whole progress file after every change.
//
// Getters that hand out nested records give the live record: it stays valid
// while the store lives, also when other records are appended, and becomes
// invalid when the whole state is replaced (load, SetProgressFromString,
// ClearProgressAndDeleteProgressFile, ConstructResetProgress,
// ConstructDummyProgress). Callers change records only through the store.
//
// Implemented by topic: progress_manager.cpp (lifecycle and files), and
// progress_manager_{counters,levels,migration,daily_puzzle,timed_challenges,
// server_time,reset_code}.cpp.
class ProgressManager : public engine::Component {
  public:
    using ProgressData = progress_records::ProgressData;
    using LevelData = progress_records::LevelData;
    using PregameBoosterData = progress_records::PregameBoosterData;
    using DailyPuzzleProgress = progress_records::DailyPuzzleProgress;
    using TimedChallengeProgress = progress_records::TimedChallengeProgress;
    using CoronaData = progress_records::CoronaData;

    static ProgressManager* instance;
    // How many store objects Instance has created itself; at most one per run.
    static int timesInstantiated;

    static constexpr std::string_view gameDataFileName = "data.json";
    static constexpr std::string_view localBackupGameDataFileName = "data_backup.json";
    // The longest progress file read: a record at every list's limit fits
    // several times over.
    static constexpr std::size_t maxProgressFileBytes = std::size_t{4} << 20;
    // Where a progress file that could not be loaded is kept before the
    // load's fallback replaces it; later damage goes to "data.json.corrupt.2"
    // and on (Storage::KeepDamaged).
    static constexpr std::string_view damagedGameDataFileName = "data.json.corrupt";
    static constexpr const std::array<int, kStarBorderCount>& starBorders = kStarBorders;

    // The live state; replaced whole only by the operations named above.
    ProgressData progress;

    // The live store, created with its own persistent object on first use.
    static ProgressManager* Instance();
    // Start-of-run state: no store, none created.
    static void ResetRunState();

    // ---- Files ------------------------------------------------------------
    std::string GetDataFilePath() const;
    std::string GetLocalBackupDataFilePath() const;
    std::optional<ProgressData> ReadProgressFromFile() const;
    std::optional<ProgressData> ReadProgressFromLocalBackupFile() const;
    // Replaces the state with a fresh start; writes nothing.
    void GenerateStartingProgress();
    // Atomic whole-file writes. A failure is logged with the file and the
    // reason and returns false; for "data.json" the state then counts as
    // unsaved until a later write succeeds.
    bool WriteProgressToFile();
    bool WriteProgressToLocalBackupFile();
    bool HasUnsavedChanges() const { return hasUnsavedChanges_; }
    // True when the progress file could not be read at start-up: the run
    // plays on without saving.
    bool IsSavingDisabled() const { return savingDisabled_; }
    // The same text WriteProgressToFile writes.
    std::string GetDataAsJson() const;
    // Replaces the state with the one parsed from source and writes it.
    // False, changing nothing, when source is empty or does not parse.
    bool SetProgressFromString(std::string_view source);
    // The same for a copy pulled from the cloud, keeping every purchase the
    // local state holds (progress_records::KeepLocalPurchases).
    bool SetProgressFromCloudString(std::string_view source);
    // Deletes "data.json" and replaces the state with a fresh start, unwritten.
    void ClearProgressAndDeleteProgressFile();
    void DeleteProgressDataFile();

    // ---- Booster balances (signed add, no bounds) ----------------------------
    int GetLaserCount() const;
    void AddToLaserCount(int addcount);
    int GetSpinCount() const;
    void AddToSpinCount(int addcount);
    int GetMeteorCount() const;
    void AddToMeteorCount(int addcount);
    int GetBoostersUsedCount() const;
    void AddToBoostersUsedCount(int addcount);
    int GetCumulativeRevenueUSDCents() const;
    void AddToCumulativeRevenueUSDCents(int val);

    // ---- Pregame boosters (a missing record is created with 3 and written) ---
    PregameBoosterData& GetPregameBoosterData(const PregameBoosterStringEnum& referenceName);
    int GetPregameBoosterCount(const PregameBoosterStringEnum& referenceName);
    void AddToPregameBoosterCount(const PregameBoosterStringEnum& referenceName, int addcount);
    bool GetPregameBoosterHasBeenEnabledBefore(const PregameBoosterStringEnum& referenceName);
    void SetPregameBoosterHasBeenEnabledBefore(const PregameBoosterStringEnum& referenceName, bool newState);
    int GetInfinitePregameBoosterSecondsRemaining(const PregameBoosterStringEnum& referenceName);
    bool IsInfinitePregameBoosterOn(const PregameBoosterStringEnum& referenceName);
    void ResetInfinitePregameBoosterTimestamps(const PregameBoosterStringEnum& referenceName);
    void AddDurationToInfinitePregameBooster(int durationSeconds,
                                             const PregameBoosterStringEnum& referenceName);

    // ---- Infinite and persistent laser -------------------------------------
    int GetInfiniteLaserSecondsRemaining(int offset) const;
    bool IsInfiniteLaserOn() const;
    void ResetInfiniteLaserTimestamps();
    void AddDurationToInfiniteLaser(int durationSeconds);
    bool GetShouldStartNextLevelWithLaserDueToPersistentLaser() const;
    void SetShouldStartNextLevelWithLaserDueToPersistentLaser(bool value);

    // ---- Pass, purchases and offers ------------------------------------------
    void GrantBubblePass();
    int GetBubblePassSecondsRemaining() const;
    bool GetBubblePassIsValid() const;
    bool GetIsBuyer() const;
    void SetIsBuyer(bool val);
    bool GetRemoveAdsAlreadyPurchased() const;
    void DoRemoveAds();
    bool GetStarterPackPurchased() const;
    void SetStarterPackPurchased(bool val);
    int GetStarterPackFirstShowedTimestamp() const;
    void SetStarterPackFirstShowedTimestamp();
    int GetStarterPackSecondsRemaining() const;
    bool GetFreeMeteorPurchased() const;
    void SetFreeMeteorPurchased(bool value);
    bool GetFreeSuperSpinUsed() const;
    void SetFreeSuperSpinUsed(bool value);
    int GetBetaTestingPopupLastShownTimestamp() const;
    void SetBetaTestingPopupLastShownTimestamp();

    // ---- Review prompt and settings ------------------------------------------
    bool GetReviewAsked() const;
    void SetReviewAsked(bool val);
    int GetReviewAskedTime() const;
    void SetReviewAskedTime(int val);
    bool GetMute() const;
    void SetMute(bool val);
    bool GetHapticsMute() const;
    void SetHapticsMute(bool val);
    bool GetColorBlind() const;
    void SetColorBlind(bool val);
    bool IsLongAimlineDisabled() const;
    void SetIsLongAimlineDisabled(bool val);

    // ---- One-time flags --------------------------------------------------------
    bool GetPreviousDailyGiftWasSpin() const;
    void SetPreviousDailyGiftWasSpin(bool value);
    bool GetHasUserBeenAskedToPullFromCloud() const;
    void SetHasUserBeenAskedToPullFromCloud(bool value);
    bool GetHasUserPlayedDailyPuzzle() const;
    void SetHasUserPlayedDailyPuzzle(bool value);
    bool GetHasUserPlayedChampionsLeague() const;
    void SetHasUserPlayedChampionsLeague(bool value);
    bool GetHasUserSeenStarPower() const;
    void SetHasUserSeenStarPower(bool value);
    bool GetHasSentNotificationsBefore() const;
    // Sets the flag and writes only when it was not set.
    void SetHasSentNotificationsBeforeAsTrue();

    // ---- Gift wheel, star power, treasure quest -------------------------------
    int GetGiftWheelLastUsedTimestamp() const;
    void SetGiftWheelLastUsedTimestamp();
    // 0 once the local day of the last spin has ended.
    int GetSecondsToNextAvailableGiftWheelSpin() const;
    int GetCurrentStarPowerLevel() const;
    void SetStarPowerLevel(int level);
    void ResetStarPowerLevel();
    void SetTreasureQuestProgress(int progressCount);
    void ResetTreasureQuestProgress();

    // ---- Unlock levels ----------------------------------------------------------
    static constexpr int UnlockSpinAfterLevel() { return 5; }
    static constexpr int UnlockLaserAfterLevel() { return 4; }
    static constexpr int UnlockGiftWheelAfterLevel() { return 12; }
    static constexpr int UnlockMeteorAfterLevel() { return 46; }
    bool IsSpinUnlocked() const;
    bool IsLaserUnlocked() const;
    bool IsGiftWheelUnlocked() const;
    bool IsMeteorUnlocked() const;

    // ---- Older-version values ---------------------------------------------------
    int GetInfinity() const;
    int GetInfinity_hiscore() const;

    // ---- Levels, stars, scores and worlds ---------------------------------------
    // Levels are 1 or more; a smaller level is logged as an error and changes
    // nothing (getters then give 0).
    void PadLevelData(int numberoflevels);
    int GetStarCount(int level);
    int GetHighScore(int level);
    // Raises the stars (never lowers them), writes, and asks for a cloud sync
    // when they rose.
    void UpdateStarProgress(int level, int newstars);
    void UpdateHighScore(int level, int newscore);
    void ForceStarProgress(int level, int newstars);
    void ForceHighScore(int level, int newscore);
    // Leading completed levels from level 1: stars on 1, 2 and 4 give 2.
    int GetHighestCompletedLevel() const;
    int GetTotalStarCount() const;
    // Stars that complete worlds 1 to world; none outside 1 to 158.
    std::optional<int> GetStarsNeededToCompleteWorld(int world) const;
    // The first border above currentStars; -1 past the last.
    int GetNextStarBorder(int currentStars) const;
    int GetActiveLevel() const;
    void SetActiveLevel(int level);
    int GetHighestLevelStarted() const;
    void UpdateHighestLevelStarted(int level);
    std::int64_t GetChampionsLeagueHighScore() const;
    void UpdateChampionsLeagueHighScore(std::int64_t score, bool force);

    // ---- Migration from the older version's file -----------------------------
    bool GetProgressFromCorona();
    std::optional<std::string> ReadCoronaProgress() const;
    std::optional<ProgressData> ConvertCoronaProgress(const std::string& coronaProgressString) const;
    std::optional<CoronaData> ReadCoronaDataFromString(const std::string& coronaProgressString) const;
    void TransferLevelProgress(const CoronaData& oldData, ProgressData& newData) const;
    void TransferMiscProgress(const CoronaData& oldData, ProgressData& newData) const;

    // ---- Daily puzzle ---------------------------------------------------------------
    // This month's record (created and written when missing or of an earlier
    // month); none while the device clock reads a day before the record's.
    DailyPuzzleProgress* GetCurrentDailyPuzzleProgress();
    void UpdateCurrentDailyPuzzleProgress(int newStars);

    // ---- Timed challenges ------------------------------------------------------------
    // The record of the run in progress today; may create or replace one.
    TimedChallengeProgress* GetCurrentTimedChallengeProgress(const TimedChallengeTypeStringEnum& type);
    // The stored record of that type whatever its dates; never writes.
    TimedChallengeProgress* GetStoredTimedChallengeProgress(const TimedChallengeTypeStringEnum& type);
    void UpdateCurrentTimedChallengeProgress(const TimedChallengeTypeStringEnum& type, int newItems);
    // A record for the run containing local now; not stored. None when the
    // type has no definition in the event catalogue.
    std::optional<TimedChallengeProgress> NewTimedChallengeProgress(
        const TimedChallengeTypeStringEnum& type) const;

    // ---- Server time and published worlds ------------------------------------------
    void UpdateServerTimeCheckData(int serverUnixTimestamp);
    int GetLastRetrievedServerUnixTimestamp() const;
    bool WasUserDeviceClockAtRightTimeAtLastCheck() const;
    int GetCurrentMaxPublishedWorlds() const;
    void CheckAndUpdateMaxPublishedWorlds();

    // ---- Progress id, support reset code, test progress -----------------------------
    std::int64_t GetProgressId();
    void ResetProgressId();
    // The level to reset to (0 = fresh start), or -1. The code is never logged.
    int CheckAndValidateResetProgressCode(std::int64_t userInputCode);
    void ConstructResetProgress(int highestCompletedLevel);
    void ConstructDummyProgress(int highestCompletedLevel, bool forceAllThreeStars);
    // ---- Store transactions ------------------------------------------------
    bool HasPurchaseTransaction(std::string_view transactionId) const;
    // Changes memory only: the grant written with it saves it.
    void AddPurchaseTransaction(std::string_view transactionId);

    // ---- Writes made as one -------------------------------------------------
    // Between the two, changes are written once, by ReleaseWrites, so that a
    // crash keeps all of them or none. ReleaseWrites answers whether the
    // state is saved.
    void HoldWrites();
    bool ReleaseWrites();

    std::vector<int> GetRandomStarCountsUpToLevel(int levelOneIndex) const;
    static int SumUpToLength(const std::vector<int>& arr, int length);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // When a fresh start last spun the gift wheel: a moment in 2017, so the
    // wheel is free at once.
    static constexpr int kFreshGiftWheelLastUsed = 1488897410;
    static constexpr int kLevelsPerWorld = 11;

    // What reading one progress file gave: the record, whether an existing
    // file was read and found broken (and so deserves keeping), and whether it
    // could not be read at all (permissions, an input/output error).
    struct FileRead {
        std::optional<ProgressData> record;
        bool damaged = false;
        bool unreadable = false;
    };
    FileRead ReadProgressFileNamed(std::string_view name) const;
    void LoadProgress();
    void KeepDamagedProgressFile(std::string_view name);
    bool WriteProgressText(std::string_view name);
    bool ReplaceProgressWith(std::string_view source, bool keepLocalPurchases);

    // The level's record after padding; null (logged) for a level below 1.
    LevelData* PaddedLevel(int level, const char* operation);
    PregameBoosterData* FindPregameBoosterData(const PregameBoosterStringEnum& referenceName);
    TimedChallengeProgress* FindTimedChallengeProgress(const TimedChallengeTypeStringEnum& type);

    bool hasUnsavedChanges_ = false;
    int heldWrites_ = 0;
    // Set when "data.json" exists but cannot be read: whatever it holds is
    // the player's, so this run neither moves nor overwrites it.
    bool savingDisabled_ = false;
};
