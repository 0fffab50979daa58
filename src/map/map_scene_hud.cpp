/*
 * Has the UI manager create the map's widgets one after another and keeps handles to those that
 * later code must reach. Opening steps resolve these handles when they run, so an empty handle
 * simply means the widget is not there.
 */
#include "map/map_scene_hud.h"

#include "engine/core/templates.h"
#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_map_side_panel_script.h"

MapSceneHud MapSceneHud::Initialize() {
    MapSceneHud hud;
    UIManager* ui = UIManager::instance;
    // Without a UI manager the handles stay empty.
    if (ui == nullptr) return hud;
    const ProgressManager* progress = ProgressManager::Instance();
    ui->InitializeCanvas(false);
    ui->InitializeSettingsButton();
    ui->InitializeStarCounter();
    if (progress->IsLaserUnlocked()) ui->InitializeLaserCounter(nullptr, true);
    if (progress->IsSpinUnlocked()) ui->InitializeSpinCounter(nullptr, true);
    ui->InitializeGiftWheelButton();
    hud.uiDailyPuzzle = engine::HandleOf(ui->InitializeDailyPuzzle());
    hud.uiTimedChallenge = engine::HandleOf(ui->InitializeTimedChallenge());
    hud.uiMapRightSidePanel = engine::HandleOf(ui->InitializeMapRightSidePanel());
    // The side panel must be built first, as it supplies the container for the next two buttons.
    // If the panel or its script is missing, they are given a null container.
    const engine::GameObject* panel = hud.uiMapRightSidePanel.Get();
    const auto* side = panel != nullptr ? panel->GetComponent<UIMapSidePanelScript>() : nullptr;
    engine::Transform* container = side != nullptr ? side->buttonContainer : nullptr;
    hud.uiStarterPackButton = engine::HandleOf(ui->InitializeStarterPackButton(container));
    if (FirebaseHelper::IsChampionsLeagueEnabled())
        hud.uiChampionsLeague = engine::HandleOf(ui->InitializeChampionsLeague(container));
    ui->isVisible = true;
    return hud;
}
