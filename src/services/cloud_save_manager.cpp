/*
 * Decides when progress is synced, when a cloud copy is offered and which of two copies wins,
 * leaving the saved-game transfer to GooglePlaySavedGamesHelper. Copies are compared by one
 * highness number, so each choice is an integer comparison. A pull runs in a fixed order:
 * TakeOfferedCloudProgress stores the text, then PullProgressFromCloudAndRestartGame checks it
 * against the local record and applies it. The pull flag lives in GameManager; the conflict path
 * raises it, and a pull attempt that reaches the comparison clears it.
 */
#include "services/cloud_save_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/persistent_singleton.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "services/google_play_saved_games_helper.h"
#include "services/unreadable_cloud_copy.h"

namespace {

// Inclusive: 4 completed levels still qualify, 5 do not.
constexpr int kHighestLevelOfferedAPull = 4;

bool PullFlag() { return GameManager::instance != nullptr && GameManager::instance->shouldPullFromCloud; }

// Without a GameManager the value is dropped, and PullFlag then reads as false.
void SetPullFlag(bool value) {
    if (GameManager::instance != nullptr) GameManager::instance->shouldPullFromCloud = value;
}

std::string LocalProgressText() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetDataAsJson() : std::string();
}

}  // namespace

CloudSaveManager* CloudSaveManager::instance = nullptr;

void CloudSaveManager::ResetRunState() {
    instance = nullptr;
    GooglePlaySavedGamesHelper::ResetRunState();
}

void CloudSaveManager::Awake() {
    // The result is kept so that Start signs in only from the component that holds the instance.
    isInstance_ = ClaimPersistentInstance(instance, this);
}

void CloudSaveManager::Start() {
    if (isInstance_) GooglePlaySavedGamesHelper::SignInToCloud(true);
}

void CloudSaveManager::OnDestroy() { ReleaseInstance(instance, this); }

void CloudSaveManager::SyncCloudProgress(bool skipIfPerformedRecently) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // The optional is empty until the first sync, so that one is never skipped. After a sync at
    // 100 s, a skippable call at 159 s is dropped and one at 160 s goes through.
    if (skipIfPerformedRecently && lastCloudSyncTimestampInThisSession_ &&
        now - *lastCloudSyncTimestampInThisSession_ < kRecentSyncSeconds) {
        DebugConsole::Log("[CloudSave] Skip cloud sync because it was performed recently");
        return;
    }
    // Recorded before the sync starts and whatever its outcome. A forced sync restarts the 60 s
    // window too, while a skipped call leaves it alone.
    lastCloudSyncTimestampInThisSession_ = now;
    GooglePlaySavedGamesHelper::SyncDataToGooglePlaySavedGames();
}

bool CloudSaveManager::ShouldWeAskCloudPull() const {
    const ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr || progress->GetHighestCompletedLevel() > kHighestLevelOfferedAPull) return false;
    const std::optional<std::string>& cloud = GetCloudProgress();
    // Exactly 0 means a valid record with no stars and no boosters counted; an invalid local text
    // scores -1 and does not pass as fresh.
    if (GetProgressHighness(progress->GetDataAsJson()) == 0 && cloud && GetProgressHighness(*cloud) > 0)
        return true;
    return PullFlag();
}

const std::string& CloudSaveManager::TakeOfferedCloudProgress() {
    // Stores a copy, because a later sync may replace the text behind GetCloudProgress while the
    // popup is open.
    offeredCloudProgress_ = GetCloudProgress().value_or("");
    return offeredCloudProgress_;
}

bool CloudSaveManager::PullProgressFromCloudAndRestartGame() {
    ProgressManager* progress = ProgressManager::Instance();
    if (progress == nullptr) return false;
    // Scored again at the moment of the click, as the local record may have grown since the offer
    // opened. Equal scores load nothing: 3 stars without boosters are 300,000,000 on both sides,
    // and <= refuses.
    if (GetProgressHighness(offeredCloudProgress_) <= GetProgressHighness(progress->GetDataAsJson())) {
        DebugConsole::Log("[CloudSave] The local progress is no longer below the offered cloud copy: nothing loaded");
        SetPullFlag(false);
        return false;
    }
    if (!progress->SetProgressFromCloudString(offeredCloudProgress_)) {
        SetPullFlag(false);
        return false;
    }
    // Cleared before the scene change so that the menu does not start with the old request still
    // set.
    SetPullFlag(false);
    FirebaseHelper::Log("CloudPullPopupOutcome", {FirebaseHelper::FirebaseParameter("outcome", "yes")});
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMenu);
    // The popup relies on true to mean that the progress was replaced, and then does not run its
    // completion step.
    return true;
}

