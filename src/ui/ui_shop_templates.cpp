/*
 * Builds two object trees for the shop: a group with heading, subtitle and horizontal scroll view,
 * and a single item tile. Each builder makes its parts with UIBuilder, stores those that change
 * later in the fields of the script it adds, and returns the root object. The texts start empty;
 * on a tile, UIShopItemScript::Setup fills them. Both builders use the same tile height, so the
 * scroll view grows along with the tile.
 */
#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "ui/ui_builder.h"
#include "ui/ui_shop_item_group_script.h"
#include "ui/ui_shop_item_script.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;

constexpr float kItemWidth = 250;
constexpr float kItemHeight = 380;
// Used twice: as the gap in the scrolling row and as the extra width of a tile's ribbon, 250 + 24
// = 274.
constexpr float kItemSpacing = 24;

}  // namespace

engine::GameObject* UIWidgetTemplates::BuildShopItemGroup(engine::Transform* parent) {
    engine::RectTransform* group = UIBuilder::Centered("ShopItemGroup", parent, {1140, 560});
    auto* script = group->gameObject()->AddComponent<UIShopItemGroupScript>();
    script->buttonImageSprites = {"ui_shop_tile", "ui_shop_tile_green", "ui_shop_tile_gold", "ui_shop_tile_pink"};
    UIBuilder::Column(group, 10, true)->SetPadding({0, 0, 0, 0});

    engine::RectTransform* title = UIBuilder::Centered("GroupTitle", group->transform(), {1140, 100});
    UIBuilder::Ask(title, -1, 100);
    script->groupTitle = title->gameObject();
    script->groupTitleImage = UIBuilder::Sliced(title, "ui_group_heading");
    script->groupTitleText = UIBuilder::Label(UIBuilder::Fill("Text", title->transform(), 8), "", 52,
                                              Alignment::MiddleCenter, Color::White(), true);
    script->groupTitleText->SetWrapping(false);

    engine::RectTransform* subtitle = UIBuilder::Centered("GroupSubtitle", group->transform(), {1140, 60});
    UIBuilder::Ask(subtitle, -1, 60);
    script->groupSubtitle = subtitle->gameObject();
    script->groupSubtitleText = UIBuilder::Label(subtitle, "", 40, Alignment::MiddleCenter, UIBuilder::kSoftInk);

    engine::RectTransform* view = UIBuilder::Centered("ScrollView", group->transform(), {1140, kItemHeight + 40});
    UIBuilder::Ask(view, -1, kItemHeight + 40);
    // The address of scrollRect goes along so that the helper can set that field, while its return
    // value becomes the item container.
    script->itemContainer = HorizontalScroll(view, kItemSpacing, &script->scrollRect);
    return group->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildShopItem(engine::Transform* parent) {
    engine::RectTransform* item = UIBuilder::Centered("ShopItem", parent, {kItemWidth, kItemHeight});
    UIBuilder::Ask(item, kItemWidth, kItemHeight);
    auto* script = item->gameObject()->AddComponent<UIShopItemScript>();
    // The default look; Setup replaces this sprite when it is given another.
    script->buttonBgImage = UIBuilder::Sliced(item, "ui_shop_tile", true);
    UIBuilder::AddPressFeel(item);
    script->nameText = UIBuilder::Label(UIBuilder::Centered("Name", item->transform(), {230, 64}, {0, 112}), "", 44,
                                        Alignment::MiddleCenter, Color::White(), true);
    script->nameText->SetWrapping(false);
    UIBuilder::FitLabel(script->nameText);
    // Offsets count from the tile's centre. The symbol spans -80 to 100, so it ends where the
    // price plate (-190 to -80) begins. The name spans 80 to 144; when Setup hides it, the lift of
    // 50 moves the symbol to -30 to 150.
    script->itemSymbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", item->transform(), {180, 180}, {0, 10}), "");
    // Room for a name on two lines where the price line carries one (the Learn cards).
    engine::RectTransform* price = UIBuilder::Centered("Price", item->transform(), {240, 110}, {0, -135});
    UIBuilder::Sliced(price, "ui_price_plate");
    script->priceText = UIBuilder::Label(UIBuilder::Fill("Text", price->transform(), 6), "", 42,
                                         Alignment::MiddleCenter, UIBuilder::kInk, true);
    script->priceText->SetWrapping(false);
    // As wide as a tile and the gap to its neighbour, so neighbours' ribbons never meet.
    engine::RectTransform* tag = UIBuilder::Centered("Tag", item->transform(), {kItemWidth + kItemSpacing, 66}, {0, 196});
    // Centred at 196 and 66 high, the ribbon reaches from 163 to 229, past the tile's top edge at
    // 190.
    UIBuilder::Sliced(tag, "ui_tag_ribbon");
    script->itemTag = tag->gameObject();
    // The shop popup is scaled down on small screens: the ribbon's letters are
    // drawn large enough to stay readable there, across the ribbon's full width.
    script->itemTagText = UIBuilder::Label(UIBuilder::Fill("Text", tag->transform(), 0), "", 38,
                                           Alignment::MiddleCenter, Color::White(), true);
    script->itemTagText->SetWrapping(false);
    return item->gameObject();
}
