#include "ui/ui_booster_button_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void UIBoosterButtonScript::Start() {
    auto* button = gameObject()->GetComponentInChildren<engine::Button>(true);
    if (button == nullptr) return;
    const engine::Handle<UIBoosterButtonScript> self = engine::HandleOf(this);
    button->onClick().AddListener([self] {
        if (UIBoosterButtonScript* shown = self.Get()) shown->Click();
    });
}

void UIBoosterButtonScript::Click() {
    if (FallBackAction) FallBackAction();
}
