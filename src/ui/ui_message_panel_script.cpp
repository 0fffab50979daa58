/*
 * Fills the message section from a UIMessagePanel and keeps its countdown current: Setup stores
 * the countdown function, and Update calls it to rewrite the timer text.
 */
#include "ui/ui_message_panel_script.h"

#include "engine/core/game_object.h"
#include "ui/ui_extensions.h"

void UIMessagePanelScript::Setup(const std::shared_ptr<UIMessagePanel>& panel) {
    groupTitle->SetActive(panel->title.has_value());
    if (panel->title) groupTitleText->SetText(*panel->title);
    // Hidden first, so a later Setup without a countdown drops the earlier timer.
    groupTimer->SetActive(false);
    GetSecondsRemaining = panel->GetSecondsRemaining;
    if (GetSecondsRemaining) {
        groupTimer->SetActive(true);
        groupTimerText->SetText(UIExtensions::CountdownText(GetSecondsRemaining()));
    }
    text->SetText(panel->message.value_or(""));
    UIExtensions::ForceUpdateCanvases();
}

void UIMessagePanelScript::Update() {
    if (groupTimer->activeSelf() && GetSecondsRemaining) {
        groupTimerText->SetText(UIExtensions::CountdownText(GetSecondsRemaining()));
    }
}
