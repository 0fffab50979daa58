#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// One row of the consent settings: a switch, its sentence and a learn-more link.
class UIConsentItemScript : public engine::Component {
  public:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Text> consentText;
    engine::Handle<engine::Button> learnMoreButton;
    bool isOptional = false;

    // Sets the switch without telling its listeners, the sentence, and the
    // learn-more handler in place of any earlier one.
    void Setup(bool initialValue, const std::string& consentTextString, bool isOptional,
               std::function<void()> OnClickLearnMore);
    bool GetState() const;
    bool GetIsOptional() const { return isOptional; }
};
