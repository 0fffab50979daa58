#include "services/cloud_save_manager.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/persistent_singleton.h"

CloudSaveManager* CloudSaveManager::instance = nullptr;

void CloudSaveManager::ResetRunState() {
    instance = nullptr;
}

void CloudSaveManager::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
}

void CloudSaveManager::OnDestroy() { ReleaseInstance(instance, this); }

void CloudSaveManager::SyncCloudProgress(bool skipIfPerformedRecently) {
    const int now = Helper::getLocalTimeStamp();
    if (skipIfPerformedRecently && lastSyncLocalTimestamp_ &&
        std::int64_t{now} - *lastSyncLocalTimestamp_ < kRecentSyncSeconds) {
        DebugConsole::Log("[CloudSave] Skip cloud sync because it was performed recently");
        return;
    }
    lastSyncLocalTimestamp_ = now;
}
