// One shot resolved through every pass of the delayed-effect queue until the
// board is at rest: it lands on a board of 401 bubbles, completes a colour
// group of 31 and cuts off a block of 100, whose members then pop off one by
// one. The board is rebuilt outside the timing for each shot.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

constexpr int kDiscRadius = 9;  // 271 cells around the centre
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The disc holds to the centre; a 5 x 6 patch of colour 1 on its right
// holds to the disc; a 5 x 20 block beyond holds only to the patch.
void LayBoard(PlayManager& play) {
    for (const GameObjectHandle& cell : play.GS->grid) {
        if (engine::GameObject* object = cell.Get()) engine::Object::Destroy(object);
    }
    PrepareEmptyBoard(play, 5);
    for (int i = -kDiscRadius; i <= kDiscRadius; ++i)
        for (int j = -kDiscRadius; j <= kDiscRadius; ++j)
            if (std::abs(i + j) <= kDiscRadius) play.setGrid(i, j, 3);
    play.setGrid(0, 0, PlayManager::Empty);
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) play.setGrid(di, dj, PlayManager::JewelColour);
    for (int i = 10; i <= 14; ++i)
        for (int j = -3; j <= 2; ++j) play.setGrid(i, j, 1);
    for (int i = 15; i <= 19; ++i)
        for (int j = -10; j <= 9; ++j) play.setGrid(i, j, 4);
    play.initializeBulletBubbles();
}

void BM_ShotResolution(benchmark::State& state) {
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    GameManager::ResetRunState();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomberly-bench-shot";
    std::filesystem::create_directories(folder);
    engine::Storage::SetDataFolder(folder);
    {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(root);
        PlayManager* play = root->AddComponent<PlayManager>();
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        PrepareEmptyBoard(*play, 5);
        int popped = 0;
        int passes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            LayBoard(*play);
            engine::FrameRunner::Step(kFrameSeconds);
            // Just inside contact with the patch, nearest to the free cell (10, 3).
            const engine::Vec3 free = play->grid2global(10, 3);
            const engine::Vec3 patch = play->grid2global(10, 2);
            const engine::Vec3 at = free + (patch - free) * 0.3f;
            play->addBulletBubble(at.x, at.y, -0.3f, 0.3f, 1, true);
            const int key = play->GS->bulletbubbles->Counter;
            passes = 0;
            state.ResumeTiming();

            play->stickToGrid(key);
            popped = play->GS->score;
            while (!play->GS->delayedEffects.empty()) {
                play->GS->frameCounter += 1;
                play->handleDelayedEffects(false);
                passes += 1;
            }
        }
        state.counters["group"] = popped;
        state.counters["passes"] = passes;
        int left = 0;
        for (const GameObjectHandle& cell : play->GS->grid) left += cell ? 1 : 0;
        state.counters["left"] = left;
    }
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_ShotResolution)->Unit(benchmark::kMicrosecond)->Iterations(30);
