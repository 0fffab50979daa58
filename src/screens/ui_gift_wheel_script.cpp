/*
 * Runs the daily gift on the map: the button with its countdown, and the popup with the wheel.
 * Opening the popup refreshes the availability, draws the layout from a seed and builds either a
 * spin or a locked popup. Update() keeps the countdown current and, while that popup is on show,
 * moves the pointer or closes a locked wheel whose wait is over. shownDetails_ tells it whether
 * the shared popup still shows this wheel.
 */
#include "screens/ui_gift_wheel_script.h"

#include <cmath>

#include "board/play_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "events/reward_manager.h"
#include "frame/debug_console.h"
#include "frame/helper.h"
#include "frame/vibration_manager.h"
#include "frame/reward_string_enum.h"
#include "progress/progress_manager.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "services/game_notifications_script.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

constexpr int kLayoutAttempts = 5;
constexpr int kSectorTargetUsdCents = 100;
constexpr int kTutorialHandUntilLevel = 22;
constexpr float kTutorialHandDelay = 0.25f;
constexpr int kPassUnitFontSize = 54;
// Where a pin starts pushing the pointer, and how far it pushes it.
constexpr float kPointerPinOffset = 5;
// With the offset of 5, a pin lets go of the pointer at 5 - 12.5 = -7.5 degrees, which is where
// one sector ends and the next begins in GiftWheelRotationToPrizeSectorIndex(); change them
// together.
constexpr float kPointerPushZone = 12.5f;
constexpr float kPointerPushFactor = 3;
constexpr float kPointerSwingBack = 0.8f;

ProgressManager* Progress() {
    return ProgressManager::Instance();
}

}  // namespace

// Sector 0 reaches from -7.5 up to 37.5 degrees, and each further sector takes the next 45. An
// angle of -1000 becomes -992.5, then 87.5 after three turns are added, and 87.5 / 45 gives sector
// 1.
int UIGiftWheelScript::GiftWheelRotationToPrizeSectorIndex(float giftWheelEndRotation) {
    float value = giftWheelEndRotation + 7.5f;
    while (value < 0) value += 360;
    // The remainder folds angles past a full turn back: 400 gives 407.5 / 45, so 9, and then
    // sector 1.
    return static_cast<int>(std::floor(value / 45)) % kSectorCount;
}

// Turns backwards by 1000 to 1360 degrees whatever the starting angle. The random part spans one
// full turn, so the wheel can stop at any sector.
float UIGiftWheelScript::GetIntelligentRandomSpinDelta(float) {
    return -1000 - engine::Random::Range(0.0f, 360.0f);
}

const RewardStringEnum* UIGiftWheelScript::GetPrizeType(float giftWheelEndRotation) const {
    if (giftWheelLayout == nullptr) return nullptr;
    const auto index = static_cast<std::size_t>(GiftWheelRotationToPrizeSectorIndex(giftWheelEndRotation));
    if (index >= giftWheelLayout->sectors.size() || giftWheelLayout->sectors[index] == nullptr) return nullptr;
    return giftWheelLayout->sectors[index]->itemType();
}

// Uses the same index as GetPrizeType(), so one angle gives a matching type and quantity; 0 stands
// for a missing layout or sector.
int UIGiftWheelScript::GetPrizeQty(float giftWheelEndRotation) const {
    if (giftWheelLayout == nullptr) return 0;
    const auto index = static_cast<std::size_t>(GiftWheelRotationToPrizeSectorIndex(giftWheelEndRotation));
    if (index >= giftWheelLayout->sectors.size() || giftWheelLayout->sectors[index] == nullptr) return 0;
    return giftWheelLayout->sectors[index]->quantity;
}

bool UIGiftWheelScript::HasEqualNeighbours(const GiftWheelDefinition& layout) {
    const std::size_t count = layout.sectors.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& a = layout.sectors[i];
        // The remainder closes the ring: with eight sectors, index 7 is compared with index 0.
        // Quantities do not count, so 5 and 10 of one type are equal neighbours.
        const auto& b = layout.sectors[(i + 1) % count];
        if (a != nullptr && b != nullptr && a->itemTypeString == b->itemTypeString) return true;
    }
    return false;
}

std::shared_ptr<GiftWheelDefinition> UIGiftWheelScript::GenerateGiftWheelLayout(int lastUsedTimestamp) {
    auto layout = std::make_shared<GiftWheelDefinition>();
    RewardManager* rewards = RewardManager::instance;
    ProgressManager* progress = Progress();
    if (rewards == nullptr || progress == nullptr) return layout;
    // The same last spin time and progress id give the same seeds, so opening the popup again is
    // no new roll. For time 1000, id 7 and the first attempt the seed is GiftWheelLayout_1000_7_0.
    const std::string seedBase =
        "GiftWheelLayout_" + std::to_string(lastUsedTimestamp) + "_" + std::to_string(progress->GetProgressId());
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        layout->sectors = rewards->GenerateRewardItemSequence(
            seedBase + "_" + std::to_string(attempt), kSectorCount, [](int) { return kSectorTargetUsdCents; }, true,
            -1, true, false);
        if (!HasEqualNeighbours(*layout)) break;
    }
    return layout;
}

