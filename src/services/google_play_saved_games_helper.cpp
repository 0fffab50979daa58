/*
 * Keeps one cloud saved game in step with the local progress record through a chain of callbacks:
 * sign in, open, read, compare and, if the local record is higher, commit. cloudSaveStatus follows
 * the chain from connecting to syncing and ends at saved, error or idle. The steps share static
 * state, so they work without an object. Local progress is never replaced here; a higher cloud
 * copy at most raises the pull flag on GameManager.
 */
#include "services/google_play_saved_games_helper.h"

#include <memory>

#include "build_settings.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/cloud_save_status.h"
#include "services/game_services_helper.h"
#include "services/unreadable_cloud_copy.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr const char* kCorruptData = "xx{";

void SetPullFlag(bool value) {
    // Without a GameManager the change is dropped, not remembered for later.
    if (GameManager::instance != nullptr) GameManager::instance->shouldPullFromCloud = value;
}

}  // namespace

// Statics keep their values between runs: a leftover saved status could make the next
// SignInToCloud show the popup instead of syncing.
void GooglePlaySavedGamesHelper::ResetRunState() {
    gameMetadata.reset();
    cloudProgress.reset();
    isForceWriteCorruptData = false;
    isForceWriteEmptyData = false;
    cloudSaveStatus = CloudSaveStatus::kIdle;
}

void GooglePlaySavedGamesHelper::SignInToCloud(bool silent) {
    // Both tests are needed, because the status may still say saved from an earlier sync when the
    // player is no longer signed in.
    if (GameServicesHelper::IsUserAuthenticated() && cloudSaveStatus == CloudSaveStatus::kSaved) {
        ShowBackedUpPopup();
        return;
    }
    cloudSaveStatus = CloudSaveStatus::kConnecting;
    DebugConsole::Log("[CloudSave] Initializing Google Play Games for Cloud Save...");
    GameServicesHelper::initAndroid(
        false,
        [] {
            DebugConsole::Log("[CloudSave] Opening PB autosave");
            SyncDataToGooglePlaySavedGames();
        },
        [silent] {
            DebugConsole::LogWarning("[CloudSave] Failed to initialize Google Play Games");
            // The one effect of `silent`: a failed quiet attempt goes back to idle, while one the
            // player asked for shows as an error.
            cloudSaveStatus = silent ? CloudSaveStatus::kIdle : CloudSaveStatus::kError;
        });
}

void GooglePlaySavedGamesHelper::ShowBackedUpPopup() {
    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup == nullptr) return;
    auto details = std::make_shared<PopupDetails>();
    details->title = "Cloud Backup";
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->cloudSaveSymbolSuccessLarge;
    details->symbolAnimate = false;
    details->message = "Your progress is backed up to your Google Play Games account.";
    details->actionButtonText = "Continue";
    details->isCloseButtonVisible = false;
    popup->ShowPopup(details, 0, 0, 0.4f);
}

void GooglePlaySavedGamesHelper::SyncDataToGooglePlaySavedGames() {
    cloudSaveStatus = CloudSaveStatus::kSyncing;
    // Tested again because the force-write hooks come here without going through SignInToCloud.
    // Idle then overwrites the syncing status set just above, so the status does not hang.
    if (!GameServicesHelper::IsUserAuthenticated()) {
        cloudSaveStatus = CloudSaveStatus::kIdle;
        DebugConsole::Log("[CloudSave] Not logged in to Google Play Games");
        return;
    }
    platform::GameServices::Current().OpenSavedGame(saveGameFileName, OnSavedGameOpened);
}

void GooglePlaySavedGamesHelper::OnSavedGameOpened(const platform::SavedGameOpenResult& opened) {
    if (!opened.succeeded) {
        DebugConsole::LogWarning("[CloudSave] Failed to open cloud file");
        cloudSaveStatus = CloudSaveStatus::kError;
        return;
    }
    DebugConsole::Log("[CloudSave] Successfully opened cloud file");
    gameMetadata = opened.metadata;
    // The read callback carries its own copy of the metadata, so a later open that replaces
    // gameMetadata does not change which game this sync writes to.
    platform::GameServices::Current().ReadSavedGameData(
        opened.metadata,
        [game = opened.metadata](const platform::SavedGameReadResult& read) { OnSavedGameRead(game, read); });
}

