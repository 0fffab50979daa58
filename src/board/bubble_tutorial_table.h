#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/board_records.h"
#include "engine/io/result.h"

// The table of bubble tutorials the play controller shows when a level brings
// in a new kind: the text resource "bubble_tutorials".
class BubbleTutorialTable {
  public:
    BubbleTutorialTable() = delete;

    using Definition = PlayManager::BubbleTutorialDefinition;

    // {"bubbleTutorialDefinitions": [{"numCode", "levelNum", "name",
    // "description", "sprite"}, ...]}; the first bad entry fails the whole table.
    static engine::Result<std::vector<Definition>> Read(std::string_view text);

    // The shipped table; none when the resource is missing (a warning) or
    // does not read (an error).
    static std::optional<std::vector<Definition>> LoadBuiltIn();
};
