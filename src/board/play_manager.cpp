/*
 * Finds the active level's number, trying the play scene's special modes before the progress
 * store; without a GameManager it goes straight to the store, and without a store it answers 0.
 */
#include "board/play_manager.h"

#include "engine/core/scene_manager.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"

int PlayManager::GetDPActiveLevel() {
    if (engine::SceneManager::ActiveSceneName() == "Play" && GameManager::instance != nullptr) {
        const std::string& special = GameManager::instance->openSpecialLevel;
        if (special == "dailyPuzzle") return -1;
        if (special == "championsLeague") return -2;
    }
    ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetActiveLevel() : 0;
}
