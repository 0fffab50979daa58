/*
 * Builds the ladder and scrolls it to the active stage. Setup picks the countdown or the subtitle,
 * creates and fills the stages, then settles the layout before scrolling; Update rewrites the
 * countdown while the timer object is active.
 */
#include "ui/ui_rewards_sequence_panel_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "frame/helper.h"
#include "ui/ui_extensions.h"
#include "ui/ui_rewards_sequence_item_script.h"

void UIRewardsSequencePanelScript::ShowTimer() {
    // Recomputed from the fixed end time on each call, so skipped frames cause no drift.
    groupTimerText->SetText("Time Remaining: " +
                            UIExtensions::CountdownText(endTimeStamp - Helper::getLocalTimeStamp()));
}

void UIRewardsSequencePanelScript::Setup(const std::shared_ptr<UIRewardsSequencePanel>& sequence) {
    groupTitle->SetActive(sequence->title.has_value());
    if (sequence->title) groupTitleText->SetText(*sequence->title);
    groupSubtitle->SetActive(false);
    groupTimer->SetActive(false);
    endTimeStamp = sequence->endTimestamp;
    if (endTimeStamp <= 0) {
        groupSubtitle->SetActive(true);
        groupSubtitleText->SetText(sequence->subtitle.value_or(""));
    } else {
        groupTimer->SetActive(true);
        ShowTimer();
    }
    for (std::size_t i = 0; i < sequence->rewardItems.size(); ++i) {
        engine::GameObject* stage = engine::Templates::Instantiate(itemPrefab, itemContainer->transform());
        if (stage == nullptr) return;
        itemObjects.push_back(stage);
    }
    for (std::size_t i = 0; i < itemObjects.size(); ++i) {
        itemObjects[i]->GetComponent<UIRewardsSequenceItemScript>()->Setup(*sequence, static_cast<int>(i));
    }
    // The clamp below needs at least one stage, since its upper bound would otherwise be -1.
    if (itemObjects.empty()) return;
    UIExtensions::ForceUpdateCanvases();
    // The active index can lie past the last stage once all are done: 5 with five stages centres
    // stage 4.
    const int centred = std::clamp(sequence->activeRewardIndex, 0, static_cast<int>(itemObjects.size()) - 1);
    UIExtensions::ScrollToCenter(scrollRect,
                                 itemObjects[static_cast<std::size_t>(centred)]->GetComponent<engine::RectTransform>(),
                                 engine::Axis::Horizontal);
}

void UIRewardsSequencePanelScript::Update() {
    if (groupTimer->activeSelf()) ShowTimer();
}
