// One level frame of the play controller (every step of the frame, the
// engine's own frame around it, no drawing) on a board of 397 bubbles of
// mixed kinds that keeps spinning, with about 60 flying effects and a cloud
// trail in the air.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "board/bubble_component.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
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

constexpr int kBoardRadius = 11;  // 3 r (r + 1) + 1 = 397 cells
constexpr std::size_t kEffectsInFlight = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Mostly colours, with a sprinkling of special kinds as a level has them.
int KindOfCell(int i, int j) {
    constexpr int kSpecials[] = {PlayManager::Ice,       PlayManager::WoodStrength2, PlayManager::ChainStrength1,
                                 PlayManager::BlackHole, PlayManager::Rock,          PlayManager::BubbleWrap};
    const int n = (i * 7 + j * 13 + 400) % 23;
    return n < 6 ? kSpecials[n] : 1 + (n % 6);
}

void BuildBoard() {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    PlayManager* play = PlayManager::instance;
    PrepareEmptyBoard(*play, 5);
    for (int i = -kBoardRadius; i <= kBoardRadius; ++i)
        for (int j = -kBoardRadius; j <= kBoardRadius; ++j)
            if (std::abs(i + j) <= kBoardRadius) play->setGrid(i, j, KindOfCell(i, j));
    play->setGrid(0, 0, PlayManager::Empty);
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) play->setGrid(di, dj, PlayManager::JewelColour);
}

void KeepTheBoardBusy(PlayManager& play) {
    PlayManager::gameState& gs = *play.GS;
    gs.gridGroup.Get()->GetComponent<PlayManager::gridGroupComponent>()->rotationSpeed = 6;
    for (int n = 0; gs.effects.size() < kEffectsInFlight; ++n)
        play.throwEffect(0, 2, n % 2 == 0 ? 1 + n % 6 : PlayManager::Ice);
    play.throwCloudEffect(0, -8);
}

void BM_BoardLevelFrame(benchmark::State& state) {
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    GameManager::ResetRunState();
    // The centre object reads the progress store; keep its file out of the player's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pomberly-bench-board";
    std::filesystem::create_directories(folder);
    engine::Storage::SetDataFolder(folder);
    {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        engine::GameObject::DontDestroyOnLoad(root);
        PlayManager* play = root->AddComponent<PlayManager>();
        engine::SceneManager::RegisterScene("Play", BuildBoard);
        engine::SceneManager::LoadScene("Play");
        engine::FrameRunner::Step(kFrameSeconds);
        for (auto _ : state) {
            KeepTheBoardBusy(*play);
            engine::FrameRunner::Step(kFrameSeconds);
        }
        int occupied = 0;
        for (const GameObjectHandle& cell : play->GS->grid) occupied += cell ? 1 : 0;
        state.counters["cells"] = occupied;
        state.counters["effects"] = static_cast<double>(play->GS->effects.size());
    }
    engine::ResetRunState();
    PlayManager::ResetRunState();
    ProgressManager::ResetRunState();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_BoardLevelFrame)->Unit(benchmark::kMicrosecond);
