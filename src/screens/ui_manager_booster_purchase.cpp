// The booster purchase popup: a pregame booster bought from its level start
// slot, or the in-level meteor, bought or claimed once for free.

#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "frame/firebase_helper.h"
#include "frame/scene_names.h"
#include "frame/text_form.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "screens/level_flow_store_calls.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr int kSuccessHaptic = 4;
constexpr const char* kMeteor = "meteor";
// Where "Let us know" leads: a setting of the build.
constexpr const char* kSupportPageUrl = "https://www.quillmoor.com/pomberly/support";

// The two managers are checked separately, so a missing one does not silence the other.
void Celebrate() {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(UIManager::instance->purchaseSound);
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kSuccessHaptic);
}

// Counts up the meteor button by multiplier, but only in the play scene; anywhere else the call
// does nothing.
void AnimateMeteorButton(int multiplier) {
    if (UIManager::instance == nullptr || engine::SceneManager::ActiveSceneName() != SceneNames::kPlay)
        return;
    UIManager::instance->AnimateCounter(UIManager::instance->uiMeteorButton.Get(), multiplier);
}

std::string TestFeatureText() {
    // The first literal is made a std::string because two bare literals cannot be joined with +.
    // The u and link tags close in the reverse of their opening order.
    return std::string("<sprite name=info-white>") + " This is a test feature. " + "<u><link=\"" +
           kSupportPageUrl + "\">Let us know</link></u>" + " how you like it!";
}

}  // namespace

// Fills in the popup and gives its button one of two actions, chosen by isFree.
// AddToItemCountFunction is used only by the free one. The actions run after this call has
// returned, so they capture copies and not the reference parameters.
void UIManager::ShowBoosterPurchasePopup(const std::string& name, const std::string& referenceName,
                                         const std::string& iapProductId, const std::string& description,
                                         const std::string& symbol, int multiplier,
                                         const std::optional<std::string>& price,
                                         std::function<void(int)> AddToItemCountFunction,
                                         std::function<void()> OnClose, bool isFree,
                                         bool showTestFeatureText) {
    // Logged before the popup is looked up, so the event is sent even if there is no popup to
    // show.
    FirebaseHelper::Log("BoosterPurchasePopupOpen",
                        {FirebaseHelper::FirebaseParameter("boosterName", referenceName)});

    auto details = std::make_shared<PopupDetails>();
    details->title = name;
    details->messageSmallPrint = description;
    details->symbol = symbol;
    details->symbolAnimate = false;
    details->symbolMultiplier = "x" + TextForm(multiplier);
    // A paid offer without a price gets an empty label; value_or avoids the exception that value()
    // would throw.
    details->actionButtonText = isFree ? std::string("FREE") : price.value_or("");
    // The same callback also ends both success paths below, so the caller is told whether the
    // player closes the popup or gets the items.
    details->closeButtonOnClick = OnClose;
    details->isCloseButtonVisible = true;
    if (showTestFeatureText) details->infoText = TestFeatureText();

    // Tested on referenceName, since name is only the title the player sees.
    const bool isMeteor = referenceName == kMeteor;
    if (isFree) {
        details->actionButtonOnClick = [isMeteor, multiplier, AddToItemCountFunction, OnClose] {
            // The one path that adds the items itself: nothing is bought. They
            // are stored before the button counts them up.
            if (isMeteor) ProgressManager::Instance()->SetFreeMeteorPurchased(true);
            if (AddToItemCountFunction) AddToItemCountFunction(multiplier);
            if (isMeteor) AnimateMeteorButton(multiplier);
            Celebrate();
            if (OnClose) OnClose();
        };
    } else {
        // Only a success action is handed over: without a successful purchase there is no sound,
        // no counting up and no OnClose from here.
        details->actionButtonOnClick = [iapProductId, isMeteor, multiplier, OnClose] {
            // The store grants the items before the success action runs.
            LevelFlowStoreCalls::PurchaseProduct(
                iapProductId,
                [isMeteor, multiplier, OnClose] {
                    Celebrate();
                    if (isMeteor) AnimateMeteorButton(multiplier);
                    if (OnClose) OnClose();
                },
                "BoosterPurchasePopup");
        };
    }
    if (UIPopupScript* popup = UIPopupScript::Instance())
        popup->ShowPopup(std::move(details), 0, 0, kSlideInSeconds);
}
