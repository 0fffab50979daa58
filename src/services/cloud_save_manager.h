#pragma once

#include <optional>

#include "engine/core/component.h"

// Backs the progress up to the game-services provider. Only the throttle of
// the sync request exists so far: the upload arrives with the game-services
// client.
class CloudSaveManager : public engine::Component {
  public:
    static CloudSaveManager* instance;

    // Starts a sync of the progress text; with skipIfPerformedRecently, does
    // nothing when the last sync of this run began less than 60 s before.
    // Returns at once and never fails towards the caller.
    void SyncCloudProgress(bool skipIfPerformedRecently);

    // Start-of-run state: no cloud-backup manager.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static constexpr int kRecentSyncSeconds = 60;

    // Local time stamp at which the last sync of this run began.
    std::optional<int> lastSyncLocalTimestamp_;
};
