/*
 * Runs the scene's one popup panel: sliding it in, swapping its content, stepping through chains,
 * minimising it and closing it. ShowPopup stores the record and has ConstructPopup build the panel
 * from it, at once when hidden or after the old content has slid out. Two records are kept for
 * that reason: currentPopupDetails changes at the request, builtPopupDetails_ when the content is
 * built, and the button handlers read the latter. isPopupHidden picks the path and turns true only
 * when a closing slide has ended. Delayed callbacks hold a handle and stop if the popup is gone.
 */
#include "ui/ui_popup_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "frame/vibration_manager.h"
#include "ui/ui_confirmation_dialog_script.h"
#include "ui/ui_manager.h"

UIPopupScript* UIPopupScript::popup = nullptr;

namespace {

constexpr float kReplaceOutSeconds = 0.3f;
constexpr float kReplaceInSeconds = 0.4f;
constexpr float kSlideInOvershoot = 0.5f;
constexpr float kSlideOutOvershoot = 1.0f;
constexpr float kMinimizeSeconds = 0.3f;
constexpr float kWarningScaleSeconds = 0.25f;
constexpr int kWarningHaptic = 5;

void PlayLong(const std::string& clip) {
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(clip);
}

}  // namespace

// Can still return null after the error is logged, so callers must check. The search is repeated
// on later calls until a popup is found.
UIPopupScript* UIPopupScript::Instance() {
    if (popup == nullptr) popup = engine::GameObject::FindObjectOfType<UIPopupScript>();
    if (popup == nullptr) {
        engine::Log::Error("There needs to be one active ModalPanel script on a GameObject in your scene.");
    }
    return popup;
}

void UIPopupScript::Awake() {
    if (popup == nullptr) popup = this;
}

void UIPopupScript::OnDestroy() {
    // A second popup being destroyed must not clear the pointer to the one in use.
    if (popup == this) popup = nullptr;
}

void UIPopupScript::Initialize() {
    popupPanel->transform()->SetLocalPosition({kOutsideX, 0, 0});
    popupPanel->gameObject()->SetActive(false);
    modalBackground->SetEnabled(false);
}

bool UIPopupScript::IsModalModeOn() const {
    return modalBackground != nullptr && modalBackground->enabled();
}

const UIColorSpec* UIPopupScript::GetColorSpec(UIColorSpecName colorSpecName) const {
    for (const UIColorSpec& spec : uiColorSpecs) {
        if (spec.name == colorSpecName) return &spec;
    }
    engine::Log::Warning("The popup has no button colour " +
                         std::to_string(static_cast<int>(colorSpecName)) + "; the template's look stays");
    return nullptr;
}

// Shared by both paths of ShowPopup. Moving to the last sibling puts the popup after its siblings
// in the hierarchy, and the modal background is on from this moment, before any slide begins.
void UIPopupScript::StoreAndRaise(std::shared_ptr<PopupDetails> popupDetails) {
    popupPanel->gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    currentPopupDetails = std::move(popupDetails);
    modalBackground->SetEnabled(true);
}

float UIPopupScript::ModalAlpha(const PopupDetails& details) {
    return details.isBackgroundTransparent ? 0.0f : kModalAlpha;
}

void UIPopupScript::KillPanelTweens() {
    engine::TweenManager::Instance().KillTarget(popupPanel->transform());
}

void UIPopupScript::SlideIn(float delay, float duration) {
    // The panel jumps to the left side before the delay starts, so it waits there out of view.
    // After a replacement it has just left on the right, and new content still enters from the
    // left.
    popupPanel->transform()->SetLocalPosition({kOutsideX, 0, 0});
    engine::TweenLocalMoveX(popupPanel->transform(), kRestX, duration)
        .SetEase(engine::Ease::OutBack, kSlideInOvershoot)
        .SetSnapping()
        .SetDelay(delay);
}

