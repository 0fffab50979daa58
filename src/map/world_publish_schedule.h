#pragma once

#include <optional>
#include <vector>

#include "engine/io/json.h"
#include "map/world_publish_data.h"

// The world release schedule in the order of the remote JSON array.
struct WorldPublishSchedule {
    std::optional<std::vector<WorldPublishData>> worldPublishSchedule;
};
POMBERLY_JSON_RECORD(WorldPublishSchedule, worldPublishSchedule)
