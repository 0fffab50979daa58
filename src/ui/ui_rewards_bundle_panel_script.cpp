/*
 * Builds the section from a bundle and keeps its countdown current. Setup decides once whether the
 * timer shows and creates a filled item per reward; Update then rewrites the text while the timer
 * object is active.
 */
#include "ui/ui_rewards_bundle_panel_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "ui/ui_extensions.h"
#include "ui/ui_rewards_bundle_item_script.h"

void UIRewardsBundlePanelScript::ShowTimer(int seconds) {
    groupTimerText->SetText("Time Remaining: " + UIExtensions::CountdownText(seconds));
}

void UIRewardsBundlePanelScript::Setup(const std::shared_ptr<UIRewardsBundlePanel>& bundle) {
    groupTitle->SetActive(bundle->title.has_value());
    if (bundle->title) groupTitleText->SetText(*bundle->title);
    groupTimer->SetActive(false);
    // Copied because Update calls it every frame and the bundle itself is not kept.
    GetSecondsRemaining = bundle->GetSecondsRemaining;
    if (!GetSecondsRemaining) {
        engine::Log::Error("A reward bundle has no seconds-remaining getter; it shows no countdown");
    } else if (const int seconds = GetSecondsRemaining(); seconds > 0) {
        groupTimer->SetActive(true);
        ShowTimer(seconds);
    }
    for (std::size_t i = 0; i < bundle->rewardItems.size(); ++i) {
        engine::GameObject* item = engine::Templates::Instantiate(itemPrefab, itemContainer->transform());
        // Items made before a failure stay filled, as each is set up right after it is created.
        if (item == nullptr) return;
        itemObjects.push_back(item);
        item->GetComponent<UIRewardsBundleItemScript>()->Setup(*bundle, static_cast<int>(i));
    }
    UIExtensions::ForceUpdateCanvases();
}

void UIRewardsBundlePanelScript::Update() {
    if (groupTimer->activeSelf() && GetSecondsRemaining) ShowTimer(GetSecondsRemaining());
}
