/*
 * Fills the bar's symbol, count text and meter from one struct, then rebuilds its ticks from a
 * template. Setup can run again with new data, since it clears the active ticks of the last call
 * before placing new ones. HighlightedTick picks at most one tick to show at full size with rays
 * and arrow.
 */
#include "ui/ui_ticked_progress_bar_panel_script.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "ui/ui_extensions.h"
#include "ui/ui_ticked_progress_bar_labeled_tick_script.h"

// Tick k covers the counts above tick k - 1 up to and including its own position, so the positions
// must ascend. With ticks at 5, 10 and 20, a count of 5 gives 0, 7 and 10 give 1, and 3 or 21 give
// -1.
int UITickedProgressBarPanelScript::HighlightedTick(const std::vector<int>& tickPositions, int count) {
    if (tickPositions.empty()) return -1;
    if (count == tickPositions[0]) return 0;
    for (std::size_t k = 1; k < tickPositions.size(); ++k) {
        if (tickPositions[k - 1] < count && count <= tickPositions[k]) return static_cast<int>(k);
    }
    return -1;
}

void UITickedProgressBarPanelScript::Setup(const UITickedProgressBarPanel& bar) {
    progressItemSymbol->SetSprite(bar.progressItemSprite.value_or(""));
    progressText->SetText(std::to_string(bar.progressItemCount) + " / " + std::to_string(bar.progressItemMax));
    UIExtensions::SetMeter(progressMeter, UIExtensions::MeterFill(bar.progressItemCount, 0, bar.progressItemMax));
    if (labeledTickSample == nullptr) return;
    labeledTickSample->SetActive(false);
    engine::Transform* parent = labeledTickSample->transform()->parent();
    UIExtensions::DestroyActiveChildren(parent, labeledTickSample);
    const int highlighted = HighlightedTick(bar.tickPositions, bar.progressItemCount);
    for (std::size_t k = 0; k < bar.tickPositions.size(); ++k) {
        engine::GameObject* tick = engine::Templates::Instantiate(labeledTickTemplate, parent);
        if (tick == nullptr) return;
        auto* rect = tick->GetComponent<engine::RectTransform>();
        // Same range as the meter's fill, so ticks and meter share one scale.
        const float at = UIExtensions::MeterFill(bar.tickPositions[k], 0, bar.progressItemMax);
        rect->SetAnchorMin({at, 1});
        rect->SetAnchorMax({at, 1});
        auto* script = tick->GetComponent<UITickedProgressBarLabeledTickScript>();
        // The sprite and text lists may be shorter than tickPositions; a missing entry shows as
        // blank.
        script->symbol->SetSprite(k < bar.tickLabelSprites.size() ? bar.tickLabelSprites[k].value_or("") : "");
        script->text->SetText(k < bar.tickLabelTexts.size() ? bar.tickLabelTexts[k].value_or("") : "");
        const bool lit = static_cast<int>(k) == highlighted;
        const float scale = lit ? 1.0f : 0.8f;
        script->symbolContainer->transform()->SetLocalScale({scale, scale, 1});
        script->rays->SetActive(lit);
        script->downArrow->SetActive(lit);
        if (script->giftAnimator != nullptr) script->giftAnimator->SetEnabled(lit);
        tick->SetActive(true);
    }
}
