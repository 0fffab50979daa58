/*
 * Drives one view in two modes, each hiding the other's panel. ShowGenericConsentPopup wires up to
 * two answer buttons that run their action and destroy the view. Setup builds the consent rows
 * from the stored record; Update then swaps the live and the deactivated accept button as the
 * switches change, and Accept writes the answers to ConsentManager, calls the stored callback and
 * destroys the view. Button handlers that need the view hold a handle to it, not a raw pointer,
 * and look it up when clicked.
 */
#include "services/ui_consent_view_script.h"

#include <algorithm>
#include <utility>

#include "engine/core/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "services/consent_manager.h"
#include "services/consent_settings.h"
#include "services/consent_texts.h"

namespace {

constexpr engine::Vec3 kHighlightPunch{15, 0, 0};
constexpr float kHighlightSeconds = 0.5f;
constexpr int kHighlightVibrato = 10;
constexpr float kHighlightElasticity = 1;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Show(const engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void OnClick(const engine::Handle<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) b->onClick().ReplaceListeners(std::move(handler));
}

const char* YesOrNo(bool on) {
    return on ? "yes" : "no";
}

}  // namespace

// Empty texts hide their title or message.
void UIConsentViewScript::ShowGenericConsentPopup(const GenericConsentPopupDetails& pd) {
    Show(settingsPanel, false);
    Show(popover, false);
    Show(warning, false);
    Show(genericPopupPanel, true);

    Show(genericTitleText, !pd.title.empty());
    SetText(genericTitleText, pd.title);
    Show(genericMessageText, !pd.message.empty());
    SetText(genericMessageText, pd.message);

    const engine::Handle<UIConsentViewScript> self = engine::HandleOf(this);
    const auto wireAnswer = [&self](const engine::Handle<engine::Button>& button,
                                    const engine::Handle<engine::Text>& label, const std::string& text,
                                    const std::function<void()>& action) {
        // An answer button needs both a label and an action: a text without a handler hides it,
        // and so does a handler without a text.
        const bool shown = !text.empty() && static_cast<bool>(action);
        Show(button, shown);
        if (!shown) return;
        SetText(label, text);
        // The action is copied into the handler because pd need not outlive this call. It runs
        // before the view is looked up, so an action that already destroyed the view leaves
        // nothing more to do.
        OnClick(button, [self, action] {
            action();
            if (UIConsentViewScript* view = self.Get()) engine::Object::Destroy(view->gameObject());
        });
    };
    wireAnswer(actionButton, actionButtonText, pd.actionButtonText, pd.actionButtonOnClick);
    wireAnswer(secondaryActionButton, secondaryActionButtonText, pd.secondaryActionButtonText,
               pd.secondaryActionButtonOnClick);

    Show(infoButton, !pd.infoButtonText.empty());
    if (!pd.infoButtonText.empty()) {
        const std::string info = pd.infoButtonText;
        OnClick(infoButton, [self, info] {
            if (UIConsentViewScript* view = self.Get()) view->ShowPopover(info);
        });
        OnClick(popoverCloseButton, [self] {
            if (UIConsentViewScript* view = self.Get()) Show(view->popover, false);
        });
    }

    Show(termsPanel, pd.showTermsPanel);
    OnClick(termsButton, [] { ConsentSettings::Current().OpenKnownAddress(ConsentSettings::Current().termsUrl); });
    OnClick(privacyButton,
            [] { ConsentSettings::Current().OpenKnownAddress(ConsentSettings::Current().privacyUrl); });
}

