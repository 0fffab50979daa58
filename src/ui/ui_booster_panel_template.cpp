#include "ui/ui_booster_panel_template.h"

#include <string>

#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_booster_panel_item_script.h"
#include "ui/ui_booster_panel_script.h"
#include "ui/ui_builder.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::Vec2;

constexpr float kSlotWidth = 280;
constexpr float kSlotHeight = 310;
constexpr float kSlotSpacing = 24;
// Room above the slots for the highlight's arrow.
constexpr float kPanelHeight = kSlotHeight + 90;
constexpr float kHelpSize = 100;

engine::GameObject* Part(const std::string& name, engine::Transform* parent, const std::string& sprite,
                         Vec2 anchor, Vec2 size, Vec2 position) {
    engine::RectTransform* rect = UIBuilder::Rect(name, parent, anchor, anchor, {0.5f, 0.5f}, size, position);
    UIBuilder::Picture(rect, sprite);
    return rect->gameObject();
}

engine::GameObject* Tile(const std::string& name, engine::Transform* parent, const std::string& sprite) {
    engine::RectTransform* rect = UIBuilder::Fill(name, parent);
    UIBuilder::Sliced(rect, sprite);
    return rect->gameObject();
}

}  // namespace

void UIBoosterPanelTemplate::Register() {
    if (!engine::Templates::Has("UIBoosterPanelItem"))
        engine::Templates::Register("UIBoosterPanelItem", &BuildSlot);
}

engine::GameObject* UIBoosterPanelTemplate::BuildSlot() {
    engine::RectTransform* root =
        UIBuilder::Centered("UIBoosterPanelItem", nullptr, {kSlotWidth, kSlotHeight});
    UIBuilder::Ask(root, kSlotWidth, kSlotHeight);
    auto* slot = root->gameObject()->AddComponent<UIBoosterPanelItemScript>();
    engine::Transform* at = root->transform();

    // The dimmer is a dark halo that sets the slot off from the rest of the popup.
    engine::RectTransform* dimmer =
        UIBuilder::Centered("BackgroundDimmer", at, {kSlotWidth + 70, kSlotHeight + 70});
    UIBuilder::Picture(dimmer, "ui_booster_glow", Color{1, 0.84f, 0.25f, 1});
    slot->backgroundDimmer = dimmer->gameObject();
    slot->backgroundDeactivated = Tile("BackgroundDeactivated", at, "ui_switch_tile_off");
    slot->backgroundSelected = Tile("BackgroundSelected", at, "ui_shop_tile_gold");
    slot->background = Tile("Background", at, "ui_shop_tile");

    engine::RectTransform* face = UIBuilder::Fill("Button", at);
    UIBuilder::Picture(face, "", Color::Clear(), true);
    slot->button = UIBuilder::AddPressFeel(face);
    slot->symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", at, {190, 190}, {0, 28}), "");
    slot->lockSymbol = Part("Lock", at, "ui_booster_lock", {0.5f, 0.5f}, {140, 140}, {0, 10});

    engine::RectTransform* label =
        UIBuilder::Rect("CountLabel", at, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {150, 76}, {0, 18});
    UIBuilder::Sliced(label, "ui_badge");
    slot->countLabel = label->gameObject();
    slot->countNumber = UIBuilder::Label(UIBuilder::Fill("CountNumber", label->transform(), 4), "0", 46,
                                         Alignment::MiddleCenter, Color::White(), true);
    slot->countNumber->SetWrapping(false);
    slot->countPlus = Part("CountPlus", label->transform(), "ui_booster_plus", {0.5f, 0.5f}, {80, 80}, {});
    slot->countCheckmark =
        Part("CountCheckmark", label->transform(), "ui_booster_checkmark", {0.5f, 0.5f}, {84, 84}, {});
    slot->countInfinity =
        Part("CountInfinity", label->transform(), "ui_booster_infinity", {0.5f, 0.5f}, {120, 66}, {});

    engine::RectTransform* timer =
        UIBuilder::Rect("Timer", at, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {260, 70}, {0, 0});
    UIBuilder::Sliced(timer, "ui_booster_timer_pill");
    slot->timerText = UIBuilder::Label(UIBuilder::Fill("TimerText", timer->transform(), 6), "", 34,
                                       Alignment::MiddleCenter, Color::White(), true);
    slot->timerText->SetWrapping(false);
    slot->timer = timer->gameObject();

    engine::RectTransform* arrow =
        UIBuilder::Rect("Arrow", at, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {90, 80}, {0, 4});
    UIBuilder::Picture(arrow, "ui_down_arrow");
    slot->arrow = arrow->gameObject();
    slot->RemoveHighlight();
    return root->gameObject();
}

engine::GameObject* UIBoosterPanelTemplate::BuildPanel(engine::Transform* panel, float width) {
    engine::RectTransform* section =
        UIBuilder::Rect("BoosterPanel", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {width, kPanelHeight});
    UIBuilder::Ask(section, -1, kPanelHeight);
    auto* row = section->gameObject()->AddComponent<UIBoosterPanelScript>();

    const float slotsWidth = 3 * kSlotWidth + 2 * kSlotSpacing;
    engine::RectTransform* slots = UIBuilder::Rect("Slots", section->transform(), {0.5f, 0}, {0.5f, 0},
                                                   {0.5f, 0}, {slotsWidth, kSlotHeight});
    UIBuilder::Row(slots, kSlotSpacing);
    row->boosterItemSample = BuildSlot();
    row->boosterItemSample->transform()->SetParent(slots->transform(), false);

    engine::RectTransform* help = UIBuilder::Rect("HelpButton", section->transform(), {1, 0.5f}, {1, 0.5f},
                                                  {1, 0.5f}, {kHelpSize, kHelpSize}, {0, -40});
    UIBuilder::Picture(help, "ui_info_button", Color::White(), true);
    row->helpButton = UIBuilder::AddPressFeel(help);
    row->boosterItemSample->SetActive(false);
    return section->gameObject();
}
