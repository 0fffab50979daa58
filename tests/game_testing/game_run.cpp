/*
 * Sets up and tears down one in-process run of the game around a test. Member order matters: the
 * game's statics are reset first, then the headless engine starts, and only then are the documents
 * path and the game content set. On the way out the documents folder is deleted first, then the
 * engine goes down, and the path and statics are reset last.
 */
#include "game_testing/game_run.h"

#include "engine/core/scene_manager.h"
#include "engine/io/documents_folder.h"
#include "engine/io/json.h"
#include "frame/game_content.h"
#include "frame/game_run_state.h"
#include "frame/scene_names.h"
#include "progress/progress_data.h"

namespace game_testing {

GameRun::FreshGame::FreshGame() {
    ResetGameRunState();
}

GameRun::FreshGame::~FreshGame() {
    engine::DocumentsFolder::ResetPath();
    ResetGameRunState();
}

GameRun::GameRun(float framesPerSecond, int screenWidth, int screenHeight)
    : game_(framesPerSecond, screenWidth, screenHeight), documents_(game_.dataFolder().path().parent_path() /
                                         (game_.dataFolder().path().filename().string() + "-documents")) {
    std::filesystem::create_directories(documents_);
    engine::DocumentsFolder::SetPath(documents_);
    RegisterGameContent();
}

GameRun::~GameRun() {
    // Passing an error code keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(documents_, ignored);
}

void GameRun::Launch() {
    engine::SceneManager::LoadScene(SceneNames::kInitialLoader);
}

void GameRun::WritePlayedProgress() {
    progress_records::ProgressData played;
    played.highestLevelStarted = 3;
    dataFolder().WriteRaw("data.json", engine::ToJsonText(played));
}

bool GameRun::StepUntilScene(const char* sceneName, int maxFrames) {
    return StepUntil([sceneName] { return engine::SceneManager::ActiveSceneName() == sceneName; }, maxFrames);
}

}  // namespace game_testing
