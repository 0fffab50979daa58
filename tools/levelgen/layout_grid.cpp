/*
 * Turns a board map into the flat square stored in a level, row after row, and back. Write puts
 * the origin in the middle; ReadSquare takes it wherever it is and makes the cells relative to it.
 */
#include "levelgen/layout_grid.h"

#include <algorithm>
#include <cstdlib>

#include "board/play_manager.h"

std::vector<int> LayoutGrid::Write(const Board& board) {
    int reach = 2;  // the jewel ring needs the rows and columns around the origin
    for (const auto& [cell, value] : board) reach = std::max({reach, std::abs(cell.i), std::abs(cell.j)});
    const int side = 2 * reach + 1;
    std::vector<int> layout(static_cast<std::size_t>(side * side), PlayManager::Empty);
    layout[static_cast<std::size_t>(reach * side + reach)] = PlayManager::Origin;
    for (const auto& [cell, value] : board) {
        // With reach 2 the side is 5 and the origin sits at index 12; cell (1, -2) goes to 3 * 5 +
        // 0 = 15.
        layout[static_cast<std::size_t>((cell.i + reach) * side + cell.j + reach)] = value;
    }
    return layout;
}

std::optional<LayoutGrid::Read> LayoutGrid::ReadSquare(const std::vector<int>& layout) {
    Read read;
    while (read.side * read.side < static_cast<int>(layout.size())) ++read.side;
    // The side is the smallest whose square is not below the size, so 24 entries give 5 and fail
    // here, and an empty layout stops at 0.
    if (read.side == 0 || read.side * read.side != static_cast<int>(layout.size())) return std::nullopt;
    int origins = 0;
    for (int k = 0; k < static_cast<int>(layout.size()); ++k) {
        if (layout[static_cast<std::size_t>(k)] != PlayManager::Origin) continue;
        ++origins;
        read.originRow = k / read.side;
        read.originColumn = k % read.side;
    }
    if (origins != 1) return std::nullopt;
    // A second pass, since cells before the origin cannot be named until it is found.
    for (int k = 0; k < static_cast<int>(layout.size()); ++k) {
        const int value = layout[static_cast<std::size_t>(k)];
        if (value == PlayManager::Empty || value == PlayManager::Origin) continue;
        read.board[{k / read.side - read.originRow, k % read.side - read.originColumn}] = value;
    }
    return read;
}
