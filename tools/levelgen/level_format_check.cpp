/*
 * Reports what breaks the format rules as lines of text, going on after a problem where it can. A
 * level goes through range checks on its fields, then its layout is read as a square and checked
 * entry by entry and as a whole; CheckCatalogue adds what needs the full list, such as finding
 * levels by name. The helpers append to one list passed along, so problems come out in the order
 * the checks run.
 */
#include "levelgen/level_format_check.h"

#include <cmath>

#include "board/level_catalogue.h"
#include "engine/io/json.h"
#include "levelgen/board_analysis.h"
#include "levelgen/hex_cells.h"
#include "levelgen/layout_grid.h"

namespace {

using BN = PlayManager::BN;

constexpr int kCellLimit = 20;
// A random hexagon of this radius still fits inside the start distance.
constexpr int kWidestRandomHexagon = 6;

bool PlacesBubble(int value) {
    return (value >= PlayManager::Bubble1 && value <= PlayManager::Skull) ||
           value == PlayManager::RandomBubble ||
           (value >= PlayManager::Zombie && value <= PlayManager::EyeBall);
}

// The cell's centre relative to the board's centre, in world units, computed
// in single precision as the board places it.
float StartDistance(Cell cell) {
    const float unit = 0.90199995f;
    // Half of j slants that axis, and 0.866 in the next line is sqrt(3)/2, the other part of its
    // unit step. Cell (6, 0) comes out at 5.41 and (7, 0) at 6.31, past the limit of 5.6.
    const float x = (static_cast<float>(cell.i) + static_cast<float>(cell.j) / 2.0f) * unit;
    const float y = -0.8660254f * static_cast<float>(cell.j) * unit;
    return std::sqrt(x * x + y * y);
}

std::string Where(int number) {
    return "level " + std::to_string(number) + ": ";
}

void CheckRange(std::vector<std::string>& problems, int number, const char* field, int value, int low,
                int high) {
    if (value < low || value > high) {
        problems.push_back(Where(number) + field + " " + std::to_string(value) + " is outside " +
                           std::to_string(low) + ".." + std::to_string(high));
    }
}

void CheckProbability(std::vector<std::string>& problems, int number, const char* field, float value) {
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(value >= 0 && value <= 1)) problems.push_back(Where(number) + field + " is not a probability");
}

void CheckEntries(std::vector<std::string>& problems, const PlayManager::mylevel& level, int number,
                  const LayoutGrid::Read& grid) {
    for (const auto& [cell, value] : grid.board) {
        // The board holds cells relative to the origin; adding it back gives the row and column in
        // the layout's own square.
        const std::string at = " at row " + std::to_string(cell.i + grid.originRow) + " column " +
                               std::to_string(cell.j + grid.originColumn);
        // Tested before PlacesBubble so that these two get their own message; continue also spares
        // them the colour and distance checks.
        if (value == PlayManager::Gold || value == PlayManager::Meteor) {
            problems.push_back(Where(number) + "kind " + std::to_string(value) + at +
                               " never starts on a board");
            continue;
        }
        if (!PlacesBubble(value)) {
            problems.push_back(Where(number) + "unknown kind " + std::to_string(value) + at);
            continue;
        }
        if (BoardAnalysis::IsColour(value) && value > level.numColors) {
            problems.push_back(Where(number) + "colour " + std::to_string(value) + at +
                               " is above numColors");
        }
        // A cell gets at most one of these two messages, and the wide limit is tested first.
        if (std::abs(cell.i) > kCellLimit || std::abs(cell.j) > kCellLimit) {
            problems.push_back(Where(number) + "cell" + at + " lies outside the board's cell range");
        } else if (StartDistance(cell) > static_cast<float>(HexCells::kMaxStartDistance)) {
            problems.push_back(Where(number) + "cell" + at + " starts too far from the centre");
        }
    }
}

