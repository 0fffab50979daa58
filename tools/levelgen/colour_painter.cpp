/*
 * Colours a grown board in two steps that the generator runs at different times: Paint fills each
 * cell by arm or in flooded patches, and KeepEveryColour tops up scarce colours after the specials
 * are placed. While painting, 0 marks a cell without a colour, and the patch flood relies on it to
 * know where it may spread. Both steps draw from the caller's random stream, so adding or
 * reordering draws changes what the rest of the level gets.
 */
#include "levelgen/colour_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <vector>

#include "levelgen/board_analysis.h"

namespace {

std::vector<int> Palette(int numColors, GeneratorRandom& random) {
    std::vector<int> palette(static_cast<std::size_t>(numColors));
    std::iota(palette.begin(), palette.end(), 1);
    random.Shuffle(palette);
    return palette;
}

void PaintByArm(Board& board, const LayoutShape& shape, const std::vector<int>& palette) {
    for (auto& [cell, colour] : board) {
        // Arms beyond the palette wrap round: with three colours, arm 4 takes entry 1, the same as
        // arm 1. The arm must not be negative, as the cast would make it huge.
        colour = palette[static_cast<std::size_t>(shape.ArmOf(cell)) % palette.size()];
    }
}

// Floods patches of about `size` cells, each in a colour its first cell's
// painted neighbours do not have, when one is left.
void PaintPatches(Board& board, double size, int numColors, GeneratorRandom& random) {
    std::vector<Cell> order;
    for (const auto& [cell, colour] : board) order.push_back(cell);
    random.Shuffle(order);
    for (const Cell& seed : order) {
        if (board[seed] != 0) continue;
        std::vector<int> free;
        for (int colour = 1; colour <= numColors; ++colour) {
            bool touching = false;
            for (const Cell& next : HexCells::Neighbours(seed)) {
                const auto found = board.find(next);
                touching = touching || (found != board.end() && found->second == colour);
            }
            if (!touching) free.push_back(colour);
        }
        const int colour =
            free.empty() ? random.Range(1, numColors)
                         : free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size()) - 1))];
        // A size of 4 gives 2 to 6 cells, as the factor runs from 0.6 to just under 1.4. The floor
        // of 1 makes sure the seed itself is painted.
        const int target = std::max(1, static_cast<int>(std::lround(size * (0.6 + 0.8 * random.Unit()))));
        std::deque<Cell> open{seed};
        int painted = 0;
        while (!open.empty() && painted < target) {
            const Cell cell = open.front();
            open.pop_front();
            // Two painted cells can both queue the same neighbour, so it may have its colour by
            // the time it comes up again.
            if (board[cell] != 0) continue;
            board[cell] = colour;
            ++painted;
            std::vector<Cell> next;
            for (const Cell& neighbour : HexCells::Neighbours(cell)) {
                const auto found = board.find(neighbour);
                if (found != board.end() && found->second == 0) next.push_back(neighbour);
            }
            random.Shuffle(next);
            open.insert(open.end(), next.begin(), next.end());
        }
    }
}

}  // namespace

Board ColourPainter::Paint(const std::set<Cell>& cells, const LayoutShape& shape, const LevelPlan& plan,
                           GeneratorRandom& random) {
    Board board;
    for (const Cell& cell : cells) board[cell] = 0;
    if (plan.numColors <= 1) {
        for (auto& [cell, colour] : board) colour = 1;
        return board;
    }
    // Drawn even when patches are chosen and the palette goes unused; moving it would shift the
    // later draws.
    const std::vector<int> palette = Palette(plan.numColors, random);
    // The matching lesson gets clean sectors of alternating colours.
    if (plan.number == 2 || (plan.patchSize >= 4 && random.Chance(0.5))) {
        PaintByArm(board, shape, palette);
    } else {
        PaintPatches(board, plan.patchSize, plan.numColors, random);
    }
    return board;
}

void ColourPainter::KeepEveryColour(Board& board, int numColors, int least, GeneratorRandom& random) {
    for (int colour = 1; colour <= numColors; ++colour) {
        while (true) {
            std::array<int, 7> counts{};
            for (const auto& [cell, value] : board) {
                if (BoardAnalysis::IsColour(value)) ++counts[static_cast<std::size_t>(value)];
            }
            if (counts[static_cast<std::size_t>(colour)] >= least) break;
            const auto common =
                static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
            // Only a colour with more than `least` cells may give one away, so topping up one
            // colour does not make another short. With least 2, counts 1, 5, 2 become 2, 4, 2,
            // while 1, 2, 2 stay as they are.
            if (common == colour || counts[static_cast<std::size_t>(common)] <= least) break;
            std::vector<Cell> donors;
            for (const auto& [cell, value] : board) {
                if (value == common) donors.push_back(cell);
            }
            board[donors[static_cast<std::size_t>(random.Range(0, static_cast<int>(donors.size()) - 1))]] =
                colour;
        }
    }
}
