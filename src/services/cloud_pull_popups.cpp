/*
 * Builds the two popups of the cloud offer and links them into a loop: closing the offer opens the
 * confirmation, and going back reopens the offer. OnComplete is handed along by value through each
 * button callback and runs once the player declines for good or a load does not go through. The
 * offered text is held by CloudSaveManager, so both popups work from one snapshot.
 */
#include "services/cloud_pull_popups.h"

#include <memory>
#include <string>
#include <utility>

#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/text_form.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace CloudPullPopups {
namespace {

using Action = std::function<void()>;

void Show(std::shared_ptr<PopupDetails> details) {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(std::move(details), 0, 0, 0.4f);
}

void ClosePopup() {
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ClosePopup();
}

// The guard lets callers pass no completion at all, as calling an empty std::function throws.
void Run(const Action& action) {
    if (action) action();
}

void MarkAsked() {
    if (ProgressManager* progress = ProgressManager::Instance()) progress->SetHasUserBeenAskedToPullFromCloud(true);
}

// Highest completed level 2 gives 3; without a progress manager the answer is 1.
int NextLevel() {
    const ProgressManager* progress = ProgressManager::Instance();
    return (progress != nullptr ? progress->GetHighestCompletedLevel() : 0) + 1;
}

// Takes a pointer to member so that the field is read only after the null check on the UI manager.
std::string SymbolOf(std::string UIManager::*symbol) {
    return UIManager::instance != nullptr ? UIManager::instance->*symbol : std::string();
}

// The offer of the copy already taken, so going back shows the same one.
void ShowOffer(Action OnComplete) {
    CloudSaveManager* cloud = CloudSaveManager::instance;
    // Without a manager there is nothing to offer, so the step completes at once and the map is
    // not left waiting.
    if (cloud == nullptr) {
        Run(OnComplete);
        return;
    }
    // This reference is used only while the texts are built; the button callbacks do not capture
    // it.
    const std::string& offered = cloud->OfferedCloudProgress();
    auto details = std::make_shared<PopupDetails>();
    details->title = "Load Progress";
    details->symbol = SymbolOf(&UIManager::cloudSaveSymbolLarge);
    details->symbolAnimate = false;
    details->messageAbove = "Load your progress from cloud?";
    details->message = "<size=90><line-height=125%>Level " + TextForm(CloudSaveManager::GetProgressLevel(offered)) +
                       "\n" + TextForm(CloudSaveManager::GetProgressStars(offered)) + " stars</line-height></size>";
    details->isCloseButtonVisible = true;
    details->actionButtonText = "Load";
    // Captured by value, because the click comes after this function has returned.
    details->actionButtonOnClick = [OnComplete] {
        ClosePopup();
        // Looked up again at the click, since the manager seen when the popup was built may be
        // gone by then.
        CloudSaveManager* manager = CloudSaveManager::instance;
        const bool pulled = manager != nullptr && manager->PullProgressFromCloudAndRestartGame();
        // Marked after the pull, which replaces the local progress, so the mark goes onto the
        // progress that is then in place.
        MarkAsked();
        // After a pull the game restarts and the map's steps end here.
        if (!pulled) Run(OnComplete);
    };
    // Closing is not yet a refusal: nothing is marked and the pull flag stays until the
    // confirmation is answered.
    details->closeButtonOnClick = [OnComplete] { ShowCloudPullAreYouSurePopup(OnComplete); };
    Show(std::move(details));
}

}  // namespace

bool AnnounceIfDue() {
    const CloudSaveManager* cloud = CloudSaveManager::instance;
    if (cloud == nullptr || !cloud->ShouldWeAskCloudPull()) return false;
    // The tag is followed by a no-break space.
    DebugConsole::Log("[CloudSave]\xC2\xA0Pulling progress from cloud, should show popup here...");
    FirebaseHelper::Log("CloudPullPopupShown", {});
    return true;
}

void ShowCloudPullPopup(std::function<void()> OnComplete) {
    // The snapshot is taken here and not in ShowOffer, which also serves the way back; there a
    // fresh read could show another copy than the one first offered.
    if (CloudSaveManager* cloud = CloudSaveManager::instance) cloud->TakeOfferedCloudProgress();
    ShowOffer(std::move(OnComplete));
}

void ShowCloudPullAreYouSurePopup(std::function<void()> OnComplete) {
    const std::string level = TextForm(NextLevel());
    auto details = std::make_shared<PopupDetails>();
    details->title = "Are you sure?";
    details->symbol = SymbolOf(&UIManager::warningSymbolLarge);
    details->symbolAnimate = false;
    // Without a close button the choice is between the two buttons below.
    details->isCloseButtonVisible = false;
    details->messageSmallPrint =
        "If you do not load progress, you will\nstart over from <b><color=#EC930E>level " + level + "</color></b>.";
    details->negativeActionButtonText = "Yes, start from level " + level;
    details->negativeActionButtonOnClick = [OnComplete] {
        ClosePopup();
        // Ends an offer that rests on the flag. A local record scoring 0 still qualifies through
        // the other test in ShouldWeAskCloudPull.
        if (GameManager::instance != nullptr) GameManager::instance->shouldPullFromCloud = false;
        MarkAsked();
        FirebaseHelper::Log("CloudPullPopupOutcome", {FirebaseHelper::FirebaseParameter("outcome", "no")});
        Run(OnComplete);
    };
    details->actionButtonText = "NO, GO BACK";
    // Calls ShowOffer directly, keeping the snapshot already taken.
    details->actionButtonOnClick = [OnComplete] { ShowOffer(OnComplete); };
    Show(std::move(details));
}

}  // namespace CloudPullPopups