void CheckLayout(std::vector<std::string>& problems, const PlayManager::mylevel& level, int number) {
    const auto grid = LayoutGrid::ReadSquare(*level.layout);
    // Without a single origin the cells have no coordinates, so the remaining checks cannot run.
    if (!grid) {
        problems.push_back(Where(number) + "layout is not a square with exactly one origin");
        return;
    }
    for (const Cell& offset : HexCells::kNeighbourOffsets) {
        const int row = grid->originRow + offset.i;
        const int column = grid->originColumn + offset.j;
        const bool inside = row >= 0 && row < grid->side && column >= 0 && column < grid->side;
        // An origin on the square's edge fails as well, since part of the jewel ring would fall
        // outside: with the origin in row 0, the offset (-1, 0) gives row -1. The board is keyed
        // by cells relative to the origin, so the offset is itself the key.
        if (!inside || grid->board.contains(offset)) {
            problems.push_back(Where(number) + "the origin needs six empty neighbours for the jewel ring");
            break;
        }
    }
    CheckEntries(problems, level, number, *grid);
    if (!BoardAnalysis::Detached(grid->board, level.holeProbability > 0).empty()) {
        problems.push_back(Where(number) + "some bubbles do not hang on the centre");
    }
    if (!BoardAnalysis::JewelRingReachable(grid->board)) {
        problems.push_back(Where(number) + "rocks and skulls close every way to the jewel ring");
    }
}

}  // namespace

std::vector<std::string> LevelFormatCheck::CheckLevel(const PlayManager::mylevel& level, int number) {
    std::vector<std::string> problems;
    CheckRange(problems, number, "numColors", level.numColors, 1, 6);
    CheckRange(problems, number, "punishmentUpperLimit", level.punishmentUpperLimit, 1, 12);
    CheckRange(problems, number, "numPunishmentBubbles", level.numPunishmentBubbles, 1, 20);
    CheckProbability(problems, number, "skullProbability", level.skullProbability);
    CheckProbability(problems, number, "iceProbability", level.iceProbability);
    CheckProbability(problems, number, "rockProbability", level.rockProbability);
    CheckProbability(problems, number, "zombieProbability", level.zombieProbability);
    CheckProbability(problems, number, "spreadingIceProbability", level.spreadingIceProbability);
    CheckProbability(problems, number, "holeProbability", level.holeProbability);
    // A layout with no more than one entry is treated as none; numLayers, the size of the random
    // hexagon, is checked instead.
    if (level.layout && level.layout->size() > 1) {
        CheckLayout(problems, level, number);
    } else {
        CheckRange(problems, number, "numLayers", level.numLayers, 0, kWidestRandomHexagon);
    }
    return problems;
}

std::vector<std::string> LevelFormatCheck::CheckCatalogue(const PlayManager::myworld& world, int levelCount) {
    if (!world.levels) return {"the catalogue has no levels"};
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < world.levels->size(); ++k) {
        const PlayManager::mylevel& level = (*world.levels)[k];
        const int number = static_cast<int>(k + 1);
        for (auto& problem : CheckLevel(level, number)) problems.push_back(problem);
        // MakePlayable works on a copy, and comparing both as JSON text catches a change to
        // whatever fields the text holds without listing them here.
        PlayManager::mylevel mended = level;
        LevelCatalogue::MakePlayable(mended);
        if (engine::ToJsonText(mended) != engine::ToJsonText(level)) {
            problems.push_back(Where(number) + "the game would have to mend it before play");
        }
    }
    for (auto& error : LevelCatalogue::CheckLayouts(world)) problems.push_back(error);
    // Naming is done on a copy too, since the caller's world is read-only.
    PlayManager::myworld named = world;
    LevelCatalogue::NameLevels(named);
    for (int number = 1; number <= levelCount; ++number) {
        // Looks levels up by the names "1" to levelCount; further levels in the catalogue are not
        // reported here.
        if (LevelCatalogue::FindLevelWithName(named, std::to_string(number)) == nullptr) {
            problems.push_back("map level " + std::to_string(number) + " is missing from the catalogue");
        }
    }
    return problems;
}
