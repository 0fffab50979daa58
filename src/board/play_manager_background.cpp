/*
 * Chooses the template for the level's background, creates it and keeps a handle through which it
 * can be fetched later.
 */
#include "board/game_state.h"
#include "board/level_backgrounds.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"

std::string_view PlayManager::GetLevelBackgroundTemplate() const {
    return LevelBackgrounds::ForLevel(isDailyPuzzle(), isChampionsLeague(), GS->gameLevel,
                                      forcedLightBackground);
}

void PlayManager::createBackground() {
    LevelBackgrounds::RegisterAll();
    engine::GameObject* background =
        engine::Templates::Instantiate(GetLevelBackgroundTemplate(), engine::Vec3{});
    levelBackground = background != nullptr ? background->handle() : GameObjectHandle{};
}

engine::GameObject* PlayManager::GetLevelBackground() const {
    return levelBackground.Get();
}

// A toggle: a second call undoes the first. A background that already exists stays until
// createBackground runs again.
void PlayManager::SetForcedLightBackground() {
    forcedLightBackground = !forcedLightBackground;
}
