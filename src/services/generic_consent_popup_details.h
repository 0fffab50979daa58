#pragma once

#include <functional>
#include <string>

// What the generic consent popup shows; an empty text hides its element.
struct GenericConsentPopupDetails {
    std::string title;
    std::string message;
    // The panel with the terms and privacy buttons.
    bool showTermsPanel = false;
    // A button is shown only when both its text and its action are set.
    std::string actionButtonText;
    std::function<void()> actionButtonOnClick;
    std::string secondaryActionButtonText;
    std::function<void()> secondaryActionButtonOnClick;
    // Shown in the information popover; the info button is shown when set.
    std::string infoButtonText;
};
