/*
 * Lays the same board and fires the same bullet in every iteration, with the clock running from
 * the moment the bullet sticks until the effect queue is empty. The play manager and camera are
 * built once and shared by the iterations. The counters are overwritten each time, so the report
 * describes the last shot.
 */
#include "shot_until_rest.h"

#include <filesystem>

#include "board/board_records.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/frame_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_manager.h"
#include "engine/io/storage.h"
#include "engine/render/camera.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

int BubblesOnBoard(const PlayManager& play) {
    int count = 0;
    for (const GameObjectHandle& cell : play.GS->grid) count += cell ? 1 : 0;
    return count;
}

}  // namespace

void MeasureShotUntilRest(benchmark::State& state, const ShotUntilRest& shot) {
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    GameManager::ResetRunState();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / shot.dataFolderName;
    std::filesystem::create_directories(folder);
    engine::Storage::SetDataFolder(folder);
    {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(root);
        PlayManager* play = root->AddComponent<PlayManager>();
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        PrepareEmptyBoard(*play, 5);
        int bubbles = 0;
        int scored = 0;
        int passes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A handle whose object is already gone gives null and is passed over.
            for (const GameObjectHandle& cell : play->GS->grid) {
                if (engine::GameObject* object = cell.Get()) engine::Object::Destroy(object);
            }
            PrepareEmptyBoard(*play, 5);
            shot.layBoard(*play);
            play->initializeBulletBubbles();
            engine::FrameRunner::Step(kFrameSeconds);
            bubbles = BubblesOnBoard(*play);
            const engine::Vec3 free = play->grid2global(shot.freeCell.first, shot.freeCell.second);
            const engine::Vec3 touched = play->grid2global(shot.touchedCell.first, shot.touchedCell.second);
            // The bullet starts 30% of the way from the free cell's centre to the touched one, so
            // the free cell stays the nearer: 0.3 of the distance against 0.7.
            const engine::Vec3 at = free + (touched - free) * 0.3f;
            play->addBulletBubble(at.x, at.y, shot.velocityX, 0.3f, 1, true);
            // The counter is read as the new bullet's key, so no other bullet may be added between
            // these two steps.
            const int key = play->GS->bulletbubbles->Counter;
            passes = 0;
            state.ResumeTiming();

            play->stickToGrid(key);
            // Read before the queue runs, so points added by later passes are not in it.
            scored = play->GS->score;
            // An effect may queue more effects, so the loop goes by the queue and not by a fixed
            // number of passes. The frame counter is moved by hand, as no frame step runs inside
            // the timing.
            while (!play->GS->delayedEffects.empty()) {
                play->GS->frameCounter += 1;
                play->handleDelayedEffects(false);
                passes += 1;
            }
        }
        state.counters["bubbles"] = bubbles;
        state.counters[shot.scoreCounter] = scored;
        state.counters["passes"] = passes;
        state.counters["left"] = BubblesOnBoard(*play);
    }
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    std::filesystem::remove_all(folder);
}
