/*
 * Shows the starter pack button while its offer runs, keeps the countdown current and opens the
 * popup that sells the pack. Setup first decides whether the offer starts now, then reveals the
 * button if StarterPackShouldBeVisible holds; Update checks this again and hides the button once
 * the offer has ended. Purchase state, level and remaining time come from ProgressManager, so the
 * button keeps just its display flags. ShowStatusPopup is static and needs no button; its two
 * exits, closing and buying, share one completion.
 */
#include "ui/ui_starter_pack_button_script.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/reward_item.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "services/iap_manager.h"
#include "ui/close_popup_if_showing.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

// Counts Update calls, not time: about two refreshes a second at 60 frames per second.
constexpr int kRefreshEveryFrames = 30;
constexpr int kSuccessFeedback = 4;
// Matches the quantity of Spin and Laser in the bundle below; change them together, or the
// counters animate by another amount than the pack lists.
constexpr int kCountedUpBoosters = 3;
constexpr float kSlideInSeconds = 0.4f;

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

std::shared_ptr<RewardItem> Content(const RewardStringEnum& kind, int quantity) {
    return std::make_shared<RewardItem>(kind, quantity);
}

}  // namespace

void UIStarterPackButtonScript::Setup() {
    SetButtonVisibility(false);
    allowUpdate = false;
    // Runs before the timer and the visibility check: it may record the start time on which the
    // seconds remaining depend.
    isDisplayedFirstTime = CheckDisplayForFirstTime();
    if (attentionTag != nullptr) attentionTag->SetActive(true);
    if (mapScreenButton != nullptr) mapScreenButton->onClick().ReplaceListeners([] { ShowStatusPopup(nullptr); });
    if (clock != nullptr) clock->SetActive(true);
    RefreshTimer();
    if (animator != nullptr) animator->SetEnabled(true);
    if (StarterPackShouldBeVisible()) {
        allowUpdate = true;
        SetButtonVisibility(true);
    }
}

int UIStarterPackButtonScript::SecondsRemaining() const {
    const ProgressManager* progress = Progress();
    return progress != nullptr ? progress->GetStarterPackSecondsRemaining() : 0;
}

// There is no upper level limit here: an offer first shown at level 30 stays up when the player
// reaches 35, as long as time remains. IsStarterPackEnabled is likewise asked only before the
// first display.
bool UIStarterPackButtonScript::StarterPackShouldBeVisible() const {
    const ProgressManager* progress = Progress();
    return progress != nullptr && !progress->GetStarterPackPurchased() &&
           progress->GetHighestCompletedLevel() >= kFirstLevel && SecondsRemaining() > 0;
}

bool UIStarterPackButtonScript::CheckDisplayForFirstTime() {
    ProgressManager* progress = Progress();
    if (progress == nullptr) return false;
    const int highest = progress->GetHighestCompletedLevel();
    // Both ends count: 22 and 33 pass, 21 and 34 do not.
    if (highest < kFirstLevel || highest > kLastFirstDisplayLevel) return false;
    // A stored time other than 0 means the offer has been shown before, so a later Setup returns
    // here and cannot restart the window.
    if (progress->GetStarterPackFirstShowedTimestamp() != 0 || progress->GetStarterPackPurchased()) return false;
    if (!FirebaseHelper::IsStarterPackEnabled()) return false;
    progress->SetStarterPackFirstShowedTimestamp();
    return true;
}

void UIStarterPackButtonScript::SetButtonVisibility(bool status) {
    isVisible = status;
    gameObject()->SetActive(status);
    if (status) {
        transform()->SetAsFirstSibling();
    } else {
        transform()->SetAsLastSibling();
    }
}

void UIStarterPackButtonScript::RefreshTimer() {
    if (timerText != nullptr) timerText->SetText(Helper::GetFormattedTimeRemaining(SecondsRemaining(), "Finished", true));
}

void UIStarterPackButtonScript::Update() {
    if (frame % kRefreshEveryFrames == 0 && allowUpdate) {
        RefreshTimer();
        if (!StarterPackShouldBeVisible()) {
            allowUpdate = false;
            SetButtonVisibility(false);
        }
    }
    ++frame;
}

void UIStarterPackButtonScript::ShowStatusPopup(std::function<void()> OnComplete) {
    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup == nullptr) return;
    auto details = std::make_shared<PopupDetails>();
    // Weak, since the details own the click handler that captures this; a shared pointer there
    // would form a cycle and the details would never be freed.
    const std::weak_ptr<PopupDetails> shown = details;
    details->title = "Starter Pack";
    details->subtitle = "Rocket Boost";
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->starterPackSymbolLarge;
    details->symbolAnimate = false;
    details->isCloseButtonVisible = true;
    auto bundle = std::make_shared<UIRewardsBundlePanel>();
    bundle->title = "60% Off";
    bundle->GetSecondsRemaining = [] {
        const ProgressManager* progress = Progress();
        return progress != nullptr ? progress->GetStarterPackSecondsRemaining() : 0;
    };
    bundle->rewardItems = {Content(RewardStringEnum::Spin, 3), Content(RewardStringEnum::Laser, 3),
                           Content(RewardStringEnum::Bomb, 2), Content(RewardStringEnum::FlashBomb, 2),
                           Content(RewardStringEnum::ColorBomb, 2)};
    details->rewardsBundle = std::move(bundle);
    const std::string productId = IAPManager::ProductId(kProductSuffix);
    details->actionButtonText =
        IAPManager::instance != nullptr ? IAPManager::instance->GetLocalizedProductPriceString(productId) : "N/A";
    // The close button and a purchase both end the offer: its completion runs once.
    auto completion = std::make_shared<std::function<void()>>(std::move(OnComplete));
    const auto complete = [completion] {
        // Emptied before the call, so a completion that leads back here finds nothing to run. A
        // moved-from std::function has an unspecified value, hence the explicit nullptr.
        std::function<void()> action = std::move(*completion);
        *completion = nullptr;
        if (action) action();
    };
    details->actionButtonOnClick = [productId, shown, complete] {
        // Checked at the tap, not when the popup opens, because the state may have changed in
        // between. Without a store manager the button shows "N/A" and a tap does nothing.
        const ProgressManager* progress = Progress();
        if (progress == nullptr || progress->GetStarterPackPurchased() || IAPManager::instance == nullptr) return;
        IAPManager::instance->PurchaseProduct(
            productId,
            [shown, complete] {
                // The feedback runs whether or not the popup is still open; only the completion
                // depends on that.
                UIManager* ui = UIManager::instance;
                if (ui != nullptr) ui->PlayLong(ui->purchaseSound);
                if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kSuccessFeedback);
                if (ui != nullptr) {
                    ui->AnimateCounter(ui->GetSpinCounter(), kCountedUpBoosters);
                    ui->AnimateCounter(ui->GetLaserCounter(), kCountedUpBoosters);
                }
                // A late delivery finds the offer gone with its scene, or
                // closed and completed already: a step of the map never
                // runs twice, nor for a map that is gone.
                if (ClosePopupIfShowing(shown)) complete();
            },
            "StarterPackPopup");
    };
    details->closeButtonOnClick = [complete] {
        // Closed first, so that a popup opened by the completion is not the one closed here.
        if (UIPopupScript* open = UIPopupScript::Instance()) open->ClosePopup();
        complete();
    };
    popup->ShowPopup(details, 0, 0, kSlideInSeconds);
    FirebaseHelper::Log("StarterPackPopupShown");
}
