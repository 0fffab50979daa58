/*
 * Holds the parts of one shop tile, which BuildShopItem assigns, and lets Setup fill them. The
 * pointers start as null and Setup uses them unchecked, so the wiring has to come first.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_shop_item.h"
#include "ui/ui_sliced_image.h"

// One item of a shop group; a button sits somewhere under it.
class UIShopItemScript : public engine::Component {
  public:
    // Moves the symbol's centre from 10 to 60 in the tile that BuildShopItem lays out.
    static constexpr float kSymbolLiftWithoutName = 50;

    engine::Text* nameText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Image* itemSymbol = nullptr;
    engine::GameObject* itemTag = nullptr;
    engine::Text* itemTagText = nullptr;
    UISlicedImage* buttonBgImage = nullptr;

    void Setup(const UIShopItem& item, const std::optional<std::string>& buttonSprite, engine::Color nameFontColor);
};
