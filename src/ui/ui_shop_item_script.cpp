#include "ui/ui_shop_item_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void UIShopItemScript::Setup(const UIShopItem& item, const std::optional<std::string>& buttonSprite,
                             engine::Color nameFontColor) {
    if (buttonSprite) buttonBgImage->SetSprite(*buttonSprite);
    nameText->gameObject()->SetActive(item.displayName.has_value());
    if (item.displayName) {
        nameText->SetText(*item.displayName);
    } else if (auto* rect = itemSymbol->rectTransform()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, kSymbolLiftWithoutName});
    }
    nameText->SetColor(nameFontColor);
    priceText->SetText(item.price.value_or(""));
    itemSymbol->SetSprite(item.symbol.value_or(""));
    itemTag->SetActive(item.tag.has_value());
    if (item.tag) itemTagText->SetText(*item.tag);
    if (item.OnClickEvent) {
        if (auto* button = gameObject()->GetComponentInChildren<engine::Button>()) {
            button->onClick().AddListener(item.OnClickEvent);
        }
    }
}