void GooglePlaySavedGamesHelper::OnSavedGameRead(const platform::SavedGameMetadata& game,
                                                 const platform::SavedGameReadResult& read) {
    ProgressManager* progress = ProgressManager::Instance();
    // A missing progress store counts as a failed read, since there would be nothing to compare
    // with or to write.
    if (!read.succeeded || progress == nullptr) {
        DebugConsole::LogWarning("[CloudSave] Data read failed");
        cloudSaveStatus = CloudSaveStatus::kError;
        return;
    }
    // Taken once, so the text that is compared is the same text that may be written below.
    const std::string local = progress->GetDataAsJson();
    // Stored before the cloud copy is judged, so GetCloudProgress can return text that the checks
    // below turn down.
    cloudProgress = read.data;
    const std::int64_t cloudHighness = CloudSaveManager::GetProgressHighness(read.data);
    const std::int64_t localHighness = CloudSaveManager::GetProgressHighness(local);
    DebugConsole::Log("[CloudSave] Cloud data read (highness " + TextForm(cloudHighness) + ")");

    // The hooks come before the unreadable check; after it, a cloud copy already damaged would end
    // the sync before they could write. With both set, the corrupt data wins.
    if (BuildSettings::kDevelopmentBuild && isForceWriteCorruptData) {
        Write(game, kCorruptData);
    } else if (BuildSettings::kDevelopmentBuild && isForceWriteEmptyData) {
        Write(game, "");
    } else if (UnreadableCloudCopy::KeepIfUnreadable(read.data, "cloud saved game")) {
        // Ends without a write, so this sync leaves the unreadable cloud copy in place.
        cloudSaveStatus = CloudSaveStatus::kError;
    } else if (cloudHighness >= localHighness) {
        // With cloud 120 and local 80 the offer is raised, unless the player was already asked, in
        // which case the flag stays as it was. With 100 on both sides it is cleared.
        if (localHighness < cloudHighness && !progress->GetHasUserBeenAskedToPullFromCloud()) {
            SetPullFlag(true);
            DebugConsole::Log("[CloudSave] Higher data in the cloud exists");
        } else if (localHighness == cloudHighness) {
            // An offer made for an earlier cloud copy is no longer worth taking.
            SetPullFlag(false);
        }
        // Saved here means the cloud holds at least as much as the device, so no write was needed.
        cloudSaveStatus = CloudSaveStatus::kSaved;
    } else {
        DebugConsole::Log("[CloudSave] Update cloud progress (local data is higher than cloud)");
        SetPullFlag(false);
        // While this is set, the branch above raises no new pull offer, even if a later cloud copy
        // is higher.
        progress->SetHasUserBeenAskedToPullFromCloud(true);
        // The status stays at syncing until the commit answers inside Write.
        Write(game, local);
    }
}

void GooglePlaySavedGamesHelper::Write(const platform::SavedGameMetadata& game, const std::string& text) {
    const std::string description = "Saved game at " + Helper::getLocalTime().ToString();
    platform::GameServices::Current().CommitSavedGame(game, description, text, [](bool succeeded) {
        if (succeeded) {
            DebugConsole::Log("[CloudSave] Successfully wrote cloud file");
            cloudSaveStatus = CloudSaveStatus::kSaved;
        } else {
            DebugConsole::LogWarning("[CloudSave] Failed to write to cloud file");
            cloudSaveStatus = CloudSaveStatus::kError;
        }
    });
}

void GooglePlaySavedGamesHelper::ForceWriteCorruptData() {
    if (!BuildSettings::kDevelopmentBuild) return;
    // Must be set before the sync, as OnSavedGameRead looks at it. If the sync stops early for
    // lack of a sign-in, the hook stays armed for the next one.
    isForceWriteCorruptData = true;
    SyncDataToGooglePlaySavedGames();
}

void GooglePlaySavedGamesHelper::ForceWriteEmptyData() {
    if (!BuildSettings::kDevelopmentBuild) return;
    isForceWriteEmptyData = true;
    SyncDataToGooglePlaySavedGames();
}
