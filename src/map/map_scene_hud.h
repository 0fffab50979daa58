#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// The map scene's HUD widgets that its opening steps reach; made anew by
// every opening of "Map" and gone with the scene.
struct MapSceneHud {
    engine::Handle<engine::GameObject> uiDailyPuzzle;
    engine::Handle<engine::GameObject> uiTimedChallenge;
    engine::Handle<engine::GameObject> uiMapRightSidePanel;
    engine::Handle<engine::GameObject> uiStarterPackButton;
    engine::Handle<engine::GameObject> uiChampionsLeague;

    // The map's HUD through the UI manager, in the order of the map's UI
    // set-up: canvases, settings, stars, laser and spin counters (each once
    // unlocked), gift wheel, daily puzzle, timed events, the side panel with
    // the starter pack and (when switched on) the champions league; last the
    // slide-in widgets are told to come in.
    static MapSceneHud Initialize();
};
