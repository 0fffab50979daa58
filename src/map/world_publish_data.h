#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"

// One entry of the remote-configured world release schedule: from the UTC day
// publishDate on, totalWorldsPublished worlds are released.
struct WorldPublishData {
    std::optional<std::string> publishDate;  // "yyyy-MM-dd"
    int totalWorldsPublished = 0;
};
POMBERLY_JSON_RECORD(WorldPublishData, publishDate, totalWorldsPublished)