// The caller's delay and duration count only when the popup is hidden. A replacement takes its
// fixed 0.3 s out and 0.4 s in. A null record is ignored.
void UIPopupScript::ShowPopup(std::shared_ptr<PopupDetails> popupDetails, float yWorldPositionDelta,
                              float slideInDelay, float slideInDuration) {
    if (popupDetails == nullptr) return;
    if (isPopupHidden) {
        StoreAndRaise(popupDetails);
        modalBackground->SetAlpha(0);
        // The darkening takes three quarters of the slide and does not wait for the delay: with
        // the default 0.4 s it is done after 0.3 s.
        engine::TweenFade(modalBackground, ModalAlpha(*popupDetails), 0.75f * slideInDuration);
        // The name is copied so that the delayed call does not depend on this popup still
        // existing.
        const std::string clip = popupOpenClip;
        Helper::PerformWithDelay(slideInDelay, [clip] { PlayLong(clip); });
        anchor->SetLocalPosition({0, yWorldPositionDelta, 0});
        builtPopupDetails_ = popupDetails;
        ConstructPopup(*popupDetails);
        isPopupHidden = false;
        SlideIn(slideInDelay, slideInDuration);
        return;
    }
    StoreAndRaise(popupDetails);
    // A show during a closing slide also lands here, as isPopupHidden is still false. The close is
    // cancelled, because its end would switch the panel off under the new record.
    KillPanelTweens();
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    engine::TweenLocalMoveX(popupPanel->transform(), kLeaveX, kReplaceOutSeconds)
        .SetEase(engine::Ease::InBack, kSlideOutOvershoot)
        .SetSnapping()
        .OnComplete([self, popupDetails, yWorldPositionDelta] {
            UIPopupScript* shown = self.Get();
            if (shown == nullptr) return;
            PlayLong(shown->popupOpenClip);
            // Set before the build and not earlier: until the old content has left, its buttons
            // must go on reading the old record.
            shown->builtPopupDetails_ = popupDetails;
            shown->ConstructPopup(*popupDetails);
            shown->anchor->SetLocalPosition({0, yWorldPositionDelta, 0});
            shown->SlideIn(0, kReplaceInSeconds);
        });
}

void UIPopupScript::ShowPopupChain(const std::vector<std::shared_ptr<PopupDetails>>& popupDetails,
                                   float slideInDelay, float slideInDuration) {
    if (popupDetails.empty()) return;
    ShowChainLink(popupDetails, slideInDelay, slideInDuration);
}

// Shows the first record and wires its button to show the remaining ones. For A, B and C, A's
// button holds {B, C}, B's holds {C}, and C's holds an empty list and closes the popup. The
// records passed in are changed: their close button is hidden, and their button text and handler
// are replaced.
void UIPopupScript::ShowChainLink(std::vector<std::shared_ptr<PopupDetails>> links, float slideInDelay,
                                  float slideInDuration) {
    const std::shared_ptr<PopupDetails> link = links.front();
    // Each link holds only the links after it, so records never hold themselves.
    std::vector<std::shared_ptr<PopupDetails>> rest(links.begin() + 1, links.end());
    link->isCloseButtonVisible = false;
    link->actionButtonText = "Continue";
    const std::function<void()> own = link->actionButtonOnClick;
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    link->actionButtonOnClick = [self, own, rest] {
        // The record's own handler runs before the popup is looked up, since it may destroy the
        // popup.
        if (own) own();
        UIPopupScript* shown = self.Get();
        if (shown == nullptr) return;
        if (rest.empty()) {
            shown->ClosePopup();
        } else {
            shown->ShowChainLink(rest, 0, kReplaceInSeconds);
        }
    };
    ShowPopup(link, 0, slideInDelay, slideInDuration);
}

// The popup counts as open until the 0.3 s slide ends; only then do the panel and the modal
// background go off.
void UIPopupScript::ClosePopup() {
    KillPanelTweens();
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    engine::TweenLocalMoveX(popupPanel->transform(), kLeaveX, kReplaceOutSeconds)
        .SetEase(engine::Ease::InBack, kSlideOutOvershoot)
        .SetSnapping()
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
        .OnComplete([self] {
            UIPopupScript* shown = self.Get();
            if (shown == nullptr) return;
            shown->popupPanel->gameObject()->SetActive(false);
            shown->modalBackground->SetEnabled(false);
            shown->isPopupHidden = true;
        });
}

void UIPopupScript::DoMinimize() {
    isPopupMinimized = true;
    KillPanelTweens();
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    engine::TweenLocalMoveY(popupPanel->transform(), kMinimizedY, kMinimizeSeconds)
        .SetEase(engine::Ease::InBack, 1.0f)
        .OnComplete([self] {
            // The root button gets its listener when the slide down has ended, so a tap during the
            // slide does not restore the popup.
            if (UIPopupScript* shown = self.Get()) {
                shown->rootButton->onClick().ReplaceListeners([self] {
                    if (UIPopupScript* minimized = self.Get()) minimized->UndoMinimize();
                });
            }
        });
    engine::TweenManager::Instance().KillTarget(modalBackground);
    engine::TweenFade(modalBackground, 0, kMinimizeSeconds);
    engine::TweenManager::Instance().KillTarget(spotLight);
    engine::TweenFade(spotLight, kSpotLightAlpha, kMinimizeSeconds);
}