const std::optional<std::string>& CloudSaveManager::GetCloudProgress() {
    return GooglePlaySavedGamesHelper::cloudProgress;
}

std::int32_t CloudSaveManager::GetCloudAvailability() {
    return GooglePlaySavedGamesHelper::cloudSaveStatus;
}

void CloudSaveManager::ResolveConflictForCloudProgress(std::string_view value, std::string_view changeReason) {
    DebugConsole::Log("[CloudSave] Detected a change in cloudprogress in cloud, the reason for change is " +
                      std::string(changeReason));
    const std::string local = LocalProgressText();
    // Identical texts need neither a flag nor a write to the store.
    if (value == local) return;
    // Has to come before the scoring: an unreadable text would score -1, lose to a valid local
    // record and be overwritten below.
    if (UnreadableCloudCopy::KeepIfUnreadable(value, "cloud key-value copy")) return;
    const std::int64_t valueHighness = GetProgressHighness(value);
    const std::int64_t localHighness = GetProgressHighness(local);
    // The cloud's text wins a tie.
    const bool keepValue = valueHighness >= localHighness;
    const ProgressManager* progress = ProgressManager::Instance();
    // The flag asks for an offer only when the cloud's text won, holds some progress and the
    // player is still within the level limit. Without a progress manager it is not raised.
    if (keepValue && progress != nullptr && progress->GetHighestCompletedLevel() <= kHighestLevelOfferedAPull &&
        valueHighness > 0)
        SetPullFlag(true);
    DebugConsole::Log("[CloudSave] Update cloudProgress through conflict, old highness " + TextForm(valueHighness) +
                      ", new highness " + TextForm(std::max(valueHighness, localHighness)));
    platform::CloudKeyValueStore& store = platform::CloudKeyValueStore::Current();
    // The winner is written back whole; the two records are not merged. With 12 stars each, 5
    // boosters in the cloud against 7 here compare as 1,200,000,005 and 1,200,000,007, so the
    // local text is stored.
    store.SetString("cloudProgress", keepValue ? value : std::string_view(local));
    store.Synchronize();
}

// Only reports the change and writes nothing to the store. The answer is false for the initial
// sync and true otherwise.
bool CloudSaveManager::OnCloudChange(const std::vector<std::string>& /*changedKeys*/,
                                     platform::CloudChangeReason changeReason) {
    platform::CloudKeyValueStore& store = platform::CloudKeyValueStore::Current();
    switch (changeReason) {
        case platform::CloudChangeReason::AccountChange:
            DebugConsole::Log("[CloudSave] Account Change, highestLevelStarted on Cloud: " +
                              TextForm(store.GetInt("highestLevelStarted").value_or(0)));
            return true;
        case platform::CloudChangeReason::QuotaViolationChange:
            DebugConsole::LogError("iCloud quota violation");
            return true;
        case platform::CloudChangeReason::InitialSyncChange:
            DebugConsole::Log("[CloudSave] Initial Sync Change, progress highness on Cloud: " +
                              TextForm(GetProgressHighness(store.GetString("cloudProgress").value_or(""))));
            return false;
        case platform::CloudChangeReason::ServerChange:
            return true;
    }
    // Reached only by a value outside the listed reasons.
    return true;
}

void CloudSaveManager::ClearAllKeys() {
    platform::CloudKeyValueStore& store = platform::CloudKeyValueStore::Current();
    // Overwrites this one entry; "highestLevelStarted", which OnCloudChange reads, is left as it
    // is.
    store.SetString("cloudProgress", "");
    store.Synchronize();
}
