/*
 * Builds sections of a popup as widget trees under one panel and stores their objects and widgets
 * in the fields of UIPopupScript. Labels and pictures whose content varies are created empty, to
 * be filled in through those fields. Repeated slots go into parallel lists, so one index means the
 * same slot in each list of a family. BuildProgressBars reads popup.message, which must be set
 * before it runs; the other builders need nothing set on the popup beforehand.
 */
#include <array>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "events/ui_event_panel_templates.h"
#include "play/ui_star_power_gauge_template.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "screens/ui_gift_wheel_sector_script.h"
#include "ui/ui_booster_panel_template.h"
#include "ui/ui_builder.h"
#include "ui/ui_extensions.h"
#include "ui/ui_generic_button_group_script.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_popup_template.h"
#include "ui/ui_symbol_list_script.h"
#include "ui/ui_ticked_progress_bar_panel_script.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::Vec2;

// Four switch tiles of 230 with three gaps of 40 take 1040 across; a fifth would bring the row to
// 1310.
constexpr int kSwitchSlots = 4;
constexpr int kLinkSlots = 3;
// Split over two rows by integer division, so the count must stay even: 7 would build two rows of
// 3 and drop a slot.
constexpr int kShopSlots = 8;
constexpr int kSpinShopSlots = 4;
// The face, rays, pointer and panel height follow this value, but the sector contents use fixed
// offsets that fit a radius of 380: content centred at 230 and 260 high reaches out to 360.
constexpr float kWheelSize = 760;
// Degrees from the wheel angle 45 i to the middle of the range that the prize rule reads as i. The
// face is turned back by this much, so a change here must go together with that rule.
constexpr float kSectorRuleOffset = 15;

// Makes a section of a set height at the popup's content width. It asks the layout for the height
// alone; the -1 stands for no request on the width.
engine::RectTransform* FixedSection(const std::string& name, engine::Transform* panel, float height) {
    engine::RectTransform* rect = UIBuilder::Rect(name, panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                                  {UIPopupTemplate::kContentWidth, height});
    UIBuilder::Ask(rect, -1, height);
    return rect;
}

// A meter: a trough with a fill rectangle whose anchor maximum x is the fraction.
engine::RectTransform* Meter(engine::Transform* parent, Vec2 size, Vec2 position) {
    engine::RectTransform* trough = UIBuilder::Centered("Meter", parent, size, position);
    UIBuilder::Sliced(trough, "ui_progress_trough");
    engine::RectTransform* area = UIBuilder::Fill("FillArea", trough->transform(), 9);
    // The fill is anchored to the left of its area and has no size of its own, so its width is
    // exactly the anchor fraction: half the area at 0.5, as built, and a quarter at 0.25. It is
    // returned instead of the trough because it is the part a caller resizes.
    engine::RectTransform* fill = UIBuilder::Rect("Fill", area->transform(), {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0});
    UIBuilder::Sliced(fill, "ui_progress_fill");
    return fill;
}

// One slot of a fixed shop row.
engine::GameObject* ShopSlot(engine::Transform* row, bool withSymbol, engine::Text** quantity, engine::Text** price,
                             engine::Text** tag, engine::Image** symbol) {
    // The quantity, price and tag pointers are written without a check and must not be null. The
    // symbol pointer is written only when withSymbol is true, so a caller that passes false may
    // pass null for it.
    engine::RectTransform* item = UIBuilder::Centered("Item", row, {250, 320});
    UIBuilder::Ask(item, 250, 320);
    UIBuilder::Sliced(item, "ui_shop_tile", true);
    UIBuilder::AddPressFeel(item);
    *quantity = UIBuilder::Label(UIBuilder::Centered("Quantity", item->transform(), {230, 60}, {0, 110}), "", 44,
                                 Alignment::MiddleCenter, Color::White(), true);
    if (withSymbol) *symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", item->transform(), {150, 150}, {0, 10}), "");
    engine::RectTransform* plate = UIBuilder::Centered("Price", item->transform(), {220, 76}, {0, -110});
    UIBuilder::Sliced(plate, "ui_price_plate");
    *price = UIBuilder::Label(UIBuilder::Fill("Text", plate->transform(), 6), "", 40, Alignment::MiddleCenter,
                              UIBuilder::kInk, true);
    // Centred on the tile's top edge, half of 320 being 160, so half of the ribbon's height of 60
    // stands above the tile. It is also 5 wider than the tile on either side.
    engine::RectTransform* ribbon = UIBuilder::Centered("Tag", item->transform(), {260, 60}, {0, 160});
    UIBuilder::Sliced(ribbon, "ui_tag_ribbon");
    *tag = UIBuilder::Label(UIBuilder::Fill("Text", ribbon->transform(), 4), "", 30, Alignment::MiddleCenter,
                            Color::White(), true);
    return item->gameObject();
}

}  // namespace