void UIGiftWheelScript::OnEnable() {
    // Enabling the object again must not add a second click listener, which would open the popup
    // twice per press. The unlock state below is therefore read on the first enabling only.
    if (bound_) return;
    bound_ = true;
    ProgressManager* progress = Progress();
    if (giftWheelButton != nullptr) {
        giftWheelButton->onClick().AddListener([this] {
            if (UIManager::instance != nullptr) UIManager::instance->RemoveTutorialHand();
            ShowGiftWheelPopup();
        });
    }
    isGiftWheelUnlocked = progress != nullptr && progress->IsGiftWheelUnlocked();
    if (giftWheelButton != nullptr) giftWheelButton->gameObject()->SetActive(isGiftWheelUnlocked);
    if (counter != nullptr) counter->SetActive(false);
    isNewGiftAvailable = progress != nullptr && progress->GetSecondsToNextAvailableGiftWheelSpin() <= 0;
    if (progress == nullptr || progress->GetHighestCompletedLevel() > kTutorialHandUntilLevel || !isNewGiftAvailable ||
        !isGiftWheelUnlocked || giftWheelButton == nullptr) {
        return;
    }
    // The button may be destroyed during the delay; the handle then gives null where a plain
    // pointer would dangle.
    const engine::Handle<engine::Button> button = engine::HandleOf(giftWheelButton);
    Helper::PerformWithDelay(kTutorialHandDelay, [button] {
        engine::Button* shown = button.Get();
        if (shown == nullptr || UIManager::instance == nullptr) return;
        engine::Transform* parent = shown->transform()->parent();
        UIManager::instance->PlaceTutorialHand(shown->transform()->localPosition(), parent, true);
    });
}

void UIGiftWheelScript::RefreshAvailability() {
    const int seconds = Progress() != nullptr ? Progress()->GetSecondsToNextAvailableGiftWheelSpin() : 0;
    isNewGiftAvailable = seconds <= 0;
    timeLeft = isNewGiftAvailable ? "" : Helper::GetFormattedTimeRemaining(seconds, "Finished", true);
    if (counter != nullptr) counter->SetActive(!isNewGiftAvailable && isGiftWheelUnlocked);
    if (counterText != nullptr) counterText->SetText(timeLeft);
}

void UIGiftWheelScript::Update() {
    if (!isGiftWheelUnlocked) return;
    time += engine::Time::deltaTime();
    RefreshAvailability();
    if (giftWheelButton != nullptr) {
        engine::Transform* turn = turningWheel != nullptr ? turningWheel : giftWheelButton->transform();
        if (isNewGiftAvailable) {
            // The factor swings between 0.75 and 2.25, so the wheel speeds up and slows down, by 3
            // to 9 degrees a frame at an fpsFactor of 1, but does not turn back.
            const float step = -4 * (1.5f + 0.75f * std::sin(2.5f * time)) * PlayManager::fpsFactor();
            turn->SetLocalEulerZ(turn->localEulerZ() + step);
        } else {
            turn->SetLocalEulerZ(0);
        }
    }
    UIPopupScript* popup = UIPopupScript::popup;
    // The popup can be showing other details; comparing the pointers keeps this code from changing
    // them.
    const bool shown = popup != nullptr && popup->IsPopupOpen() && shownDetails_ != nullptr &&
                       popup->currentPopupDetails == shownDetails_;
    if (!shown) return;
    // Of the two wheel popups just the locked one sets this text, so its presence tells them
    // apart.
    if (shownDetails_->giftWheelLockText.has_value()) {
        shownDetails_->giftWheelLockText = timeLeft;
        popup->wheelLockText->SetText(timeLeft);
        if (isNewGiftAvailable) {
            // The next day has come while the locked wheel was open.
            popup->wheelLock->SetActive(false);
            popup->ClosePopup();
            // Closed once: the panel is still sliding out on the next frames.
            shownDetails_ = nullptr;
        }
        return;
    }
    UpdatePointer();
}

void UIGiftWheelScript::UpdatePointer() {
    UIPopupScript* popup = UIPopupScript::popup;
    if (popup == nullptr || popup->wheel == nullptr || popup->pointer == nullptr) return;
    float z = std::fmod(popup->wheel->transform()->localEulerZ(), 360.0f);
    if (z < 0) z += 360;
    // 45 - a is how far the wheel has turned past the point where a pin touches. The 3600, a
    // multiple of 45, keeps the value positive without changing the remainder. At z = 2 this is
    // 3597 mod 45 = 42, so 3 degrees past, and the pointer is pushed to 9.
    const float a = std::fmod(z + 3600 - kPointerPinOffset, 45.0f);
    engine::Transform* pointer = popup->pointer->transform();
    if (45 - a < kPointerPushZone) {
        pointer->SetLocalEulerZ((45 - a) * kPointerPushFactor);
        // A pin can stay in the push zone for several frames; the flag gives it one click and is
        // cleared once the pointer is free.
        if (!hasTicked) {
            hasTicked = true;
            if (UIManager::instance != nullptr) UIManager::instance->PlaySingle(pointerClick, 1);
            if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(0);
        }
        return;
    }
    pointer->SetLocalEulerZ(pointer->localEulerZ() * kPointerSwingBack);
    hasTicked = false;
}