void UIPopupScript::UndoMinimize() {
    if (isPopupMinimized) {
        isPopupMinimized = false;
        KillPanelTweens();
        const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
        engine::TweenLocalMoveY(popupPanel->transform(), 0, kMinimizeSeconds)
            .SetEase(engine::Ease::OutBack, 1.0f)
            .OnComplete([self] {
                if (UIPopupScript* shown = self.Get()) shown->rootButton->onClick().RemoveAllListeners();
            });
    }
    // These fades run even if the popup was not minimised, and bring the background and spotlight
    // back to the open state. Without a record the normal darkness is used.
    engine::TweenManager::Instance().KillTarget(modalBackground);
    engine::TweenFade(modalBackground, currentPopupDetails != nullptr ? ModalAlpha(*currentPopupDetails) : kModalAlpha,
                      kMinimizeSeconds);
    engine::TweenManager::Instance().KillTarget(spotLight);
    engine::TweenFade(spotLight, 0, kMinimizeSeconds);
}

// The counter is the index of the next warning. With two warnings, presses one and two show them
// and return true; the third finds counter 2, returns false and lets the button act. A warning
// counts as shown even when the panel is null.
bool UIPopupScript::ShowNextWarning(const std::optional<std::vector<UIConfirmationDialog>>& warnings, int& counter,
                                    engine::GameObject* panel) {
    if (!warnings || counter >= static_cast<int>(warnings->size())) return false;
    ShowConfirmationDialog(panel, (*warnings)[static_cast<std::size_t>(counter)]);
    if (UIManager::instance != nullptr) UIManager::instance->PlayLong(UIManager::instance->attentionClip);
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kWarningHaptic);
    ++counter;
    return true;
}

void UIPopupScript::OnActionButton() {
    PopupDetails& details = *builtPopupDetails_;
    if (ShowNextWarning(details.actionButtonConfirmationDialogs, actionButtonPressCounter,
                        actionButtonConfirmationPanel)) {
        return;
    }
    // Counted first: the handler may build new content, which starts at 0.
    ++actionButtonPressCounter;
    // The handler is copied because it may show another popup, which can release this record and
    // the function stored in it while it runs. For the same reason details is not used after the
    // call.
    const std::function<void()> handler = details.actionButtonOnClick;
    if (handler) {
        handler();
    } else {
        ClosePopup();
    }
}

void UIPopupScript::OnCloseButton() {
    PopupDetails& details = *builtPopupDetails_;
    if (ShowNextWarning(details.closeButtonConfirmationDialogs, closeButtonPressCounter, closeButtonConfirmationPanel)) {
        return;
    }
    ++closeButtonPressCounter;
    // Copied for the same reason as in OnActionButton. A close handler replaces the default
    // ClosePopup, so it has to close the popup itself if that is wanted.
    const std::function<void()> handler = details.closeButtonOnClick;
    if (handler) {
        handler();
    } else {
        ClosePopup();
    }
    PlayLong(popupCloseButtonClip);
}

void UIPopupScript::ShowConfirmationDialog(engine::GameObject* confirmationDialogPanel,
                                           const UIConfirmationDialog& dialog) {
    if (confirmationDialogPanel == nullptr) return;
    confirmationDialogPanel->transform()->SetLocalScale({0, 0, 1});
    confirmationDialogPanel->SetActive(true);
    if (auto* script = confirmationDialogPanel->GetComponent<UIConfirmationDialogScript>()) script->Fill(dialog);
    engine::TweenScale(confirmationDialogPanel->transform(), 1.0f, kWarningScaleSeconds).SetEase(engine::Ease::OutBack);
}

void UIPopupScript::AddActionButtonCover(const std::string& coverText, const std::string& coverButtonText,
                                         std::function<void()> CoverButtonOnClick) {
    actionButtonCoverPanel->SetActive(true);
    actionButtonCoverText->SetText(coverText);
    actionButtonCoverButtonText->SetText(coverButtonText);
    // Replacing the listeners drops the handler of an earlier cover, which would otherwise run as
    // well.
    actionButtonCoverButton->onClick().ReplaceListeners(std::move(CoverButtonOnClick));
}

void UIPopupScript::RemoveActionButtonCover() {
    actionButtonCoverPanel->SetActive(false);
}

void UIPopupScript::Update() {
    if (currentPopupDetails == nullptr) return;
    // The getter is asked again on every update. The record is kept after a close, so whatever the
    // getter refers to must outlive the popup's time on screen.
    if (currentPopupDetails->GetRealtimeMessageText) message->SetText(currentPopupDetails->GetRealtimeMessageText());
}