// Makes two separate sections with a gauge each, so that either can be shown by itself. The
// tutorial one adds a row of booster marks under its gauge.
void UIPopupTemplate::BuildStarPower(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* change = FixedSection("StarPowerPanel", panel, 320);
    popup.starPowerPanel = change->gameObject();
    engine::RectTransform* holder = UIBuilder::Centered("GaugeHolder", change->transform(), {300, 300});
    popup.starPowerGauge = UIStarPowerGaugeTemplate::Build(holder->transform(), 300);

    engine::RectTransform* tutorial = FixedSection("StarPowerTutorialPanel", panel, 470);
    popup.starPowerTutorialPanel = tutorial->gameObject();
    popup.starPowerTutorialGauge = UIStarPowerGaugeTemplate::Build(
        UIBuilder::Centered("GaugeHolder", tutorial->transform(), {280, 280}, {0, 90})->transform(), 280);
    // The order fixes the index: entry k supplies both the on mark and the off mark k on the
    // popup.
    const std::array<const char*, 3> boosters = {"ui_booster_bomb", "ui_booster_flash_bomb", "ui_booster_color_bomb"};
    for (std::size_t k = 0; k < boosters.size(); ++k) {
        // k becomes a float before 1 is taken off, because the unsigned k would wrap round at 0.
        // The marks land at x -190, 0 and 190.
        engine::RectTransform* mark = UIBuilder::Centered("Booster" + std::to_string(k + 1), tutorial->transform(),
                                                          {140, 140}, {(static_cast<float>(k) - 1) * 190, -150});
        popup.starPowerTutorialBoosterOn[k] = UIBuilder::Picture(UIBuilder::Fill("On", mark->transform()), boosters[k])->gameObject();
        // The off mark is the same picture in grey at 45 percent opacity, laid over the on mark in
        // the same rectangle. Each has its own object, so the two can be toggled separately.
        engine::Image* off = UIBuilder::Picture(UIBuilder::Fill("Off", mark->transform()), boosters[k],
                                                Color{1, 1, 1, 0.45f});
        off->SetMaterial(engine::UIMaterial::Greyscale);
        popup.starPowerTutorialBoosterOff[k] = off->gameObject();
    }
}