// Can be called again on the same view: the rows of the earlier call are destroyed and the list is
// started afresh. ConsentManager must exist by now, as its record is read without a check.
void UIConsentViewScript::Setup(const std::string& titleString, const std::string& acceptButtonString,
                                std::function<void()> OnAccept, bool requireUserOptIn, bool hideAnalyticsConsent) {
    Show(settingsPanel, true);
    Show(genericPopupPanel, false);
    Show(popover, false);
    Show(warning, false);
    onAccept_ = std::move(OnAccept);

    ConsentManager* consent = ConsentManager::Instance();
    const ConsentData& record = consent->GetConsentStatus();
    const ConsentSettings& settings = ConsentSettings::Current();
    SetText(title, titleString.empty() ? "Thank You for Downloading\n" + settings.productName + "!" : titleString);
    SetText(headerText, record.consentIntroductionText);

    if (uiConsentItems) {
        for (const auto& row : *uiConsentItems) {
            if (UIConsentItemScript* item = row.Get()) engine::Object::Destroy(item->gameObject());
        }
    }
    uiConsentItems.emplace();
    analyticsRowShown_ = !hideAnalyticsConsent;

    const engine::Handle<UIConsentViewScript> self = engine::HandleOf(this);
    // Captures by reference, so it may be used only within this call. The learn-more handler
    // outlives the call and therefore takes its own copies of the handle and the text.
    const auto addItem = [&](const ConsentVariable& item, bool storedOn) {
        UIConsentItemScript* row = AddRow(static_cast<int>(uiConsentItems->size()));
        if (row == nullptr) return;
        const std::string information = item.consentInformation;
        // With requireUserOptIn the switch starts off whatever was stored. Only the exact value
        // "yes" makes a row compulsory; any other text makes it optional.
        row->Setup(storedOn && !requireUserOptIn, item.consentText, item.consentCompulsory != "yes",
                   [self, information] {
                       if (UIConsentViewScript* view = self.Get()) view->ShowPopover(information);
                   });
        uiConsentItems->push_back(engine::HandleOf(row));
    };
    // The order matters: AnalyticsRow takes the first row and TermsRow the last. When analytics is
    // hidden, the terms row is the only one added and gets index 0.
    if (analyticsRowShown_) addItem(*record.analyticsConsent, consent->AnalyticsConsentCountsAsGiven());
    // Any stored status other than "no" starts the switch on, unless opt-in is required.
    addItem(*record.agePrivacyAndTermsConsent, consent->GetAgePrivacyAndTermsConsentStatus() != "no");

    SetText(footerText, ConsentTexts::TermsAndPrivacyFooter(settings));

    OnClick(popoverCloseButton, [self] {
        if (UIConsentViewScript* view = self.Get()) Show(view->popover, false);
    });
    OnClick(acceptButtonDeactivated, [self] {
        if (UIConsentViewScript* view = self.Get()) view->HighlightChoices();
    });
    OnClick(acceptButton, [self] {
        if (UIConsentViewScript* view = self.Get()) view->Accept();
    });
    OnClick(warningBackButton, [self] {
        if (UIConsentViewScript* view = self.Get()) Show(view->warning, false);
    });
    OnClick(warningContinueButton, [self] {
        UIConsentViewScript* view = self.Get();
        if (view == nullptr) return;
        // Set before the click, because the click leads back into Accept, which would otherwise
        // show the warning again.
        view->ignoreWarning = true;
        if (engine::Button* accept = view->acceptButton.Get()) accept->Click();
    });

    const std::string acceptLabel = acceptButtonString.empty() ? "Start Playing!" : acceptButtonString;
    SetText(acceptButtonText, acceptLabel);
    SetText(acceptButtonTextDeactivated, acceptLabel);

    transform()->SetAsLastSibling();
}

// Compares the switches on each update but touches the buttons only when the result changes.
// Optional rows and rows that no longer exist do not hold the player back. Before Setup there is
// no list and nothing happens.
void UIConsentViewScript::Update() {
    if (!uiConsentItems) return;
    const bool acceptable = std::all_of(uiConsentItems->begin(), uiConsentItems->end(), [](const auto& row) {
        const UIConsentItemScript* item = row.Get();
        return item == nullptr || item->GetIsOptional() || item->GetState();
    });
    if (acceptable == isCurrentChoiceAcceptable) return;
    isCurrentChoiceAcceptable = acceptable;
    Show(acceptButton, acceptable);
    Show(acceptButtonDeactivated, !acceptable);
}

