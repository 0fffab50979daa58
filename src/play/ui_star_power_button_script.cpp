/*
 * Shows the star power level as a gauge with a filled meter and a turning pointer. Setup places
 * both at once and records the level; AnimateVisualizationToValue then moves them from that
 * recorded level to a new one, so Setup has to run first for the turn to start from the right
 * place. Each visual part may be absent and is then skipped. The status popup does not use the
 * recorded level but reads the current one from the player's progress.
 */
#include "play/ui_star_power_button_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "frame/scene_transition_manager.h"
#include "play/star_power_helper.h"
#include "ui/ui_button.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

// The visible arc covers three quarters of the circle, from 0.125 to 0.875. Level 1 of 3 gives
// 0.333 * 0.75 + 0.125 = 0.375, and values outside 0 to 1 stop at the ends.
float UIStarPowerButtonScript::PctToFillAmount(float pct) {
    if (pct < 0) return 0.125f;
    return std::min(pct, 1.0f) * 0.75f + 0.125f;
}

// The steps are uneven, 60 degrees for the first and 90 for the others, so the angles are listed
// and not computed. Levels above 3 keep the last angle.
float UIStarPowerButtonScript::StarPowerLevelToPointerAngle(int level) {
    if (level <= 0) return -60;
    if (level == 1) return -120;
    if (level == 2) return -210;
    return -300;
}

namespace {

float FillOf(int level) {
    return UIStarPowerButtonScript::PctToFillAmount(static_cast<float>(level) /
                                                    static_cast<float>(StarPowerHelper::starPowerLevelMax));
}

}  // namespace

void UIStarPowerButtonScript::Setup(int starPowerLevel, bool setupAsButton) {
    currentStarPowerLevel = starPowerLevel;
    if (progressMeter != nullptr) progressMeter->SetFillAmount(FillOf(starPowerLevel));
    if (progressPointer != nullptr) {
        progressPointer->transform()->SetLocalEulerZ(StarPowerLevelToPointerAngle(starPowerLevel));
    }
    if (starPowerLevel > 0 && progressPointerHolder != nullptr) {
        // Ends a punch still running from an earlier Setup before a new one starts on the same
        // holder.
        engine::TweenManager::Instance().KillTarget(progressPointerHolder);
        engine::TweenPunchRotation(progressPointerHolder, 10, 1.5f, 8, 1).SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }
    if (helpButton != nullptr) helpButton->SetActive(setupAsButton);
    if (button == nullptr) return;
    if (setupAsButton) {
        if (auto* toolkitButton = button->GetComponent<engine::Button>()) {
            const engine::Handle<UIStarPowerButtonScript> self = engine::HandleOf(this);
            // Replacing the listeners keeps a repeated Setup from opening the popup several times
            // per click, and the handle makes a click harmless once the gauge is gone.
            toolkitButton->onClick().ReplaceListeners([self] {
                if (UIStarPowerButtonScript* gauge = self.Get()) gauge->ShowStatusPopup();
            });
        }
    } else if (auto* pressFeel = button->GetComponent<UIButton>()) {
        pressFeel->DisableButton();
    }
}

void UIStarPowerButtonScript::AnimateVisualizationToValue(int toStarPowerLevel, std::function<void()> OnComplete) {
    if (UIManager::instance != nullptr) {
        if (toStarPowerLevel < currentStarPowerLevel) UIManager::instance->PlaySingle(powerDown, 1);
        if (toStarPowerLevel > currentStarPowerLevel) UIManager::instance->PlaySingle(powerUp, 1);
    }
    // The old level is kept for the pointer's turn, because the field takes the new level at once
    // and not when the animation ends.
    const int from = currentStarPowerLevel;
    currentStarPowerLevel = toStarPowerLevel;
    if (progressMeter != nullptr) {
        engine::TweenManager::Instance().KillTarget(progressMeter);
        engine::TweenFillAmount(progressMeter, FillOf(toStarPowerLevel), 1)
            .SetEase(engine::Ease::OutBack, 1)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    }
    // Without a pointer there is no turn to wait for, so the callback runs immediately and the
    // caller can still go on.
    if (progressPointer == nullptr) {
        if (OnComplete) OnComplete();
        return;
    }
    engine::TweenManager::Instance().KillTarget(progressPointer->transform());
    // The turn is relative: from level 1 to 2 it is -210 - (-120) = -90 degrees, and going down
    // gives a positive turn.
    engine::TweenLocalRotate(progressPointer->transform(),
                             StarPowerLevelToPointerAngle(toStarPowerLevel) - StarPowerLevelToPointerAngle(from), 1)
        .SetRelative()
        .SetEase(engine::Ease::OutBack, 1)
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
        .OnComplete([OnComplete] {
            if (OnComplete) OnComplete();
        });
}

void UIStarPowerButtonScript::ShowStatusPopup() {
    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup == nullptr) return;
    auto details = std::make_shared<PopupDetails>();
    details->title = "Star Power";
    details->message =
        "Star Power turns some bubbles into boosters! Earning new stars increases Star Power. Losing a level "
        "resets it.";
    const ProgressManager* progress = ProgressManager::Instance();
    const int level = progress != nullptr ? progress->GetCurrentStarPowerLevel() : 0;
    details->showStarPowerTutorialWithLevel = level;
    details->isCloseButtonVisible = false;
    details->actionButtonText = "OK";
    if (popup->IsPopupOpen() && popup->currentPopupDetails != nullptr) {
        // OK brings back the popup this one covers.
        const std::shared_ptr<PopupDetails> covered = popup->currentPopupDetails;
        const engine::Handle<UIPopupScript> shown = engine::HandleOf(popup);
        details->actionButtonOnClick = [shown, covered] {
            if (UIPopupScript* again = shown.Get()) again->ShowPopup(covered, 0, 0, 0.4f);
        };
    }
    if (level > 0 && UIManager::instance != nullptr) UIManager::instance->PlayLong(popupOpen);
    popup->ShowPopup(details, 0, 0, 0.4f);
}
