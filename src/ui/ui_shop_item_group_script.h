#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/ui_shop_item_group.h"

// One titled group of shop items in a horizontal scroll view.
class UIShopItemGroupScript : public engine::Component {
  public:
    static constexpr int kItemsBeforeScrolling = 4;
    static constexpr float kCompactHeight = 600;
    static constexpr float kCompactViewWidth = 1300;

    engine::GameObject* groupTitle = nullptr;
    engine::Graphic* groupTitleImage = nullptr;
    engine::Text* groupTitleText = nullptr;
    engine::GameObject* groupSubtitle = nullptr;
    engine::Text* groupSubtitleText = nullptr;
    std::string itemPrefab = "UIShopItem";
    // The heading drawn in a group's own colour: a neutral one, so the tint shows true.
    std::string tintedTitleSprite = "ui_group_heading_plain";
    engine::RectTransform* itemContainer = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<std::string> buttonImageSprites;
    std::vector<engine::GameObject*> itemObjects;

    void Setup(const UIShopItemGroup& itemGroup);
};
