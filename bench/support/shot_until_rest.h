// Times one shot on a freshly laid board through every pass of the
// delayed-effect queue until the board is at rest; the board is rebuilt
// outside the timing for each shot.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

class PlayManager;

struct ShotUntilRest {
    const char* dataFolderName;
    void (*layBoard)(PlayManager&);
    // The shot starts just inside contact with the touched cell, next to the
    // free cell it takes.
    std::pair<int, int> freeCell;
    std::pair<int, int> touchedCell;
    float velocityX;
    // The counter the shot's score is reported under.
    std::string scoreCounter;
};

void MeasureShotUntilRest(benchmark::State& state, const ShotUntilRest& shot);
