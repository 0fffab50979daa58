/*
 * Creates the consent views from a template: the popups get button callbacks that store answers
 * through the manager's setters, while the settings view is only set up. Showing a popup does not
 * wait for its answer, so the callbacks hold a handle and look the manager up again when tapped.
 * In the first-launch flow the caller's OnComplete either runs at once or is handed to the Accept
 * button.
 */
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "frame/debug_console.h"
#include "progress/progress_manager.h"
#include "services/consent_manager.h"
#include "services/consent_settings.h"
#include "services/consent_texts.h"
#include "services/generic_consent_popup_details.h"
#include "services/ui_consent_view_script.h"

namespace {

// Gives null when the template yields no object or lacks the script. In the second case the object
// just made is destroyed, so no view without a script is left behind.
UIConsentViewScript* CreateView(const std::string& viewTemplate) {
    engine::GameObject* view = engine::Templates::Instantiate(viewTemplate);
    if (view == nullptr) return nullptr;
    if (auto* script = view->GetComponent<UIConsentViewScript>()) return script;
    DebugConsole::LogError("[Consent] The consent view template has no consent view");
    engine::Object::Destroy(view);
    return nullptr;
}

}  // namespace

void ConsentManager::ShowConsentFlowIfNecessary(const std::string& viewTemplate, std::function<void()> OnComplete) {
    // Stored ahead of the checks, so the template is remembered even when the flow is skipped.
    consentViewPrefab = viewTemplate;
    DebugConsole::Log("[Consent] Initializing consent flow...");
    const ProgressManager* progress = ProgressManager::Instance();
    // One nonzero figure is enough: level 1 started and none completed already skips the popup.
    if (progress->GetHighestLevelStarted() != 0 || progress->GetHighestCompletedLevel() != 0) {
        DebugConsole::Log("[Consent] Skipping consent flow...");
        OnComplete();
        return;
    }
    DebugConsole::Log("[Consent] Trying to show consent flow...");
    UIConsentViewScript* view = CreateView(consentViewPrefab);
    if (view == nullptr) {
        // Without a view the game would never get past its first scene.
        OnComplete();
        return;
    }
    GenericConsentPopupDetails popup;
    popup.title = "Terms of Use";
    popup.message =
        "By tapping <b><color=#008800>Accept</color></b> below, you confirm that you agree to our Terms of Service "
        "and Privacy Notice.";
    popup.showTermsPanel = true;
    popup.actionButtonText = "Accept";
    const engine::Handle<ConsentManager> self = engine::HandleOf(this);
    // OnComplete is moved into the callback, so this method must not call it after this point;
    // both early returns come before.
    popup.actionButtonOnClick = [self, OnComplete = std::move(OnComplete)] {
        // With false no event is sent; the answer is only stored, and that happens before
        // OnComplete runs.
        if (ConsentManager* manager = self.Get()) manager->SetPrivacyNoticeConsentStatus("yes", false);
        OnComplete();
    };
    view->ShowGenericConsentPopup(popup);
}

void ConsentManager::ShowCustomAdConsentPopup(const std::string& viewTemplate) {
    UIConsentViewScript* view = CreateView(viewTemplate);
    if (view == nullptr) return;
    GenericConsentPopupDetails popup;
    popup.title = "Allow Personalized Ads?";
    popup.message =
        "With your consent, we collect and process certain personally identifiable information from your device "
        "such as the advertising ID. This helps us keep Pomberly free and provide you with a personalized ad "
        "experience.";
    const engine::Handle<ConsentManager> self = engine::HandleOf(this);
    const auto answer = [self](const char* status) {
        // Captures the bare pointer, not a copy of the text, so the strings given to answer must
        // outlive the popup, as literals do.
        return [self, status] {
            if (ConsentManager* manager = self.Get()) manager->SetAdConsentStatus(status, false);
        };
    };
    popup.actionButtonText = "Sure";
    popup.actionButtonOnClick = answer("yes");
    popup.secondaryActionButtonText = "No Thanks";
    popup.secondaryActionButtonOnClick = answer("no");
    popup.infoButtonText = ConsentTexts::AdConsentInformation(ConsentSettings::Current());
    view->ShowGenericConsentPopup(popup);
}

void ConsentManager::ShowConsentSettings(const std::string& viewTemplate) {
    if (UIConsentViewScript* view = CreateView(viewTemplate)) {
        view->Setup("Information Sharing / \nDo Not Sell My Info", "Save Choices", nullptr, false, false);
    }
}
