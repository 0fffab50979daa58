#pragma once

#include <set>

#include "board/play_manager.h"

// What a level looks like and how hard it is, measured from its record alone.
struct LevelMeasures {
    int cells = 0;        // every cell the layout fills
    int obstacles = 0;    // cells of special kinds
    int randomCells = 0;  // cells filled at random at set-up
    // Special kinds on the board (strengths folded into their kind), and
    // those random cells may produce.
    std::set<int> kinds;
    std::set<int> possibleKinds;
    // Filled share of the cells within the board's outer radius: low for
    // rings, spirals and petals, near 1 for solid boards.
    double fillRatio = 0;
    // Distance of the cells' centre of mass from the board's centre, in cell
    // pitches: large for lopsided boards.
    double lopsidedness = 0;
    // One number for comparing levels: colours weigh most, then punishment,
    // board size and obstacles.
    double difficulty = 0;

    static LevelMeasures Of(const PlayManager::mylevel& level);
};