void UIGiftWheelScript::AddPassButton(PopupDetails& details) const {
    ProgressManager* progress = Progress();
    const bool passValid = progress != nullptr && progress->GetBubblePassIsValid();
    // Without a valid pass the button gets no text, symbol or action from here, just the slide-in
    // turned on.
    details.dropActionSlideInAnimation = !passValid;
    if (!passValid) return;
    details.dropActionButtonText =
        Helper::timeRemainingShort(progress->GetBubblePassSecondsRemaining(), "0", kPassUnitFontSize) + " left";
    if (UIManager::instance != nullptr) details.dropActionButtonSymbol = UIManager::instance->passSymbol;
    details.dropActionButtonOnClick = [] {
        if (UIManager::instance != nullptr) UIManager::instance->ShowBubblePassPopup();
    };
}

std::shared_ptr<PopupDetails> UIGiftWheelScript::SpinPopupDetails() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Daily Gift";
    details->showTitleLights = true;
    details->showVideoSymbol = false;
    details->isCloseButtonVisible = true;
    details->giftWheelLayout = giftWheelLayout;
    AddPassButton(*details);
    details->actionButtonText = "Spin!";
    const engine::Handle<UIGiftWheelScript> self = engine::HandleOf(this);
    details->actionButtonOnClick = [self] {
        if (UIGiftWheelScript* wheel = self.Get()) wheel->Spin();
    };
    return details;
}

std::shared_ptr<PopupDetails> UIGiftWheelScript::LockedPopupDetails() {
    auto details = std::make_shared<PopupDetails>();
    const bool allowed =
        GameNotificationsScript::instance != nullptr && GameNotificationsScript::instance->NotificationsAllowed();
    if (!allowed) {
        UIGenericButtonGroupItem enable;
        enable.text = "<color=yellow>Enable Notifications</color>";
        // A dark row, so the yellow label reads.
        enable.colorSpecName = UIColorSpecName::Magenta;
        if (UIManager::instance != nullptr) enable.symbol = UIManager::instance->notificationSymbolSmall;
        enable.OnClick = [] {
            if (GameNotificationsScript::instance != nullptr) GameNotificationsScript::instance->OpenOsNotificationsSettings();
        };
        details->genericButtonGroupItems = std::vector<UIGenericButtonGroupItem>{enable};
    }
    details->title = "Daily Gift";
    details->showTitleLights = true;
    details->isCloseButtonVisible = true;
    details->giftWheelLayout = giftWheelLayout;
    // Takes the time left as last refreshed, so RefreshAvailability() must have run; Update()
    // rewrites it while the popup is open.
    details->giftWheelLockText = timeLeft;
    details->isGenericButtonFitToWidth = true;
    AddPassButton(*details);
    return details;
}

void UIGiftWheelScript::ShowGiftWheelPopup() {
    ProgressManager* progress = Progress();
    if (progress == nullptr) return;
    // The order matters: the refresh decides which popup is built, and the builders copy
    // giftWheelLayout, so it has to be set before them.
    RefreshAvailability();
    giftWheelLayout = GenerateGiftWheelLayout(progress->GetGiftWheelLastUsedTimestamp());
    if (UIManager::instance != nullptr) {
        if (isNewGiftAvailable) {
            UIManager::instance->PlayLong(giftwheelButtonClick);
        } else {
            UIManager::instance->PlayClickSound();
        }
    }
    // Kept as well as shown, since Update() recognises its own popup by this pointer.
    shownDetails_ = isNewGiftAvailable ? SpinPopupDetails() : LockedPopupDetails();
    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup != nullptr) {
        popup->ShowPopup(shownDetails_, 0, 0, 0.4f);
        if (popup->wheel != nullptr) popup->wheel->SwitchLight("neutral");
    }
    const bool allowed =
        GameNotificationsScript::instance != nullptr && GameNotificationsScript::instance->NotificationsAllowed();
    DebugConsole::Log(std::string("Opened gift wheel popup with notifications permission = ") +
                      (allowed ? "True" : "False"));
}

// These details are not kept in shownDetails_, so Update() leaves the pointer and the lock text
// alone while this popup is up.
void UIGiftWheelScript::ShowNotificationsPopup() {
    auto details = std::make_shared<PopupDetails>();
    details->title = "Stay Updated";
    details->messageAbove = "<color=#EC930E>Notifications are off</color>";
    details->messageSmallPrint =
        "To receive notifications on daily gifts, go to your Device Settings and allow notifications for Pomberly.";
    if (UIManager::instance != nullptr) details->symbol = UIManager::instance->notificationRequestSymbol;
    details->symbolAnimate = false;
    details->isCloseButtonVisible = true;
    details->actionButtonText = "OK";
    if (UIPopupScript* popup = UIPopupScript::Instance()) popup->ShowPopup(details, 0, 0, 0.4f);
}