// Adds a button group, a row of switches, a row of text links and a pass promotion. The button
// group is built around a sample row, while switches and links have a fixed number of slots whose
// lists are filled in slot order.
void UIPopupTemplate::BuildButtonGroupAndSwitches(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* buttons = Section("GenericButtonPanel", panel);
    UIBuilder::Column(buttons, 0, true);
    popup.genericButtonPanel = buttons->gameObject();
    engine::RectTransform* group = UIBuilder::Centered("ButtonGroup", buttons->transform(), {900, 100});
    UIBuilder::Column(group, 26, true);
    auto* groupScript = group->gameObject()->AddComponent<UIGenericButtonGroupScript>();
    groupScript->sample = UIWidgetTemplates::BuildGenericButtonRow(group->transform());

    engine::RectTransform* switches = FixedSection("GenericSwitchPanel", panel, 280);
    // The row leaves heights alone, so the slots keep their own 260 inside the section's 280.
    UIBuilder::Row(switches, 40)->SetChildControlHeight(false);
    popup.genericSwitchPanel = switches->gameObject();
    for (int k = 0; k < kSwitchSlots; ++k) {
        engine::RectTransform* slot = UIBuilder::Centered("Switch" + std::to_string(k + 1), switches->transform(), {230, 260});
        UIBuilder::Ask(slot, 230, 260);
        UIBuilder::Sliced(slot, "ui_switch_tile", true);
        // Each pass adds one entry to each of the five switch lists. Skipping a list for one tile
        // would shift its later entries against the others.
        popup.genericSwitchButtons.push_back(UIBuilder::AddPressFeel(slot));
        // Siblings draw in the order they are made: the off background comes before the symbol and
        // lies behind it, while the off mark comes after and covers it.
        engine::RectTransform* off = UIBuilder::Fill("OffBackground", slot->transform());
        UIBuilder::Sliced(off, "ui_switch_tile_off");
        popup.genericSwitchOffButtons.push_back(off->gameObject());
        popup.genericSwitchSymbols.push_back(
            UIBuilder::Picture(UIBuilder::Centered("Symbol", slot->transform(), {140, 140}, {0, 34}), ""));
        engine::RectTransform* offMark = UIBuilder::Centered("OffMark", slot->transform(), {150, 150}, {0, 34});
        UIBuilder::Picture(offMark, "ui_off_mark");
        popup.genericSwitchOffSymbols.push_back(offMark->gameObject());
        engine::Text* label = UIBuilder::Label(UIBuilder::Centered("Text", slot->transform(), {220, 60}, {0, -88}), "",
                                               40, Alignment::MiddleCenter, Color::White(), true);
        label->SetWrapping(false);
        popup.genericSwitchTexts.push_back(UIBuilder::FitLabel(label));
    }

    engine::RectTransform* links = FixedSection("LinkPanel", panel, 90);
    // Three links of 320 with two gaps of 50 take 1060 across.
    UIBuilder::Row(links, 50);
    popup.linkPanel = links->gameObject();
    for (int k = 0; k < kLinkSlots; ++k) {
        engine::RectTransform* link = UIBuilder::Centered("Link" + std::to_string(k + 1), links->transform(), {320, 80});
        UIBuilder::Ask(link, 320, 80);
        // The picture is fully clear, so the link shows as bare text while its whole 320 by 80
        // area can take the tap.
        UIBuilder::Picture(link, "", Color::Clear(), true);
        popup.linkPanelButtons.push_back(UIBuilder::AddPressFeel(link));
        engine::Text* text = UIBuilder::Label(UIBuilder::Fill("Text", link->transform()), "", 42,
                                              Alignment::MiddleCenter, Color{0.33f, 0.36f, 0.85f, 1});
        text->SetWrapping(false);
        popup.linkPanelTexts.push_back(text);
    }

    engine::RectTransform* pass = FixedSection("BubblePassPromoPanel", panel, 200);
    UIBuilder::Sliced(pass, "ui_subpanel");
    // The symbol spans x -460 to -300 and the text -260 to 440, which leaves a gap of 40 between
    // them.
    UIBuilder::Picture(UIBuilder::Centered("Symbol", pass->transform(), {160, 160}, {-380, 0}), "ui_symbol_pass");
    UIBuilder::Label(UIBuilder::Centered("Text", pass->transform(), {700, 150}, {90, 0}), "<b>Zezuzo Ziri</b>", 56,
                     Alignment::MiddleLeft, UIBuilder::kInk);
    popup.bubblePassPromoPanel = pass->gameObject();
}

