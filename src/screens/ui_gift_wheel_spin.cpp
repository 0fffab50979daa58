/*
 * Turns the gift wheel once and pays out what it lands on. The end angle is worked out first, and
 * the prize is granted from it before the tween starts. When the turn ends, a callback hands the
 * same angle to the finishing step, which works the prize out again for display, lights the wheel
 * and brings the action button back as Continue. prize_ links the two halves: it is set at the
 * start and taken out at the end.
 */
#include <utility>

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/reward_string_enum.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "screens/ui_gift_wheel_script.h"
#include "screens/ui_gift_wheel_sector_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

// The spin of the gift wheel and its end.

namespace {

constexpr float kButtonTweenSeconds = 0.25f;
constexpr float kPassPanelSpinY = 100;
constexpr float kSectorTweenSeconds = 0.75f;
constexpr int kSuccessHaptic = 4;

}  // namespace

void UIGiftWheelScript::Spin() {
    UIPopupScript* popup = UIPopupScript::Instance();
    ProgressManager* progress = ProgressManager::Instance();
    RewardManager* rewards = RewardManager::instance;
    // All checks come before the first change of state, so an early return leaves nothing half
    // done. A prize still held means a winning turn is under way, and a second call must not grant
    // another.
    if (popup == nullptr || popup->wheel == nullptr || progress == nullptr || rewards == nullptr || prize_ != nullptr) {
        return;
    }
    UIGiftWheelPanelScript* wheel = popup->wheel;
    const float delta = GetIntelligentRandomSpinDelta(wheel->transform()->localEulerZ());
    // delta is relative and end is absolute: a wheel at 30 with a delta of 1000 ends at 1030. The
    // value is passed on without being reduced to one turn.
    const float end = wheel->transform()->localEulerZ() + delta;

    // Decided and granted now, shown when the wheel stops: the prize is in
    // the store before the wheel moves, and the last-spin time locks the
    // wheel, so a game closed mid-spin neither loses nor repeats the spin.
    prizeType = GetPrizeType(end);
    prizeQty = GetPrizeQty(end);
    if (prizeType != nullptr) {
        prize_ = std::make_shared<RewardItem>(*prizeType, prizeQty, "GW_" + std::to_string(Helper::getUTCTimeStamp()));
        rewards->AddToProgress(*prize_, "GiftWheel");
        // Takes the amount just stored back off the displayed counter, so the counter does not
        // give the result away while the wheel turns.
        rewards->DecreaseCounterDisplayValue(*prize_);
    }
    // Compares addresses, not contents: only the shared Spin object itself counts. A null
    // prizeType gives false.
    progress->SetPreviousDailyGiftWasSpin(prizeType == &RewardStringEnum::Spin);
    progress->SetGiftWheelLastUsedTimestamp();
    // The wheel turns once: the shrinking button and the wheel do nothing more.
    if (shownDetails_ != nullptr) shownDetails_->actionButtonOnClick = [] {};

    engine::Transform* close = popup->closeButton->transform();
    // Read before the tween starts, because the scale is 0 once it completes. The button gets this
    // scale back as it is switched off, so it has its full size when it is next activated.
    const engine::Vec3 closeScale = close->localScale();
    const engine::Handle<engine::Button> closeButton = engine::HandleOf(popup->closeButton);
    engine::TweenScale(close, 0.0f, kButtonTweenSeconds).OnComplete([closeButton, closeScale] {
        if (engine::Button* button = closeButton.Get()) {
            button->transform()->SetLocalScale(closeScale);
            button->gameObject()->SetActive(false);
        }
    });
    engine::TweenScale(popup->actionButtonPanel->transform(), 0.0f, kButtonTweenSeconds);
    // Tweens are stopped under both the plain transform and the RectTransform, so that none still
    // running pulls the panel away from its new position.
    engine::TweenManager::Instance().KillTarget(popup->dropActionButtonPanel->transform());
    if (auto* pass = popup->dropActionButtonPanel->GetComponent<engine::RectTransform>()) {
        engine::TweenManager::Instance().KillTarget(pass);
        engine::TweenAnchorPosY(pass, kPassPanelSpinY, kButtonTweenSeconds).SetEase(engine::Ease::OutQuint);
    }
    FirebaseHelper::Log("GiftWheelSpin");
    wheel->RemovePointerDownAction();

    const engine::Handle<UIGiftWheelScript> self = engine::HandleOf(this);
    engine::TweenLocalRotate(wheel->transform(), delta, spinDuration)
        .SetRelative()
        .SetEase(engine::Ease::OutQuint)
        .OnComplete([self, end] {
            // The handle yields null if the script is destroyed while the wheel turns; the prize
            // is stored by then, and only the display is skipped. Passing end, not the wheel's
            // angle read back, keeps the shown prize the same as the granted one.
            if (UIGiftWheelScript* script = self.Get()) script->SpinningFinished(end);
        });
    // Shares spinDuration with the rotation so both finish together, though this fade is linear
    // while the wheel eases out.
    if (wheel->lightsNeutralBlur != nullptr) {
        engine::TweenFade(wheel->lightsNeutralBlur, 1, spinDuration).From().SetEase(engine::Ease::Linear);
    }
}

