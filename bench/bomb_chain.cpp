// One shot sets off a group of 20 bombs on a board of about 400 bubbles and
// is resolved through every pass of the delayed-effect queue until the board
// is at rest: the bombs go off member by member, each taking its neighbours,
// and what no longer hangs on the centre falls. The board is rebuilt outside
// the timing for each shot.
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

constexpr int kDiscRadius = 11;  // 397 cells around and with the centre
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The free cell the shot takes, beside the bomb it touches.
constexpr int kFreeI = 5;
constexpr int kFreeJ = -1;

// A disc of colour 3 with a hole at the free cell; two rows of ten bombs
// from the ring outwards make one group of 20.
void LayBoard(PlayManager& play) {
    for (const GameObjectHandle& cell : play.GS->grid) {
        if (engine::GameObject* object = cell.Get()) engine::Object::Destroy(object);
    }
    PrepareEmptyBoard(play, 5);
    for (int i = -kDiscRadius; i <= kDiscRadius; ++i)
        for (int j = -kDiscRadius; j <= kDiscRadius; ++j)
            if (std::abs(i + j) <= kDiscRadius && !(i == kFreeI && j == kFreeJ)) play.setGrid(i, j, 3);
    for (int i = 2; i <= 11; ++i) {
        play.setGrid(i, 0, PlayManager::Bomb);
        play.setGrid(i, 1, PlayManager::Bomb);
    }
    play.setGrid(0, 0, PlayManager::Empty);
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) play.setGrid(di, dj, PlayManager::JewelColour);
    play.initializeBulletBubbles();
}

void BM_BombChain(benchmark::State& state) {
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    GameManager::ResetRunState();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomberly-bench-bombs";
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
            LayBoard(*play);
            engine::FrameRunner::Step(kFrameSeconds);
            bubbles = 0;
            for (const GameObjectHandle& cell : play->GS->grid) bubbles += cell ? 1 : 0;
            const engine::Vec3 free = play->grid2global(kFreeI, kFreeJ);
            const engine::Vec3 bomb = play->grid2global(kFreeI, kFreeJ + 1);
            const engine::Vec3 at = free + (bomb - free) * 0.3f;
            play->addBulletBubble(at.x, at.y, 0, 0.3f, 1, true);
            const int key = play->GS->bulletbubbles->Counter;
            passes = 0;
            state.ResumeTiming();

            play->stickToGrid(key);
            scored = play->GS->score;
            while (!play->GS->delayedEffects.empty()) {
                play->GS->frameCounter += 1;
                play->handleDelayedEffects(false);
                passes += 1;
            }
        }
        state.counters["bubbles"] = bubbles;
        state.counters["bombs"] = scored;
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

BENCHMARK(BM_BombChain)->Unit(benchmark::kMicrosecond)->Iterations(30);
