/*
 * Fills the popup's buttons and star power gauges from one PopupDetails. What the details hold
 * decides whether a panel or button is shown, and its widgets are filled only when it is. The
 * widgets can be built again for other content, so click listeners are replaced rather than added
 * to; otherwise a button would also run the handlers of earlier content. Callbacks into the popup
 * or a gauge hold an engine::Handle and test it when they run, because a click or a finished tween
 * can arrive after the object is gone.
 */
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "frame/scene_transition_manager.h"
#include "play/ui_star_power_button_script.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_popup_template.h"

namespace {

// Resting heights of the drop button: -260 when an action button text is set, -120 otherwise.
// kDropStart is greater than both, so the slide runs downward in either case.
constexpr float kDropRestWithAction = -260;
constexpr float kDropRestAlone = -120;
constexpr float kDropStart = 100;

void SetImage(engine::Image* image, const std::optional<std::string>& sprite) {
    image->gameObject()->SetActive(sprite.has_value());
    if (sprite) image->SetSprite(*sprite);
}

void SetLabel(engine::Text* text, const std::optional<std::string>& label) {
    text->gameObject()->SetActive(label.has_value());
    if (label) text->SetText(*label);
}

// A long label is set smaller so that it stays inside its button.
void FitLabel(engine::Text* text) {
    // The base size has to be restored before measuring, because an earlier and longer label may
    // have left the text smaller.
    text->SetFontSize(UIPopupTemplate::kSideButtonLabelSize);
    const auto* rect = text->gameObject()->GetComponent<engine::RectTransform>();
    const float room = rect != nullptr ? rect->rect().width : 0;
    const float width = text->preferredWidth();
    if (room <= 0 || width <= room) return;
    // Glyph widths do not scale exactly with the size: step down the rest of the way.
    float size = UIPopupTemplate::kSideButtonLabelSize * room / width;
    // First guess by proportion: with 200 units of room and a label 250 wide, the size becomes 0.8
    // of the base size. The loop then takes off one point at a time while the label is still too
    // wide, and stops once the size is 1 or less.
    text->SetFontSize(size);
    while (size > 1 && text->preferredWidth() > room) text->SetFontSize(--size);
}

// A handler, or closing the popup when there is none.
std::function<void()> OrClose(UIPopupScript* popup, const std::function<void()>& handler) {
    if (handler) return handler;
    const engine::Handle<UIPopupScript> self = engine::HandleOf(popup);
    return [self] {
        if (UIPopupScript* shown = self.Get()) shown->ClosePopup();
    };
}

void SetChoice(const UIPopupScript::ChoiceButton& choice, const std::optional<std::string>& text,
               const std::optional<std::string>& symbol, const std::function<void()>& action) {
    // A choice needs both something to do and something to show, so a text without an action hides
    // the button. Passing this test also means that text is set whenever symbol is not, which the
    // else branch below relies on.
    const bool shown = static_cast<bool>(action) && (text.has_value() || symbol.has_value());
    choice.button->gameObject()->SetActive(shown);
    if (!shown) return;
    // The symbol wins over the text: when both are given, only the symbol is shown.
    choice.symbolObject->SetActive(symbol.has_value());
    choice.textObject->SetActive(!symbol.has_value());
    if (symbol) {
        choice.symbolImage->SetSprite(*symbol);
    } else {
        choice.text->SetText(*text);
    }
    choice.button->onClick().ReplaceListeners(action);
}

}  // namespace

void UIPopupScript::BuildChoiceButtons(const PopupDetails& details) {
    const std::shared_ptr<UIActionChoiceButtons>& choices = details.actionChoiceButtons;
    actionChoicePanel->SetActive(choices != nullptr);
    if (choices == nullptr) return;
    SetChoice(actionChoicePositive, choices->positiveActionText, choices->positiveActionSymbol,
              choices->PositiveActionOnClick);
    SetChoice(actionChoiceNeutral, choices->neutralActionText, choices->neutralActionSymbol,
              choices->NeutralActionOnClick);
    SetChoice(actionChoiceNegative, choices->negativeActionText, choices->negativeActionSymbol,
              choices->NegativeActionOnClick);
}

void UIPopupScript::BuildActionButton(const PopupDetails& details) {
    // A cost alone is enough to show the action button, even with no text or symbol on it.
    const bool hasCost = details.actionCostText.has_value() || details.actionCostSymbol.has_value();
    const bool shown = details.actionButtonText.has_value() || details.actionButtonSymbol.has_value() || hasCost;
    actionButtonPanel->SetActive(shown);
    if (!shown) return;
    actionButtonConfirmationPanel->SetActive(false);
    actionButton->gameObject()->SetActive(true);
    // A colour without a spec leaves the sprite and the text colour as they are.
    const UIColorSpec* spec = GetColorSpec(details.actionButtonColor);
    if (spec != nullptr) actionButtonImage->SetSprite(spec->rectangularButtonSprite);
    SetImage(actionButtonSymbol, details.actionButtonSymbol);
    SetLabel(actionButtonText, details.actionButtonText);
    if (spec != nullptr) actionButtonText->SetColor(spec->color);
    actionCostPanel->SetActive(hasCost);
    if (hasCost) {
        SetLabel(actionCostText, details.actionCostText);
        SetImage(actionCostSymbol, details.actionCostSymbol);
    }
    videoSymbol->SetActive(details.showVideoSymbol);
    retrySymbol->SetActive(details.showRetrySymbol);
    calendarSymbol->SetActive(details.showCalendarSymbol);
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    actionButton->onClick().ReplaceListeners([self] {
        if (UIPopupScript* shownPopup = self.Get()) shownPopup->OnActionButton();
    });
}

