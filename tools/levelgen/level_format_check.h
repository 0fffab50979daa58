#pragma once

#include <string>
#include <vector>

#include "board/play_manager.h"

// The rules every catalogue must keep for the game to build its levels
// safely. Each problem is one line naming the level it was found in.
class LevelFormatCheck {
  public:
    LevelFormatCheck() = delete;

    // One level at catalogue position `number` (1-based).
    static std::vector<std::string> CheckLevel(const PlayManager::mylevel& level, int number);
    // Every level; the game's own debug layout check; that the game would not
    // have to mend any level; and that each map level 1..`levelCount` is found
    // by name as the game names the levels.
    static std::vector<std::string> CheckCatalogue(const PlayManager::myworld& world, int levelCount);
};
