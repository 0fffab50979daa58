/*
 * Walks the layout's cells once to count them, sum their positions and collect their special
 * kinds, then turns the sums into ratios. The probabilities and the difficulty come from the
 * record's other fields, so a level whose layout is absent or unreadable keeps zero cells but
 * still gets a difficulty.
 */
#include "levelgen/level_measures.h"

#include <algorithm>
#include <cmath>

#include "levelgen/board_analysis.h"
#include "levelgen/hex_cells.h"
#include "levelgen/layout_grid.h"
#include "levelgen/special_schedule.h"

LevelMeasures LevelMeasures::Of(const PlayManager::mylevel& level) {
    LevelMeasures measures;
    const auto grid = level.layout ? LayoutGrid::ReadSquare(*level.layout) : std::nullopt;
    if (grid) {
        int widest = 0;
        double x = 0;
        double y = 0;
        for (const auto& [cell, value] : grid->board) {
            ++measures.cells;
            widest = std::max(widest, HexCells::SquaredLength(cell));
            // Rows lie sqrt(3)/2 of a pitch apart and shift half a pitch sideways each, so cell i
            // = 1, j = 2 adds 2 to x and -1.73 to y.
            x += cell.i + cell.j / 2.0;
            y += -0.8660254 * cell.j;
            if (value == PlayManager::RandomBubble) {
                ++measures.randomCells;
            } else if (!BoardAnalysis::IsColour(value)) {
                ++measures.obstacles;
                measures.kinds.insert(SpecialSchedule::TutorialKind(value));
            }
        }
        // Counts the layout cells no farther out than the farthest filled one, the divisor of the
        // fill ratio.
        int within = 0;
        for (const Cell& cell : HexCells::LayoutCells())
            within += HexCells::SquaredLength(cell) <= widest ? 1 : 0;
        if (measures.cells > 0) {
            measures.fillRatio = static_cast<double>(measures.cells) / std::max(within, 1);
            measures.lopsidedness = std::sqrt(x * x + y * y) / measures.cells;
        }
    }
    measures.possibleKinds = measures.kinds;
    if (measures.randomCells > 0) {
        const std::pair<float, int> random[] = {{level.rockProbability, PlayManager::Rock},
                                                {level.iceProbability, PlayManager::Ice},
                                                {level.skullProbability, PlayManager::Skull},
                                                {level.zombieProbability, PlayManager::Zombie},
                                                {level.spreadingIceProbability, PlayManager::GreenIce}};
        for (const auto& [probability, kind] : random) {
            if (probability > 0) measures.possibleKinds.insert(kind);
        }
    }
    // A lower punishment limit scores higher: 4 colours, 40 cells, 2 punishment bubbles, limit 8
    // and 6 obstacles give 40 + 10 + 6 + 16 + 3 = 75.
    measures.difficulty = 10.0 * level.numColors + 0.25 * measures.cells + 3.0 * level.numPunishmentBubbles +
                          4.0 * (12 - level.punishmentUpperLimit) + 0.5 * measures.obstacles;
    return measures;
}
