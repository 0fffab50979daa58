// One shot resolved through every pass of the delayed-effect queue until the
// board is at rest: it lands on a board of 401 bubbles, completes a colour
// group of 31 and cuts off a block of 100, whose members then pop off one by
// one.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "board/play_manager.h"
#include "support/shot_until_rest.h"

namespace {

constexpr int kDiscRadius = 9;  // 271 cells around the centre

// The disc holds to the centre; a 5 x 6 patch of colour 1 on its right
// holds to the disc; a 5 x 20 block beyond holds only to the patch.
void LayBoard(PlayManager& play) {
    for (int i = -kDiscRadius; i <= kDiscRadius; ++i)
        for (int j = -kDiscRadius; j <= kDiscRadius; ++j)
            if (std::abs(i + j) <= kDiscRadius) play.setGrid(i, j, 3);
    play.setGrid(0, 0, PlayManager::Empty);
    for (const auto& [di, dj] : PlayManager::kNeighbourOffsets) play.setGrid(di, dj, PlayManager::JewelColour);
    for (int i = 10; i <= 14; ++i)
        for (int j = -3; j <= 2; ++j) play.setGrid(i, j, 1);
    for (int i = 15; i <= 19; ++i)
        for (int j = -10; j <= 9; ++j) play.setGrid(i, j, 4);
}

void BM_ShotResolution(benchmark::State& state) {
    // Just inside contact with the patch, nearest to the free cell (10, 3).
    MeasureShotUntilRest(state, {"pomberly-bench-shot", LayBoard, {10, 3}, {10, 2}, -0.3f, "group"});
}

}  // namespace

BENCHMARK(BM_ShotResolution)->Unit(benchmark::kMicrosecond)->Iterations(30);
