/*
 * Drives a booster button by polling: Setup stores the getters, and Update asks them each frame
 * which state applies and switches the visible parts when it changes. Lock wins over infinity
 * mode, infinity mode over activated, and default is what remains. Getters may be empty; an empty
 * condition counts as false.
 */
#include "ui/ui_ingame_booster_button_script.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "frame/helper.h"

namespace {

void Show(engine::GameObject* part, bool on) {
    if (part != nullptr) part->SetActive(on);
}

}  // namespace

void UIIngameBoosterButtonScript::Setup(std::function<void()> OnClick, std::function<int()> getCount,
                                        std::function<bool()> isLocked, std::function<bool()> isActivated,
                                        std::function<bool()> isInfinityMode,
                                        std::function<int()> getInfinityModeSecondsRemaining) {
    // Without a face the click handler is dropped, but the getters below are still stored and
    // polled.
    if (auto* face = button != nullptr ? button->GetComponent<engine::Button>() : nullptr) {
        face->onClick().ReplaceListeners([OnClick = std::move(OnClick)] {
            if (OnClick) OnClick();
        });
    }
    GetCount = std::move(getCount);
    IsLocked = std::move(isLocked);
    IsActivated = std::move(isActivated);
    IsInfinityMode = std::move(isInfinityMode);
    GetInfinityModeSecondsRemaining = std::move(getInfinityModeSecondsRemaining);
    // Update does nothing until this is set, so a button that was never set up stays in its
    // default look.
    isSetupDone = true;
}

void UIIngameBoosterButtonScript::SetState(ButtonState state) {
    currentState = state;
    Show(activatedGlow, state == ButtonState::Activated || state == ButtonState::InfinityMode);
    Show(lockSymbol, state == ButtonState::Locked);
    Show(number, state == ButtonState::Default);
    Show(checkmark, state == ButtonState::Activated);
    Show(infinity, state == ButtonState::InfinityMode);
    Show(timer, state == ButtonState::InfinityMode);
    // Hidden on every state change; only Update turns it on, in the default state.
    Show(plus, false);
    if (auto* face = button != nullptr ? button->GetComponent<engine::Image>() : nullptr)
        face->SetMaterial(state == ButtonState::Locked ? grayscaleMaterial : normalMaterial);
}

engine::Vec3 UIIngameBoosterButtonScript::GetPosition() const {
    if (button == nullptr) return {};
    if (const auto* rect = button->GetComponent<engine::RectTransform>()) rect->SyncAncestry();
    return button->transform()->position();
}

void UIIngameBoosterButtonScript::Start() {
    // Calls SetState directly because currentState already begins as Default, so ChangeState would
    // skip the first layout of the parts.
    SetState(ButtonState::Default);
}

void UIIngameBoosterButtonScript::Update() {
    if (!isSetupDone) return;
    if (IsLocked && IsLocked()) {
        ChangeState(ButtonState::Locked);
        return;
    }
    if (IsInfinityMode && IsInfinityMode()) {
        ChangeState(ButtonState::InfinityMode);
        const int seconds = GetInfinityModeSecondsRemaining ? GetInfinityModeSecondsRemaining() : 0;
        // Written every frame, not just on entering the state, so the countdown keeps moving.
        if (timerText != nullptr) timerText->SetText(Helper::GetFormattedTimeRemaining(seconds, "Finished", true));
        return;
    }
    if (!IsActivated || !IsActivated()) {
        ChangeState(ButtonState::Default);
        // Checked each frame because the count can reach zero without a state change. Only a count
        // of exactly 0 shows the plus.
        Show(plus, GetCount && GetCount() == 0);
        return;
    }
    ChangeState(ButtonState::Activated);
}

// Skips the part and material switching on frames where the state stays the same.
void UIIngameBoosterButtonScript::ChangeState(ButtonState state) {
    if (state != currentState) SetState(state);
}