void UIGiftWheelScript::ShowSectorResult(int winningSector) const {
    UIPopupScript* popup = UIPopupScript::popup;
    if (popup == nullptr || popup->wheel == nullptr) return;
    engine::TweenPunchScale(popup->wheel->transform(), {0.05f, 0.05f, 0.05f}, kButtonTweenSeconds, 1, 1);
    for (int i = 0; i < kSectorCount; ++i) {
        UIGiftWheelSectorScript* sector = popup->wheel->GetSectorByIndex(i);
        if (sector == nullptr) continue;
        const bool won = i == winningSector;
        // Set on winners and losers alike, which also switches off rays left on from before.
        sector->rays->SetActive(won);
        if (won) {
            engine::TweenScale(sector->symbol->transform(), 1.15f, kSectorTweenSeconds).SetEase(engine::Ease::OutElastic);
            continue;
        }
        engine::TweenScale(sector->symbol->transform(), 0.75f, kSectorTweenSeconds).SetEase(engine::Ease::OutExpo);
        if (auto* group = sector->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true)) {
            engine::TweenFade(group, 0.5f, kSectorTweenSeconds);
        }
    }
}

void UIGiftWheelScript::SpinningFinished(float giftWheelEndRotation) {
    UIPopupScript* popup = UIPopupScript::popup;
    prizeType = GetPrizeType(giftWheelEndRotation);
    prizeQty = GetPrizeQty(giftWheelEndRotation);
    if (popup != nullptr && popup->wheel != nullptr) {
        popup->wheel->SwitchLight(prizeType != nullptr ? prizeType->StringValue : "");
    }
    // Empties prize_ and keeps the reward alive in the local pointer, which the Continue action
    // below then shares.
    std::shared_ptr<RewardItem> reward = std::exchange(prize_, nullptr);
    if (shownDetails_ != nullptr) {
        shownDetails_->actionButtonText = "Continue";
        if (popup != nullptr && popup->actionButtonText != nullptr) popup->actionButtonText->SetText("Continue");
        // Captures the reward but not the script, so Continue still works after the script is
        // gone. Popup and reward manager are looked up at the click for the same reason.
        shownDetails_->actionButtonOnClick = [reward] {
            if (UIPopupScript* shown = UIPopupScript::popup) shown->ClosePopup();
            if (reward != nullptr && RewardManager::instance != nullptr) {
                RewardManager::instance->ClaimReward(*reward, nullptr, "GiftWheel", true, true);
            }
        };
    }
    if (reward != nullptr) {
        if (UIManager::instance != nullptr) UIManager::instance->PlayLong(congratulations);
        if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kSuccessHaptic);
        ShowSectorResult(GiftWheelRotationToPrizeSectorIndex(giftWheelEndRotation));
    }
    // Undoes the shrinking to 0 done at the start of the spin. It runs without a reward too, or
    // the player would have no Continue button.
    if (popup != nullptr) engine::TweenScale(popup->actionButtonPanel->transform(), 1.0f, kButtonTweenSeconds);
}
