#pragma once

#include <functional>
#include <optional>
#include <string>

// One item of a shop group.
struct UIShopItem {
    // Absent: no name line, and the symbol sits 50 units higher.
    std::optional<std::string> displayName;
    // The line under the symbol: a store price, or an item's name.
    std::optional<std::string> price;
    // A ribbon such as "Most Popular".
    std::optional<std::string> tag;
    std::optional<std::string> symbol;
    std::function<void()> OnClickEvent;
};