void UIPopupTemplate::BuildInputAndWheel(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* input = FixedSection("InputPanel", panel, 160);
    popup.inputPanel = input->gameObject();
    engine::RectTransform* field = UIBuilder::Centered("InputField", input->transform(), {900, 150});
    UIBuilder::Sliced(field, "ui_input_field", true);
    popup.inputField = field->gameObject()->AddComponent<engine::InputField>();
    // On a stretched rectangle the negative sizes act as margins: inside the 900 by 150 field the
    // text area comes to 810 by 110, centred.
    engine::RectTransform* area = UIBuilder::Rect("TextArea", field->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-90, -40});
    engine::Text* typed = UIBuilder::Label(area, "", 60, Alignment::MiddleCenter, UIBuilder::kInk, true);
    typed->SetWrapping(false);
    // With rich text on, typed markup would be formatted instead of shown as entered.
    typed->SetRichText(false);
    engine::Text* placeholder = UIBuilder::Label(UIBuilder::Fill("Placeholder", area->transform()), "Enter code", 56,
                                                 Alignment::MiddleCenter, Color{0.6f, 0.56f, 0.7f, 1});
    popup.inputField->SetTextComponent(typed);
    popup.inputField->SetPlaceholder(placeholder);

    engine::RectTransform* wheelPanel = FixedSection("GiftWheelPanel", panel, kWheelSize + 40);
    popup.giftWheelPanel = wheelPanel->gameObject();
    // Made before the wheel, so the rays lie behind it; being 120 larger, they reach 60 past the
    // rim all round.
    engine::RectTransform* rays = UIBuilder::Centered("WheelRays", wheelPanel->transform(), {kWheelSize + 120, kWheelSize + 120});
    UIBuilder::Picture(rays, "ui_rays");
    popup.wheelRays = rays->gameObject();
    engine::RectTransform* wheel = UIBuilder::Centered("Wheel", wheelPanel->transform(), {kWheelSize, kWheelSize});
    auto* wheelScript = wheel->gameObject()->AddComponent<UIGiftWheelPanelScript>();
    // The face sits turned so that sector i is under the pointer for every
    // wheel rotation the prize rule reads as i: rotations from 45 i - 7.5 to
    // 45 i + 37.5 degrees, centred on 45 i + 15.
    engine::RectTransform* face = UIBuilder::Fill("Face", wheel->transform());
    // For i = 2 the sector is turned by -90 and the face by -15, together -105, so a wheel
    // rotation of 105 brings that sector upright under the pointer. This is the middle of its
    // range, 82.5 to 127.5.
    face->transform()->SetLocalEulerZ(-kSectorRuleOffset);
    wheelScript->wheelImage = UIBuilder::Picture(UIBuilder::Fill("FacePicture", face->transform()), "ui_wheel",
                                                 Color::White(), true);
    wheelScript->lightsNeutral = UIBuilder::Picture(UIBuilder::Fill("LightsNeutral", face->transform()), "ui_wheel_lights");
    wheelScript->lightsNeutralBlur =
        UIBuilder::Picture(UIBuilder::Fill("LightsNeutralBlur", face->transform(), -20), "ui_wheel_lights_blur");
    // Starts clear but active, so its colour alone can fade it in. The spin and laser lights are
    // switched off as whole objects instead, which leaves just the neutral lights showing at
    // first.
    wheelScript->lightsNeutralBlur->SetColor(Color::White().WithAlpha(0));
    wheelScript->lightsSpin = UIBuilder::Picture(UIBuilder::Fill("LightsSpin", face->transform()), "ui_wheel_lights_spin");
    wheelScript->lightsLaser = UIBuilder::Picture(UIBuilder::Fill("LightsLaser", face->transform()), "ui_wheel_lights_laser");
    wheelScript->lightsSpin->gameObject()->SetActive(false);
    wheelScript->lightsLaser->gameObject()->SetActive(false);
    popup.wheel = wheelScript;
    // Sectors are children of the face, not directly of the wheel, so they share its turn of -15
    // degrees. Their names count from 1, while the sectors array counts from 0.
    for (int i = 0; i < 8; ++i) {
        engine::RectTransform* turn = UIBuilder::Centered("Sector" + std::to_string(i + 1), face->transform(), {0, 0});
        // The holder has no size and sits at the wheel's centre, so turning it swings the content,
        // placed 230 up, around that centre. Eight steps of 45 degrees close the circle.
        turn->transform()->SetLocalEulerZ(-45.0f * static_cast<float>(i));
        auto* sector = turn->gameObject()->AddComponent<UIGiftWheelSectorScript>();
        engine::RectTransform* content = UIBuilder::Centered("Content", turn->transform(), {200, 260}, {0, 230});
        // The group spans rays, symbol and banner, so one alpha value can fade a sector's whole
        // content.
        content->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform* sectorRays = UIBuilder::Centered("Rays", content->transform(), {220, 220});
        UIBuilder::Picture(sectorRays, "ui_rays");
        sector->rays = sectorRays->gameObject();
        sector->symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", content->transform(), {130, 130}, {0, -30}), "");
        // Near the rim, where neighbouring sectors are widest apart, so two
        // quantity banners side by side never overlap.
        engine::RectTransform* banner = UIBuilder::Centered("Banner", content->transform(), {136, 54}, {0, 62});
        // The banner's centre is 230 + 62 = 292 from the wheel's centre. Neighbouring banners are
        // then about 223 apart, more than a banner's diagonal of about 146.
        UIBuilder::Sliced(banner, "ui_badge");
        sector->banner = banner->gameObject();
        sector->multiplier = UIBuilder::Label(UIBuilder::Fill("Text", banner->transform(), 4), "", 30,
                                              Alignment::MiddleCenter, Color::White(), true);
        sector->multiplier->SetWrapping(false);
        wheelScript->sectors[static_cast<std::size_t>(i)] = sector;
    }
    // A child of the panel and not of the wheel, so it stays put while the wheel turns. Its pivot
    // is 30 above its lower end and sits 20 inside the rim, at y 360, so the pointer spans y 330
    // to 480.
    engine::RectTransform* pointer = UIBuilder::Rect("Pointer", wheelPanel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0.5f, 0.2f}, {120, 150}, {0, kWheelSize / 2 - 20});
    UIBuilder::Picture(pointer, "ui_wheel_pointer");
    popup.pointer = pointer->gameObject();
    // Made after the wheel, so the cover and its text lie over the wheel's middle.
    engine::RectTransform* lock = UIBuilder::Centered("WheelLock", wheelPanel->transform(), {520, 260});
    UIBuilder::Sliced(lock, "ui_cover");
    UIBuilder::Picture(UIBuilder::Centered("Lock", lock->transform(), {130, 130}, {0, 50}), "ui_lock");
    popup.wheelLockText = UIBuilder::Label(UIBuilder::Centered("Text", lock->transform(), {480, 80}, {0, -70}), "", 50,
                                           Alignment::MiddleCenter, Color::White(), true);
    popup.wheelLock = lock->gameObject();
}

