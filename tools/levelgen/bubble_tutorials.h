#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_records.h"
#include "engine/io/result.h"

// The bubble tutorial table: for each special kind, the level that introduces
// it (as the catalogue does), the popup's title and text, and its sprite.
class BubbleTutorials {
  public:
    BubbleTutorials() = delete;

    using Definition = PlayManager::BubbleTutorialDefinition;

    static constexpr std::string_view kFileName = "bubble_tutorials.json";

    // In the order the kinds are met; gold, which only the champions league
    // shows, comes last with no level.
    static std::vector<Definition> Definitions();
    // The form BubbleTutorialTable reads, one entry per line.
    static std::string Write(const std::vector<Definition>& definitions);
};