void UIConsentViewScript::HighlightChoices() {
    if (!uiConsentItems) return;
    for (const auto& row : *uiConsentItems) {
        UIConsentItemScript* item = row.Get();
        if (item == nullptr || item->GetState()) continue;
        engine::Transform* shaken = item->transform();
        // An unfinished shake is ended first, so that repeated clicks do not run two tweens on the
        // same row.
        engine::TweenManager::Instance().KillTarget(shaken, true);
        engine::TweenPunchPosition(shaken, kHighlightPunch, kHighlightSeconds, kHighlightVibrato,
                                   kHighlightElasticity);
    }
}

// Analytics switched off stops the first attempt at the warning, with nothing stored yet. The
// warning's continue button sets ignoreWarning and clicks accept again, and that second pass goes
// through. Without an analytics row the warning is skipped and the analytics status is left as it
// was.
void UIConsentViewScript::Accept() {
    UIConsentItemScript* analytics = AnalyticsRow();
    if (!ignoreWarning && analytics != nullptr && !analytics->GetState()) {
        Show(warning, true);
        return;
    }
    ConsentManager* consent = ConsentManager::Instance();
    const UIConsentItemScript* terms = TermsRow();
    const std::string termsAnswer = YesOrNo(terms != nullptr && terms->GetState());
    // While collection is off (after an earlier "no" or a damaged file),
    // analytics is switched back on first, so that the terms event that
    // follows is collected.
    if (!consent->AnalyticsConsentCountsAsGiven()) {
        if (analytics != nullptr) consent->SetAnalyticsConsentStatus(YesOrNo(analytics->GetState()), true);
        // This view has no row for ads, so the ad answer is "no" in both branches.
        consent->SetAdConsentStatus("no", true);
        consent->SetPrivacyNoticeConsentStatus(termsAnswer, true);
    } else {
        // Collection is on here, so the analytics answer goes last: a "no" given earlier would
        // switch collection off before the terms event.
        consent->SetPrivacyNoticeConsentStatus(termsAnswer, true);
        consent->SetAdConsentStatus("no", true);
        if (analytics != nullptr) consent->SetAnalyticsConsentStatus(YesOrNo(analytics->GetState()), true);
    }
    // Runs once the answers have been handed over and before the view is destroyed, so the
    // callback can read the new statuses.
    if (onAccept_) onAccept_();
    engine::Object::Destroy(gameObject());
}

// Places rows downwards from the holder's anchor: index 0 sits at y 0 and index 1 at -330. Gives
// null when the holder, the instantiated template or its row script is missing, and Setup then
// leaves that row out of the list.
UIConsentItemScript* UIConsentViewScript::AddRow(int index) {
    engine::RectTransform* holder = consentItemHolder.Get();
    if (holder == nullptr) return nullptr;
    engine::GameObject* row = engine::Templates::Instantiate(consentItemPrefab, holder->transform());
    if (row == nullptr) return nullptr;
    if (auto* rect = row->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(index)});
    }
    return row->GetComponent<UIConsentItemScript>();
}

void UIConsentViewScript::ShowPopover(const std::string& text) {
    SetText(learnMoreText, text);
    Show(popover, true);
}

// The flag is needed because, with analytics hidden, the first row is the terms row and would be
// taken for the analytics answer.
UIConsentItemScript* UIConsentViewScript::AnalyticsRow() const {
    if (!uiConsentItems || !analyticsRowShown_ || uiConsentItems->empty()) return nullptr;
    return uiConsentItems->front().Get();
}

// The terms row is added last, so it is found at the back whether or not analytics is shown.
UIConsentItemScript* UIConsentViewScript::TermsRow() const {
    if (!uiConsentItems || uiConsentItems->empty()) return nullptr;
    return uiConsentItems->back().Get();
}
