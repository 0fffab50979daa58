#include "ui/ui_booster_counter_script.h"

#include "engine/core/game_object.h"
#include "ui/ui_display_counter_script.h"

namespace {

void Show(engine::GameObject* part, bool status) {
    if (part != nullptr) part->SetActive(status);
}

}  // namespace

void UIBoosterCounterScript::Update() {
    const bool unlimited = displayCounterScript != nullptr && displayCounterScript->IsDisplayingSecondsRemaining();
    const bool on = !unlimited && IsBoosterOn && IsBoosterOn();
    Show(glow, unlimited || on);
    Show(checkmark, on);
    Show(infinity, unlimited);
    Show(plusButton, !unlimited && !on);
}
