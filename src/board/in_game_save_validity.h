#pragma once

#include <optional>
#include <string>

#include "board/play_manager.h"

// Whether an in-game save (or the level-start snapshot) can be resumed
// without building a broken board.
class InGameSaveValidity {
  public:
    InGameSaveValidity() = delete;

    // Why the record cannot be resumed; none when it can. It must be of the
    // current compatibility version, hold the spin, the board and the queue,
    // name a level of at least lowestGameLevel that the player has started
    // and that agrees with its special-level flags (-1 daily puzzle, -2
    // champions league, else 1 or more, never both flags), keep its cells
    // on the board and its kinds known, and name a level the catalogue holds;
    // its lists may not be longer, nor its counters larger, than a board can
    // hold and step without overflowing.
    // The catalogue is the given rewritten text, else the built-in one.
    static std::optional<std::string> Problem(const PlayManager::serializeableGameState& state,
                                              int lowestGameLevel,
                                              const std::optional<std::string>& preprocessedCatalogue);

    // No problem; a problem is logged.
    static bool IsResumable(const PlayManager::serializeableGameState& state, int lowestGameLevel,
                            const std::optional<std::string>& preprocessedCatalogue);
};