void UIPopupScript::BuildSecondaryButtons(const PopupDetails& details) {
    // Shared by the secondary and negative buttons, which differ only in widgets and details.
    // Unlike a choice button, one without a handler is still shown, and OrClose makes it close the
    // popup.
    const auto build = [this](engine::GameObject* panel, engine::Button* button, engine::Text* text,
                              engine::Image* image, const std::optional<std::string>& label,
                              const std::optional<std::string>& sprite, const std::function<void()>& handler) {
        const bool shown = label.has_value() || sprite.has_value();
        panel->SetActive(shown);
        if (!shown) return;
        SetLabel(text, label);
        if (label) FitLabel(text);
        SetImage(image, sprite);
        button->onClick().ReplaceListeners(OrClose(this, handler));
    };
    build(secondaryActionButtonPanel, secondaryActionButton, secondaryActionButtonText, secondaryActionButtonSymbol,
          details.secondaryActionButtonText, details.secondaryActionButtonSymbol, details.secondaryActionButtonOnClick);
    build(negativeActionButtonPanel, negativeActionButton, negativeActionButtonText, negativeActionButtonSymbol,
          details.negativeActionButtonText, details.negativeActionButtonSymbol, details.negativeActionButtonOnClick);
}

void UIPopupScript::BuildStarPower(const PopupDetails& details) {
    const std::shared_ptr<UIStarPowerLevelChange>& change = details.showStarPowerLevelChange;
    starPowerPanel->SetActive(change != nullptr);
    if (change != nullptr) {
        // The gauge starts at the old level and moves to the new one only after its holder has
        // grown from zero: 0.25 s of delay, 0.5 s of growth, then the value animation. The second
        // argument is true only when the level does not change.
        starPowerGauge->Setup(change->fromValue, change->fromValue == change->toValue);
        engine::Transform* holder = starPowerGauge->transform()->parent();
        holder->SetLocalScale({0, 0, 1});
        // The callback runs about 0.75 s later, so it holds the gauge by handle and the target
        // level by value instead of reaching into details.
        const engine::Handle<UIStarPowerButtonScript> gauge = engine::HandleOf(starPowerGauge);
        const int to = change->toValue;
        engine::TweenScale(holder, 1.0f, 0.5f)
            .SetDelay(0.25f)
            .SetEase(engine::Ease::OutBack)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
            .OnComplete([gauge, to] {
                if (UIStarPowerButtonScript* shown = gauge.Get()) shown->AnimateVisualizationToValue(to, nullptr);
            });
    }
    const int tutorialLevel = details.showStarPowerTutorialWithLevel;
    // The tutorial gauge is independent of the level change above. A negative level means no
    // tutorial, while 0 shows it with all three boosters off; level 2 turns on the first two and
    // leaves the third off.
    starPowerTutorialPanel->SetActive(tutorialLevel >= 0);
    if (tutorialLevel < 0) return;
    starPowerTutorialGauge->Setup(tutorialLevel, false);
    for (int k = 1; k <= 3; ++k) {
        starPowerTutorialBoosterOn[static_cast<std::size_t>(k - 1)]->SetActive(tutorialLevel >= k);
        starPowerTutorialBoosterOff[static_cast<std::size_t>(k - 1)]->SetActive(tutorialLevel < k);
    }
}

void UIPopupScript::BuildDropButton(const PopupDetails& details) {
    dropActionButtonPanel->SetActive(details.dropActionButtonText.has_value());
    if (!details.dropActionButtonText) return;
    dropActionButtonText->SetText(*details.dropActionButtonText);
    dropActionButton->onClick().RemoveAllListeners();
    SetImage(dropActionButtonSymbol, details.dropActionButtonSymbol);
    dropActionButton->onClick().AddListener(OrClose(this, details.dropActionButtonOnClick));
    auto* rect = dropActionButtonPanel->GetComponent<engine::RectTransform>();
    const float rest = details.actionButtonText ? kDropRestWithAction : kDropRestAlone;
    // A slide still running from the previous build would go on moving the rect and overwrite the
    // position set below, so it is stopped first.
    engine::TweenManager::Instance().KillTarget(rect);
    if (details.dropActionSlideInAnimation) {
        rect->SetAnchoredPosition({0, kDropStart});
        engine::TweenAnchorPosY(rect, rest, 0.75f).SetDelay(0.25f).SetEase(engine::Ease::OutBounce);
    } else {
        rect->SetAnchoredPosition({0, rest});
    }
}

void UIPopupScript::BuildCornerButtons(const PopupDetails& details) {
    const engine::Handle<UIPopupScript> self = engine::HandleOf(this);
    closeButton->gameObject()->SetActive(details.isCloseButtonVisible);
    if (details.isCloseButtonVisible) {
        closeButtonConfirmationPanel->SetActive(false);
        closeButton->onClick().ReplaceListeners([self] {
            if (UIPopupScript* shown = self.Get()) shown->OnCloseButton();
        });
    }
    minimizeButton->gameObject()->SetActive(details.isMinimizeButtonVisible);
    if (details.isMinimizeButtonVisible) {
        minimizeButton->onClick().ReplaceListeners([self] {
            if (UIPopupScript* shown = self.Get()) shown->DoMinimize();
        });
    }
    infoButton->gameObject()->SetActive(static_cast<bool>(details.infoButtonOnClick));
    if (details.infoButtonOnClick) infoButton->onClick().ReplaceListeners(details.infoButtonOnClick);
}
