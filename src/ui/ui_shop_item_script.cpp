/*
 * Fills a shop tile made by BuildShopItem with one item's texts, sprites and click handler.
 * Optional data decides what shows: a missing name or tag hides its object, while a missing price
 * or symbol becomes an empty string.
 */
#include "ui/ui_shop_item_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/ui_extensions.h"

void UIShopItemScript::Setup(const UIShopItem& item, const std::optional<std::string>& buttonSprite,
                             engine::Color nameFontColor) {
    if (buttonSprite) buttonBgImage->SetSprite(*buttonSprite);
    nameText->gameObject()->SetActive(item.displayName.has_value());
    if (item.displayName) {
        nameText->SetText(*item.displayName);
    } else if (auto* rect = itemSymbol->rectTransform()) {
        // The lift is added to the current position, so run Setup once per tile: another call
        // without a name would raise the symbol again.
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, kSymbolLiftWithoutName});
    }
    nameText->SetColor(nameFontColor);
    priceText->SetText(item.price.value_or(""));
    // An item's name in the price line can be longer than a price.
    UIExtensions::FitTextToWidth(priceText, priceText->fontSize());
    itemSymbol->SetSprite(item.symbol.value_or(""));
    itemTag->SetActive(item.tag.has_value());
    if (item.tag) itemTagText->SetText(*item.tag);
    if (item.OnClickEvent) {
        if (auto* button = gameObject()->GetComponentInChildren<engine::Button>()) {
            button->onClick().AddListener(item.OnClickEvent);
        }
    }
}
