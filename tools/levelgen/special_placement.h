#pragma once

#include <vector>

#include "levelgen/generator_random.h"
#include "levelgen/layout_grid.h"
#include "levelgen/level_plan.h"
#include "levelgen/special_mix.h"

// Puts the picked special kinds on colour cells of a painted board, in the
// placement style of each kind. Rocks or skulls that would close the last way
// to the jewel ring stay colours.
void PlaceSpecials(Board& board, const std::vector<SpecialMix::Pick>& picks, const LevelPlan& plan,
                   GeneratorRandom& random);
