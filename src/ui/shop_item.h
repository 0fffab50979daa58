#pragma once

#include <functional>
#include <optional>
#include <string>

// One item of the popup's fixed shop rows.
struct ShopItem {
    std::optional<std::string> quantity;
    std::optional<std::string> price;
    std::optional<std::string> tag;
    std::optional<std::string> symbol;
    std::function<void()> OnClickEvent;
};
