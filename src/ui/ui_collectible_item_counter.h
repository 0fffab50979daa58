#pragma once

#include <functional>
#include <optional>
#include <string>

// One counter of event items collected in a level.
struct UICollectibleItemCounter {
    // The timed event type's text.
    std::string itemType;
    std::optional<std::string> symbol;
    std::function<std::string()> GetItemCount;
};
