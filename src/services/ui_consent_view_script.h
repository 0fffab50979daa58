#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/generic_consent_popup_details.h"
#include "services/ui_consent_item_script.h"

// The one consent view: either the generic consent popup (a title, a message,
// up to two buttons, an information popover and the terms and privacy links)
// or the consent settings screen (a switch per consent, accepted only while
// every compulsory switch is on). It destroys itself once answered.
class UIConsentViewScript : public engine::Component {
  public:
    // The generic popup.
    engine::Handle<engine::GameObject> genericPopupPanel;
    engine::Handle<engine::Text> genericTitleText;
    engine::Handle<engine::Text> genericMessageText;
    engine::Handle<engine::Button> actionButton;
    engine::Handle<engine::Text> actionButtonText;
    engine::Handle<engine::Button> secondaryActionButton;
    engine::Handle<engine::Text> secondaryActionButtonText;
    engine::Handle<engine::Button> infoButton;
    engine::Handle<engine::GameObject> termsPanel;
    engine::Handle<engine::Button> termsButton;
    engine::Handle<engine::Button> privacyButton;

    // The settings screen.
    engine::Handle<engine::GameObject> settingsPanel;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> footerText;
    std::string consentItemPrefab = "ConsentItem";
    engine::Handle<engine::RectTransform> consentItemHolder;
    engine::Handle<engine::Button> acceptButton;
    engine::Handle<engine::Text> acceptButtonText;
    engine::Handle<engine::Button> acceptButtonDeactivated;
    engine::Handle<engine::Text> acceptButtonTextDeactivated;

    // The learn-more popover and the analytics warning.
    engine::Handle<engine::GameObject> popover;
    engine::Handle<engine::Text> learnMoreText;
    engine::Handle<engine::Button> popoverCloseButton;
    engine::Handle<engine::GameObject> warning;
    engine::Handle<engine::Button> warningBackButton;
    engine::Handle<engine::Button> warningContinueButton;

    // Rows of the last settings set-up: analytics (when shown), then terms.
    std::optional<std::vector<engine::Handle<UIConsentItemScript>>> uiConsentItems;
    bool isCurrentChoiceAcceptable = false;
    bool ignoreWarning = false;

    void ShowGenericConsentPopup(const GenericConsentPopupDetails& pd);
    // An empty titleString or acceptButtonString keeps the screen's own text.
    void Setup(const std::string& titleString, const std::string& acceptButtonString, std::function<void()> OnAccept,
               bool requireUserOptIn, bool hideAnalyticsConsent);
    // Shakes the rows that are switched off.
    void HighlightChoices();

  protected:
    void Update() override;

  private:
    static constexpr float kRowHeight = 330;

    UIConsentItemScript* AddRow(int index);
    void ShowPopover(const std::string& text);
    void Accept();
    // The analytics row, when the screen shows one.
    UIConsentItemScript* AnalyticsRow() const;
    UIConsentItemScript* TermsRow() const;

    std::function<void()> onAccept_;
    bool analyticsRowShown_ = false;
};
