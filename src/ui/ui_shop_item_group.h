#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "ui/ui_shop_item.h"

// One titled group of shop items.
struct UIShopItemGroup {
    // Absent: no heading, and the compact layout.
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::vector<UIShopItem> items;
    // All zero keeps the template's heading colour.
    engine::Color titleBgColor{0, 0, 0, 0};
    engine::Color quantityTextColor = engine::Color::White();
    // Index into the group widget's button background sprites.
    int buttonImageIndex = 0;
};
