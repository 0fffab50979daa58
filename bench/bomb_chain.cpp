// One shot sets off a group of 20 bombs on a board of about 400 bubbles and
// is resolved through every pass of the delayed-effect queue until the board
// is at rest: the bombs go off member by member, each taking its neighbours,
// and what no longer hangs on the centre falls.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "board/play_manager.h"
#include "support/shot_until_rest.h"

namespace {

constexpr int kDiscRadius = 11;  // 397 cells around and with the centre
// The free cell the shot takes, beside the bomb it touches.
constexpr int kFreeI = 5;
constexpr int kFreeJ = -1;

// A disc of colour 3 with a hole at the free cell; two rows of ten bombs
// from the ring outwards make one group of 20.
void LayBoard(PlayManager& play) {
    for (int i = -kDiscRadius; i <= kDiscRadius; ++i)
        for (int j = -kDiscRadius; j <= kDiscRadius; ++j)
            if (std::abs(i + j) <= kDiscRadius && !(i == kFreeI && j == kFreeJ)) play.setGrid(i, j, 3);
    for (int i = 2; i <= 11; ++i) {
        play.setGrid(i, 0, PlayManager::Bomb);
        play.setGrid(i, 1, PlayManager::Bomb);
    }
    play.setGrid(0, 0, PlayManager::Empty);
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) play.setGrid(di, dj, PlayManager::JewelColour);
}

void BM_BombChain(benchmark::State& state) {
    MeasureShotUntilRest(state, {"pomberly-bench-bombs", LayBoard, {kFreeI, kFreeJ}, {kFreeI, kFreeJ + 1}, 0.0f, "bombs"});
}

}  // namespace

BENCHMARK(BM_BombChain)->Unit(benchmark::kMicrosecond)->Iterations(30);
