#pragma once

#include <optional>
#include <string>

// One row of an expandable symbol list.
struct UISymbolListItem {
    std::optional<std::string> symbol;
    std::optional<std::string> title;
    // Shown while the row is expanded.
    std::optional<std::string> description;
};
