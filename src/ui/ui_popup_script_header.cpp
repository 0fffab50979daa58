/*
 * ConstructPopup fills one popup from a PopupDetails by running the builders in turn; the builders
 * here cover title, texts, high score, level stars, symbol and currency counters. The same widgets
 * can be filled again for other content, so a builder whose data is absent hides its panel, and
 * the high score builder first stops what an earlier build left running. Callbacks that fire later
 * copy the values they need, because the details may be gone by then.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/animator.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "frame/clipboard_extension.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "frame/vibration_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_extensions.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

// Top padding of the panel layout by header: 75 with no title, 175 with a title, 275 with a title
// and the shop marquee.
constexpr float kTitlePadding = 175;
constexpr float kMarqueePadding = 275;
constexpr float kNoTitlePadding = 75;
constexpr float kHighScoreWait = 0.5f;
constexpr float kHighScoreCount = 1.4f;

// Accepts null, unlike ShowText, so the marquee, title lights and hard level symbol may be left
// unset on a popup.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void ShowText(engine::Text* text, const std::optional<std::string>& value) {
    text->gameObject()->SetActive(value.has_value());
    if (value) text->SetText(*value);
}

}  // namespace

void UIPopupScript::ConstructPopup(PopupDetails& details) {
    // The press counts belong to the content being replaced; zeroing them keeps earlier presses
    // from counting toward the new buttons.
    closeButtonPressCounter = 0;
    actionButtonPressCounter = 0;
    // A panel that holds text stays opaque, so the text reads; a popup that
    // lets the board show through does so around its panel (ModalAlpha).
    popupPanelBackground->SetAlpha(1.0f);
    actionButtonCoverPanel->SetActive(false);
    BuildTitle(details);
    BuildTexts(details);
    BuildChampionsLeague(details);
    BuildLevelStars(details);
    BuildSymbol(details);
    BuildButtonGroupAndSwitches(details);
    BuildCounters(details);
    BuildChoiceButtons(details);
    BuildActionButton(details);
    BuildSecondaryButtons(details);
    BuildStarPower(details);
    BuildDropButton(details);
    BuildCornerButtons(details);
    BuildContentSections(details);
}

void UIPopupScript::BuildTitle(const PopupDetails& details) {
    // This is a copy: only its top is changed, and the change takes effect through SetPadding,
    // with the other three sides kept.
    engine::RectOffset padding = popupPanelLayout->padding();
    if (!details.title) {
        // The marquee, lights, gradient and subtitle keep what the last titled build set.
        titlePanel->SetActive(false);
        padding.top = kNoTitlePadding;
        popupPanelLayout->SetPadding(padding);
        return;
    }
    padding.top = details.showShopMarquee ? kMarqueePadding : kTitlePadding;
    popupPanelLayout->SetPadding(padding);
    titlePanel->SetActive(true);
    titleTextMesh->SetText(*details.title);
    Show(shopMarquee, details.showShopMarquee);
    Show(titleLights, details.showTitleLights);
    Show(hardLevelSymbol, details.showHardLevelVisualization);
    titleTextMesh->SetColorGradient(details.showHardLevelVisualization ? titleColorGradientHardLevel
                                                                       : titleColorGradientDefault);
    subtitlePanel->SetActive(details.subtitle.has_value());
    if (details.subtitle) subtitleTextMesh->SetText(*details.subtitle);
}

void UIPopupScript::BuildTexts(const PopupDetails& details) {
    // A realtime text source alone also shows the message; it is not called here, so the text
    // starts out empty unless a fixed message is given too.
    const bool hasMessage = details.message.has_value() || static_cast<bool>(details.GetRealtimeMessageText);
    message->gameObject()->SetActive(hasMessage);
    message->SetText(details.message.value_or(""));
    ShowText(messageAbove, details.messageAbove);
    ShowText(messageSmallPrint, details.messageSmallPrint);

    technicalInfoPanel->SetActive(details.technicalInfoText.has_value());
    if (details.technicalInfoText) {
        // Copied because the click handler outlives this call. The clipboard gets this plain text,
        // without the hint line that the label adds.
        const std::string info = *details.technicalInfoText;
        technicalInfoText->SetText(info + "\n\n(tap to copy)");
        engine::Text* shownText = technicalInfoText;
        technicalInfoPanel->GetComponent<engine::Button>()->onClick().ReplaceListeners([shownText, info] {
            shownText->SetText(info + "\n\n(copied to clipboard!)");
            ClipboardExtension::CopyToClipboard(info);
        });
    }
    infoTextPanel->SetActive(details.infoText.has_value());
    if (details.infoText) infoText->SetText(*details.infoText);
}

void UIPopupScript::BuildChampionsLeague(const PopupDetails& details) {
    // The count-up below runs inside the trophy's shake tween, so killing the trophy's tweens also
    // stops an old count from overwriting the new score. The scale is then reset, since a shake
    // cut short can leave it off 1.
    engine::TweenManager::Instance().KillTarget(championsLeagueHighscoreTrophy);
    championsLeagueHighscoreTrophy->SetLocalScale({1, 1, 1});
    if (details.championsLeagueHighScore < 0) {
        championsLeaguePanel->SetActive(false);
        return;
    }
    championsLeaguePanel->SetActive(true);
    const std::int64_t end = details.championsLeagueHighScore;
    championsLeagueHighscoreText->SetText(Helper::GetFormattedScoreString(end));
    const std::int64_t delta = details.championsLeagueHighScoreAnimateFromDelta;
    if (delta <= 0) return;
    const std::int64_t start = end - delta;
    championsLeagueHighscoreText->SetText(Helper::GetFormattedScoreString(start));
    const std::string clip = championsLeagueHighscoreClip;
    Helper::PerformWithDelay(kHighScoreWait, [clip] {
        if (UIManager::instance != nullptr) UIManager::instance->PlaySingle(clip, 1);
        if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(5);
    });
    engine::Text* text = championsLeagueHighscoreText;
    engine::Transform* trophy = championsLeagueHighscoreTrophy;
    engine::TweenShakeScale(trophy, kHighScoreCount, {0.015f, 0.015f, 0.015f}, 20, 0, false)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kHighScoreWait)
        .SetId(SceneTransitionManager::kDestroyOnSceneChangeId)
        .OnUpdate([text, start, end](float elapsed) {
            // Linear count from start to end: with a score of 12000 and a delta of 3000 it starts
            // at 9000 and reads 10500 at 0.7 of the 1.4 seconds.
            const double shown = static_cast<double>(start) +
                                 static_cast<double>(elapsed) / kHighScoreCount * static_cast<double>(end - start);
            text->SetText(Helper::GetFormattedScoreString(static_cast<std::int64_t>(shown)));
        })
        .OnComplete([text, trophy, end] {
            // Set exactly, since the computed value is cut to a whole number and need not land on
            // the end. The scale goes back to 1 so that the punch starts from rest.
            text->SetText(Helper::GetFormattedScoreString(end));
            trophy->SetLocalScale({1, 1, 1});
            engine::TweenPunchScale(trophy, {0.05f, 0.05f, 0.05f}, 1.5f, 10, 1)
                .SetEase(engine::Ease::OutQuint)
                .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
            if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(5);
        });
}

void UIPopupScript::BuildLevelStars(const PopupDetails& details) {
    levelInfoPanel->SetActive(details.levelStars >= 0);
    if (details.levelStars < 0) return;
    for (int k = 1; k <= 3; ++k) {
        // Star k is lit from level k on: 2 lights two and leaves the third empty, and 0 shows
        // three empty stars, while a negative value has already hidden the panel.
        const bool on = details.levelStars >= k;
        starOn[static_cast<std::size_t>(k - 1)]->SetActive(on);
        starOff[static_cast<std::size_t>(k - 1)]->SetActive(!on);
    }
}

void UIPopupScript::BuildSymbol(const PopupDetails& details) {
    symbolPanel->SetActive(details.symbol.has_value());
    if (!details.symbol) return;
    symbol->SetSprite(*details.symbol);
    // Objects hung under the symbol for earlier content would otherwise stay with the new sprite.
    for (engine::Transform* child : symbol->transform()->children()) engine::Object::Destroy(child->gameObject());
    symbol->transform()->SetLocalScale({details.symbolScale, details.symbolScale, 1});
    if (auto* animator = symbol->transform()->parent()->gameObject()->GetComponentInChildren<engine::Animator>(true)) {
        animator->SetEnabled(details.symbolAnimate);
    }
    // The multiplier's parent is switched, not the text alone, so whatever surrounds the text is
    // hidden with it.
    engine::GameObject* badge = symbolMultiplier->transform()->parent()->gameObject();
    badge->SetActive(details.symbolMultiplier.has_value());
    if (details.symbolMultiplier) symbolMultiplier->SetText(*details.symbolMultiplier);
}

void UIPopupScript::BuildCounters(const PopupDetails& details) {
    const bool any = details.showSpinCounter || details.showLaserCounter || details.showCoinCounter;
    currencyCounterPanel->SetActive(any);
    if (!any) return;
    // Hidden before the clean-up, which goes by active children, so that the sample itself is
    // kept.
    currencyCounterSample->SetActive(false);
    UIExtensions::DestroyActiveChildren(currencyCounterPanel->transform(), currencyCounterSample);
    // The counter is passed as a function, so the widget can ask for the current amount when it
    // needs it rather than keep the amount from build time.
    const auto addCounter = [this](const std::string& sprite, std::function<std::string()> counter) {
        engine::GameObject* clone = engine::Templates::Instantiate(currencyCounterTemplate, currencyCounterPanel->transform());
        if (clone == nullptr) return;
        auto* widget = clone->GetComponentInChildren<UIDisplayCounterScript>(true);
        if (widget->symbol != nullptr) widget->symbol->SetSprite(sprite);
        widget->SetCounter(std::move(counter));
        clone->SetActive(true);
    };
    const UIManager* manager = UIManager::instance;
    if (details.showSpinCounter) {
        addCounter(manager != nullptr ? manager->spinSymbolSmall : "ui_symbol_spin", [] {
            const ProgressManager* progress = ProgressManager::Instance();
            return std::to_string(progress != nullptr ? progress->GetSpinCount() : 0);
        });
    }
    if (details.showLaserCounter) {
        addCounter(manager != nullptr ? manager->laserSymbolSmall : "ui_symbol_laser", [] {
            const ProgressManager* progress = ProgressManager::Instance();
            return std::to_string(progress != nullptr ? progress->GetLaserCount() : 0);
        });
    }
}
