/*
 * Fills one consent row and reads its switch back; each handle is resolved at the moment of use,
 * so a missing control is skipped.
 */
#include "services/ui_consent_item_script.h"

#include <utility>

void UIConsentItemScript::Setup(bool initialValue, const std::string& consentTextString, bool optional,
                                std::function<void()> OnClickLearnMore) {
    if (engine::Toggle* control = toggle.Get()) control->SetIsOnWithoutNotify(initialValue);
    if (engine::Text* text = consentText.Get()) text->SetText(consentTextString);
    if (engine::Button* learnMore = learnMoreButton.Get()) {
        learnMore->onClick().ReplaceListeners(std::move(OnClickLearnMore));
    }
    isOptional = optional;
}

bool UIConsentItemScript::GetState() const {
    const engine::Toggle* control = toggle.Get();
    // A row without a toggle counts as switched off.
    return control != nullptr && control->isOn();
}