void UIPopupTemplate::BuildProgressBars(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* bar = FixedSection("ProgressBarPanel", panel, 150);
    popup.progressBarPanel = bar->gameObject();
    // The trough ends at x -380 and 380, while the inner edges of the symbols are at -355 and 355.
    // Each symbol, being made later, covers the last 25 of its end.
    popup.pbProgressMeter = Meter(bar->transform(), {760, 90}, {0, 0});
    popup.pbProgressItemSymbol = UIBuilder::Picture(UIBuilder::Centered("ItemSymbol", bar->transform(), {130, 130}, {-420, 0}), "");
    popup.pbRewardItemSymbol = UIBuilder::Picture(UIBuilder::Centered("RewardSymbol", bar->transform(), {130, 130}, {420, 0}), "");
    popup.pbProgressText = UIBuilder::Label(UIBuilder::Centered("Text", bar->transform(), {700, 90}), "", 48,
                                            Alignment::MiddleCenter, Color::White(), true);

    engine::RectTransform* ticked = FixedSection("TickedProgressBarPanel", panel, 380);
    popup.tickedProgressBarPanel = ticked->gameObject();
    auto* tickedScript = ticked->gameObject()->AddComponent<UITickedProgressBarPanelScript>();
    tickedScript->progressMeter = Meter(ticked->transform(), {860, 90}, {60, -120});
    tickedScript->progressItemSymbol =
        UIBuilder::Picture(UIBuilder::Centered("ItemSymbol", ticked->transform(), {130, 130}, {-470, -120}), "");
    tickedScript->progressText = UIBuilder::Label(UIBuilder::Centered("Text", ticked->transform(), {700, 90}, {60, -120}),
                                                  "", 46, Alignment::MiddleCenter, Color::White(), true);
    // Ticks has the same size and place as the trough, so a position along it matches the same
    // fraction of the trough. A change to the meter's width or offset has to be repeated here, and
    // a new offset in the text as well.
    engine::RectTransform* ticks = UIBuilder::Centered("Ticks", ticked->transform(), {860, 90}, {60, -120});
    tickedScript->labeledTickSample = UIWidgetTemplates::BuildTickedProgressBarTick(ticks->transform());

    // The panel is built first and only then moved behind the message among its siblings, so
    // popup.message must already point to a live object here.
    popup.boosterPanel = UIBoosterPanelTemplate::BuildPanel(panel, UIPopupTemplate::kContentWidth);
    // The slots sit right under the message that asks for them, above the star power gauge.
    UIExtensions::SetAfterSibling(popup.boosterPanel->transform(), popup.message->transform());

    engine::RectTransform* symbols = Section("SymbolListPanel", panel);
    UIBuilder::Column(symbols, 20, true);
    auto* list = symbols->gameObject()->AddComponent<UISymbolListScript>();
    // The section starts with a single row, which the list script holds as its sample.
    list->sample = UIWidgetTemplates::BuildSymbolListRow(symbols->transform());
    popup.symbolListPanel = symbols->gameObject();
}

