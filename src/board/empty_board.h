#pragma once

#include <optional>

class PlayManager;

// A fresh play state with the board's containers and tables and no bubbles:
// the board container "gridGroup" at its play position, the effect
// container, the cell arrays, the bubble sheets, the colour counts and the
// cloud trail table. The level set-up builds the same as part of a level;
// the board's development scene, its tests and its benchmark start here.
void PrepareEmptyBoard(PlayManager& play, std::optional<int> gameLevel, int numColors = 6);
