#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "platform/game_services/cloud_key_value_store.h"

// Backs the progress up to the game-services provider: signs in quietly when
// it first runs, throttles sync requests, scores progress texts by highness
// and performs the pull of a higher cloud copy that the map offers.
class CloudSaveManager : public engine::Component {
  public:
    static CloudSaveManager* instance;

    // Starts a sync of the progress text; with skipIfPerformedRecently, does
    // nothing when the last sync of this run began less than 60 s before (real
    // time since start-up, so a clock set back does not stop syncing).
    // Returns at once and never fails towards the caller.
    void SyncCloudProgress(bool skipIfPerformedRecently);

    // Whether the map should offer the cloud copy: never past level 4; always
    // for a fresh local record against a cloud copy of any stars; else while
    // the pull flag is set.
    bool ShouldWeAskCloudPull() const;
    // The first level past which no pull is offered; the offer itself asks
    // for at most 4 completed levels.
    static constexpr int GetLevelLimitForPulling() { return 5; }

    // The cloud copy the map's offer shows and "Load" applies, fixed when the
    // offer opens so that a later sync cannot change what the player accepts.
    const std::string& TakeOfferedCloudProgress();
    const std::string& OfferedCloudProgress() const { return offeredCloudProgress_; }
    // Replaces the local progress with the offered copy and restarts into the
    // menu, only when it still parses and scores above the local progress;
    // otherwise nothing is replaced and the pull flag is cleared. True when
    // the progress was replaced.
    bool PullProgressFromCloudAndRestartGame();

    // The progress text last read from the cloud saved game; none until read.
    static const std::optional<std::string>& GetCloudProgress();
    // A CloudSaveStatus value.
    static std::int32_t GetCloudAvailability();

    // Stars decide, boosters used break ties: stars x 100,000,000 + (boosters
    // used mod 100,000,000); -1 for a text that is not a progress record with levels.
    static std::int64_t GetProgressHighness(std::string_view progressString);
    // The star sum, -1 in the same invalid cases.
    static std::int64_t GetProgressStars(std::string_view progressString);
    // Level entries with stars above 0, -1 in the same invalid cases.
    static std::int64_t GetProgressLevel(std::string_view progressString);

    // The key-value cloud path, present but not connected: nothing registers
    // the change handler below.
    void ResolveConflictForCloudProgress(std::string_view value, std::string_view changeReason);
    bool OnCloudChange(const std::vector<std::string>& changedKeys, platform::CloudChangeReason changeReason);
    // Empties the cloud key-value entry "cloudProgress".
    static void ClearAllKeys();
    // The key-value path's hook for damaging the cloud copy; it does nothing,
    // as the saved game has its own (GooglePlaySavedGamesHelper::ForceWriteCorruptData).
    void CorruptCloudProgress() {}

    // Start-of-run state: no cloud-backup manager, nothing read from the cloud.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static constexpr double kRecentSyncSeconds = 60;

    bool isInstance_ = false;
    // Real time since start-up at which the last sync of this run began.
    std::optional<double> lastCloudSyncTimestampInThisSession_;
    std::string offeredCloudProgress_;
};
