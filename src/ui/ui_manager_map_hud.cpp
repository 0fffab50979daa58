/*
 * Builds the map screen's HUD pieces from their templates and connects them to live player
 * progress. Counters receive small getter functions instead of fixed numbers, so what they show
 * follows ProgressManager whenever they ask. The laser and spin counters can also act as buttons
 * that lead to the shop. Event buttons gather in one shared left column, which is created the
 * first time it is needed. Each builder tolerates a missing canvas, container or template by
 * returning early or handing back null.
 */
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "events/ui_champions_league_button_script.h"
#include "events/ui_timed_challenge_panel_script.h"
#include "frame/helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_booster_counter_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_map_hud_templates.h"
#include "ui/ui_map_side_panel_script.h"
#include "ui/ui_starter_pack_button_script.h"

namespace {

// A plain function, so it can be passed directly as a click action. The manager is looked up at
// the moment of the click, and a click with no manager does nothing.
void OpenBoosterShop() {
    if (UIManager::instance != nullptr) UIManager::instance->ShowShopScreen(true, true, false);
}

// The first button among the counter's children takes the click.
void OnClick(engine::GameObject* counter, std::function<void()> action) {
    if (auto* button = counter->GetComponentInChildren<engine::Button>(true)) button->onClick().AddListener(std::move(action));
}

// The plus sign tells the player that the counter can be tapped, so it follows renderAsButton.
// Counters without the script or without a plus are left alone.
void ShowPlus(engine::GameObject* counter, bool renderAsButton) {
    const auto* states = counter->GetComponent<UIBoosterCounterScript>();
    if (states != nullptr && states->plusButton != nullptr) states->plusButton->SetActive(renderAsButton);
}

}  // namespace

void UIManager::InitializeSettingsButton() {
    engine::GameObject* button = CreateUnder(uiSettingsButtonPrefab, uiCanvas.Get());
    if (button == nullptr) return;
    uiSettingsButton = engine::HandleOf(button);
}

// The handle is stored only once the counter script is found, so a filled uiStarCounter refers to
// an object that had a working display when it was built.
void UIManager::InitializeStarCounter() {
    engine::GameObject* counter = CreateUnder(uiStarCounterPrefab, uiCanvas.Get());
    auto* script = counter != nullptr ? counter->GetComponent<UIDisplayCounterScript>() : nullptr;
    if (script == nullptr) return;
    uiStarCounter = engine::HandleOf(counter);
    script->SetCounter([] { return std::to_string(ProgressManager::Instance()->GetTotalStarCount()); });
}

// With a null parent the counter goes into the canvas's safe area, otherwise directly under the
// given parent. Each successful call points uiLaserCounter at the newest counter, so after two
// calls the first one is no longer tracked here. Returns null when the template or its display
// script is missing.
engine::GameObject* UIManager::InitializeLaserCounter(engine::Transform* parent, bool renderAsButton) {
    engine::GameObject* counter = parent != nullptr ? engine::Templates::Instantiate(uiLaserCounterPrefab, parent)
                                                    : CreateUnder(uiLaserCounterPrefab, uiCanvas.Get());
    auto* script = counter != nullptr ? counter->GetComponent<UIDisplayCounterScript>() : nullptr;
    if (script == nullptr) return nullptr;
    uiLaserCounter = engine::HandleOf(counter);
    script->SetCounter([] { return std::to_string(ProgressManager::Instance()->GetLaserCount()); });
    // The offset is passed through untouched; ProgressManager does the time arithmetic, and the
    // click message below asks with offset 0.
    script->SetSecondsRemainingWithOffset(
        [](int offset) { return ProgressManager::Instance()->GetInfiniteLaserSecondsRemaining(offset); });
    if (auto* states = counter->GetComponent<UIBoosterCounterScript>()) {
        states->SetIsBoosterOn(
            [] { return ProgressManager::Instance()->GetShouldStartNextLevelWithLaserDueToPersistentLaser(); });
    }
    if (renderAsButton) {
        // The action is chosen when the player taps, not when the counter is built, so one button
        // changes its answer as the state changes. The order matters: if unlimited laser and the
        // persistent laser are both on, the player sees the remaining time. The shop opens only
        // when neither applies.
        OnClick(counter, [this] {
            const ProgressManager* progress = ProgressManager::Instance();
            if (progress->IsInfiniteLaserOn()) {
                ShowOverlayMessage("Unlimited Laser is on\nfor another " +
                                   Helper::GetFormattedTimeRemaining(progress->GetInfiniteLaserSecondsRemaining(0),
                                                                     "Finished", false) +
                                   "!");
            } else if (progress->GetShouldStartNextLevelWithLaserDueToPersistentLaser()) {
                ShowOverlayMessage("Laser is on!\nOnce activated, it stays on\nuntil you lose a level.");
            } else {
                OpenBoosterShop();
            }
        });
    }
    // Called in both cases, because a counter that is not a button must also have its plus
    // switched off.
    ShowPlus(counter, renderAsButton);
    return counter;
}

