/*
 * Fills a shop group's heading, items and scroll view from one data object. Setup creates the item
 * widgets, passes them the button sprite and text colour they share, then branches on the title:
 * with one it keeps the template's layout, without one it switches to the compact size.
 */
#include "ui/ui_shop_item_group_script.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "ui/ui_shop_item_script.h"
#include "ui/ui_sliced_image.h"

void UIShopItemGroupScript::Setup(const UIShopItemGroup& group) {
    groupSubtitle->SetActive(group.subtitle.has_value());
    if (group.subtitle) groupSubtitleText->SetText(*group.subtitle);
    // Stays empty when the index is outside the sprite list, and the items then receive no sprite.
    std::optional<std::string> buttonSprite;
    if (group.buttonImageIndex >= 0 && group.buttonImageIndex < static_cast<int>(buttonImageSprites.size())) {
        buttonSprite = buttonImageSprites[static_cast<std::size_t>(group.buttonImageIndex)];
    }
    for (std::size_t k = 0; k < group.items.size(); ++k) {
        engine::GameObject* clone = engine::Templates::Instantiate(itemPrefab, itemContainer->transform());
        if (clone == nullptr) return;
        itemObjects.push_back(clone);
    }
    // Items and widgets are matched by index, so itemObjects must be empty when Setup begins.
    for (std::size_t k = 0; k < itemObjects.size(); ++k) {
        if (auto* script = itemObjects[k]->GetComponent<UIShopItemScript>()) {
            script->Setup(group.items[k], buttonSprite, group.quantityTextColor);
        }
    }
    // Four items stay fixed; a fifth turns scrolling on.
    scrollRect->SetEnabled(static_cast<int>(group.items.size()) > kItemsBeforeScrolling);
    if (group.title) {
        groupTitle->SetActive(true);
        groupTitleText->SetText(*group.title);
        const engine::Color c = group.titleBgColor;
        // Alpha counts too, so opaque black still tints the heading, while all zeros leave it
        // alone.
        if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f) {
            if (auto* sliced = dynamic_cast<UISlicedImage*>(groupTitleImage)) sliced->SetSprite(tintedTitleSprite);
            groupTitleImage->SetColor(c);
        }
        return;
    }
    groupTitle->SetActive(false);
    itemContainer->SetAnchoredPosition({0, 0});
    // Added on demand, as the compact height needs a layout element on this object.
    auto* element = GetComponent<engine::LayoutElement>();
    if (element == nullptr) element = gameObject()->AddComponent<engine::LayoutElement>();
    element->SetMinHeight(kCompactHeight);
    if (auto* view = scrollRect->GetComponent<engine::RectTransform>()) {
        view->SetSizeDelta({kCompactViewWidth, kCompactHeight});
        view->SetAnchoredPosition({0, 0});
    }
    // The group's own layout must give the view that size too.
    if (auto* viewElement = scrollRect->GetComponent<engine::LayoutElement>()) {
        viewElement->SetMinWidth(kCompactViewWidth);
        viewElement->SetPreferredWidth(kCompactViewWidth);
        viewElement->SetMinHeight(kCompactHeight);
        viewElement->SetPreferredHeight(kCompactHeight);
    }
}
