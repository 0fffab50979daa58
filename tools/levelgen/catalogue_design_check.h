#pragma once

#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/play_manager.h"

// The rules of the shipped catalogue's design, checked against the catalogue
// and the bubble tutorial table together: the first lessons, when each
// special kind appears and comes back, the difficulty curve, the hard levels
// and the variety of the boards. Each problem is one line.
class CatalogueDesignCheck {
  public:
    CatalogueDesignCheck() = delete;

    using Definitions = std::vector<PlayManager::BubbleTutorialDefinition>;

    static std::vector<std::string> Check(const PlayManager::myworld& world, const Definitions& tutorials);
};