// Follows the laser counter's rules for parent, handle and null result, but a tap goes straight to
// the shop, as there is no unlimited or persistent state to report.
engine::GameObject* UIManager::InitializeSpinCounter(engine::Transform* parent, bool renderAsButton) {
    engine::GameObject* counter = parent != nullptr ? engine::Templates::Instantiate(uiSpinCounterPrefab, parent)
                                                    : CreateUnder(uiSpinCounterPrefab, uiCanvas.Get());
    auto* script = counter != nullptr ? counter->GetComponent<UIDisplayCounterScript>() : nullptr;
    if (script == nullptr) return nullptr;
    uiSpinCounter = engine::HandleOf(counter);
    script->SetCounter([] { return std::to_string(ProgressManager::Instance()->GetSpinCount()); });
    if (renderAsButton) OnClick(counter, &OpenBoosterShop);
    ShowPlus(counter, renderAsButton);
    return counter;
}

// A panel without the script is still returned, just not set up, so a non-null result does not
// prove that the challenge is running.
engine::GameObject* UIManager::InitializeTimedChallenge() {
    engine::GameObject* panel = CreateUnder(uiTimedChallengePrefab, uiCanvas.Get());
    auto* script = panel != nullptr ? panel->GetComponent<UITimedChallengePanelScript>() : nullptr;
    if (script == nullptr) return panel;
    // The events' buttons join the gift wheel and daily puzzle in one column.
    if (engine::Transform* column = MapLeftColumn()) script->buttonContainer = column;
    // Setup has to come after the container is assigned, so that buttons it creates can go into
    // the shared column. If no column could be made, the script keeps the container it already
    // had.
    script->Setup();
    return panel;
}

// Finds the column by name among the direct children of the safe area and creates it only when
// none matches. No handle is kept, so renaming the column or moving it deeper would make the next
// call build a second one. Null means there was no canvas or the template could not be
// instantiated.
engine::Transform* UIManager::MapLeftColumn() {
    engine::Transform* safeArea = SafeAreaOf(uiCanvas.Get());
    if (safeArea == nullptr) return nullptr;
    for (engine::Transform* child : safeArea->children()) {
        if (child->gameObject()->name() == UIMapHudTemplates::kMapLeftColumn) return child;
    }
    engine::GameObject* column = engine::Templates::Instantiate(UIMapHudTemplates::kMapLeftColumn, safeArea);
    return column != nullptr ? column->transform() : nullptr;
}

engine::GameObject* UIManager::InitializeMapRightSidePanel() {
    engine::GameObject* panel = CreateUnder(uiMapRightSidePanelPrefab, uiCanvas.Get());
    if (auto* script = panel != nullptr ? panel->GetComponent<UIMapSidePanelScript>() : nullptr) script->Setup();
    return panel;
}

// Unlike the counters, there is no fallback to the canvas: without a container no button is made.
// The button is returned even if it has no script to set up.
engine::GameObject* UIManager::InitializeStarterPackButton(engine::Transform* buttonContainer) {
    if (buttonContainer == nullptr) return nullptr;
    engine::GameObject* button = engine::Templates::Instantiate(uiStarterPackButtonPrefab, buttonContainer);
    if (auto* script = button != nullptr ? button->GetComponent<UIStarterPackButtonScript>() : nullptr) script->Setup();
    return button;
}

// Same contract as the starter pack button: a null container gives null, and the script is
// optional.
engine::GameObject* UIManager::InitializeChampionsLeague(engine::Transform* buttonContainer) {
    if (buttonContainer == nullptr) return nullptr;
    engine::GameObject* button = engine::Templates::Instantiate(uiChampionsLeaguePrefab, buttonContainer);
    if (auto* script = button != nullptr ? button->GetComponent<UIChampionsLeagueButtonScript>() : nullptr)
        script->Setup();
    return button;
}
