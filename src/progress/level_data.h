#pragma once

#include <string>

#include "engine/io/json.h"

namespace progress_records {

// One map level: the record of level N is named "Level" + N and stands at
// index N - 1 of the level list.
struct LevelData {
    std::string name;
    int stars = 0;  // 0 to 3; 0 means not completed
    int highScore = 0;

    LevelData() = default;
    LevelData(std::string name, int stars, int highScore)
        : name(std::move(name)), stars(stars), highScore(highScore) {}

    bool operator==(const LevelData&) const = default;
};
POMBERLY_JSON_RECORD(LevelData, name, stars, highScore)

}  // namespace progress_records