void UIPopupTemplate::BuildShopRows(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* shop = Section("ShopPanel", panel);
    UIBuilder::Column(shop, 24, true);
    popup.shopPanel = shop->gameObject();
    for (int half = 0; half < 2; ++half) {
        engine::RectTransform* row = FixedSection("Row" + std::to_string(half + 1), shop->transform(), 330);
        UIBuilder::Row(row, 24)->SetChildControlHeight(false);
        for (int k = 0; k < kShopSlots / 2; ++k) {
            engine::Text* quantity = nullptr;
            engine::Text* price = nullptr;
            engine::Text* tag = nullptr;
            engine::Image* symbol = nullptr;
            // Slots are added row by row, so indexes 0 to 3 are the first row and 4 to 7 the
            // second, in each of the five shop lists.
            popup.shopTemplateItems.push_back(ShopSlot(row->transform(), true, &quantity, &price, &tag, &symbol));
            popup.shopQuantities.push_back(quantity);
            popup.shopPrices.push_back(price);
            popup.shopTags.push_back(tag);
            popup.shopSymbols.push_back(symbol);
        }
    }
    // A strip as high as a row, pinned to the shop's bottom edge, so that it lies over the second
    // row. Floating it keeps the column from stacking it as a third row.
    engine::RectTransform* locks = UIBuilder::Rect("LockedSpin", shop->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 330});
    UIBuilder::Float(locks);
    for (int k = 0; k < 4; ++k) {
        // The step of 274 is a slot's 250 plus the row's gap of 24. It puts the covers at x -411,
        // -137, 137 and 411, over the slots of a centred row, so a new slot width or gap must be
        // carried over here.
        engine::RectTransform* lock = UIBuilder::Centered("Locked" + std::to_string(k + 1), locks->transform(), {250, 320},
                                                          {(static_cast<float>(k) - 1.5f) * 274, 0});
        UIBuilder::Sliced(lock, "ui_cover");
        UIBuilder::Picture(UIBuilder::Centered("Lock", lock->transform(), {120, 120}), "ui_lock");
        popup.lockedSpinObjects[static_cast<std::size_t>(k)] = lock->gameObject();
    }

    engine::RectTransform* spinShop = FixedSection("SpinShopPanel", panel, 330);
    UIBuilder::Row(spinShop, 24)->SetChildControlHeight(false);
    popup.spinShopPanel = spinShop->gameObject();
    for (int k = 0; k < kSpinShopSlots; ++k) {
        engine::Text* quantity = nullptr;
        engine::Text* price = nullptr;
        engine::Text* tag = nullptr;
        // These slots have no picture, so ShopSlot leaves the null symbol pointer untouched and
        // there is no symbol list to fill.
        popup.spinShopTemplateItems.push_back(ShopSlot(spinShop->transform(), false, &quantity, &price, &tag, nullptr));
        popup.spinShopQuantities.push_back(quantity);
        popup.spinShopPrices.push_back(price);
        popup.spinShopTags.push_back(tag);
    }

    // The event templates supply both the height and the contents, so a section and what is built
    // into it change together. The race section below follows the same pattern.
    engine::RectTransform* quest =
        FixedSection("TreasureQuestPanel", panel, UIEventPanelTemplates::kTreasureQuestHeight);
    UIEventPanelTemplates::BuildTreasureQuestPanel(quest);
    popup.treasureQuestPanel = quest->gameObject();
    engine::RectTransform* race = FixedSection("StarRacePanel", panel, UIEventPanelTemplates::kStarRaceHeight);
    UIEventPanelTemplates::BuildStarRacePanel(race);
    popup.starRacePanel = race->gameObject();
}
