#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One candidate text of a notification: a random pick chooses among several.
struct GameNotificationDefinition {
    std::string title;
    std::string body;

    bool operator==(const GameNotificationDefinition&) const = default;
};

// One notification of the schedule: its candidate texts (never empty) and
// its delay from the local now.
struct PlannedNotification {
    std::vector<GameNotificationDefinition> candidates;
    std::int32_t deliveryAfterSeconds = 0;
};
