/*
 * Builds the map's HUD widgets in code and registers their builder functions as named templates.
 * Each builder returns a root created without a parent, pinned to a screen corner by its anchor
 * and pivot; offsets from the right or top edge are therefore negative. The three counters share
 * BuildCounter, and the laser and spin counters add their booster parts through AddBoosterStates.
 * Script components get pointers to the parts while the tree is being built.
 */
#include "ui/ui_map_hud_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "ui/ui_booster_counter_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_map_corner_buttons.h"
#include "ui/ui_map_side_panel_script.h"

namespace {

using engine::Alignment;
using engine::Color;

constexpr float kSideMargin = 40;
constexpr float kSettingsSize = 170;
constexpr engine::Vec2 kCounterSize{330, 120};
constexpr float kCounterSymbolSize = 150;
constexpr float kCounterGap = 30;
// The spin counter's symbol sticks out to its left, over where the laser counter's plus would be.
constexpr float kBoosterCounterGap = 100;
constexpr float kSidePanelWidth = 260;

// One anchor serves as both minimum and maximum, so the part keeps its fixed size. With the
// centred pivot, the position is that of the part's middle, measured from the anchor.
engine::GameObject* Part(const std::string& name, engine::Transform* parent, const std::string& sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
    engine::RectTransform* rect = UIBuilder::Rect(name, parent, anchor, anchor, {0.5f, 0.5f}, size, position);
    UIBuilder::Picture(rect, sprite);
    return rect->gameObject();
}

// A counter pill on the top row, pinned to a top corner at x from it: the
// symbol hangs over the pill's left end, the number fills the rest.
struct CounterParts {
    engine::RectTransform* root = nullptr;
    UIDisplayCounterScript* counter = nullptr;
    engine::RectTransform* face = nullptr;
};

// anchorX is used as anchor and pivot alike: 0 pins the pill's left edge and 1 its right edge. To
// stay on screen, x must be positive in the first case and negative in the second.
CounterParts BuildCounter(const std::string& name, float anchorX, float x, const std::string& symbolSprite) {
    CounterParts parts;
    // The extra 25 centres the pill in the top row: (170 - 120) / 2 = 25, so it spans 65 to 185
    // below the top while the row spans 40 to 210.
    parts.root = UIBuilder::Rect(name, nullptr, {anchorX, 1}, {anchorX, 1}, {anchorX, 1}, kCounterSize,
                                 {x, -UIMapHudTemplates::kTopMargin - 25});
    UIBuilder::Ask(parts.root, kCounterSize.x, kCounterSize.y);
    parts.counter = parts.root->gameObject()->AddComponent<UIDisplayCounterScript>();
    parts.face = UIBuilder::Fill("Face", parts.root->transform());
    UIBuilder::Sliced(parts.face, "ui_map_counter_frame", true);
    engine::Transform* at = parts.face->transform();
    // The label stretches with the face, so its size is a difference: 330 - 150 = 180 wide, moved
    // 50 to the right. It covers 125 to 305 from the pill's left end, clear of the symbol, which
    // ends at 20 + 75 = 95. A change to the symbol's size or offset needs these numbers checked.
    parts.counter->counterText = UIBuilder::Label(
        UIBuilder::Rect("Count", at, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-150, 0}, {50, 2}), "-", 58,
        Alignment::MiddleCenter, Color::White(), true);
    parts.counter->counterText->SetWrapping(false);
    UIBuilder::FitLabel(parts.counter->counterText);
    parts.counter->symbol = UIBuilder::Picture(
        UIBuilder::Rect("Symbol", at, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kCounterSymbolSize, kCounterSymbolSize},
                        {20, 4}),
        symbolSprite);
    return parts;
}

// The booster parts over a counter: glow behind the symbol, checkmark and
// infinity mark on it, the plus at the pill's right end.
void AddBoosterStates(CounterParts& parts) {
    // Needs the face and counter that BuildCounter has already set in parts.
    auto* states = parts.root->gameObject()->AddComponent<UIBoosterCounterScript>();
    states->displayCounterScript = parts.counter;
    engine::Transform* at = parts.face->transform();
    states->glow = Part("Glow", at, "ui_booster_glow", {0, 0.5f}, {230, 230}, {20, 4});
    // Part adds the glow after the count and the symbol, and later siblings draw on top. Index 0
    // moves it behind them.
    states->glow->transform()->SetSiblingIndex(0);
    states->checkmark = Part("Checkmark", at, "ui_booster_checkmark", {0, 0.5f}, {70, 70}, {62, -38});
    states->infinity = Part("Infinity", at, "ui_booster_infinity", {0, 0.5f}, {90, 50}, {20, -52});
    states->plusButton = Part("Plus", at, "ui_booster_plus", {1, 0.5f}, {84, 84}, {-8, 0});
    states->button = UIBuilder::AddPressFeel(parts.face);
    // These three marks start hidden; the plus is left as built.
    states->glow->SetActive(false);
    states->checkmark->SetActive(false);
    states->infinity->SetActive(false);
}

engine::GameObject* BuildBoosterCounter(const std::string& name, float x, const std::string& symbolSprite) {
    CounterParts parts = BuildCounter(name, 1, x, symbolSprite);
    AddBoosterStates(parts);
    return parts.root->gameObject();
}

}  // namespace

void UIMapHudTemplates::RegisterAll() {
    // The check keeps an existing registration, so repeated calls neither replace nor duplicate a
    // template.
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UIStarCounter", &BuildStarCounter);
    add("UILaserCounter", &BuildLaserCounter);
    add("UISpinCounter", &BuildSpinCounter);
    add("UIMapRightSidePanel", &BuildMapRightSidePanel);
    // The same constant names the template here and the root object in BuildMapLeftColumn, so the
    // two can't drift apart.
    add(kMapLeftColumn, &BuildMapLeftColumn);
    add("UICloudButton", &BuildCloudButton);
    add("UIInstagramButton", &BuildInstagramButton);
}

engine::GameObject* UIMapHudTemplates::BuildStarCounter() {
    // The pill's left edge lies at 40 + 170 + 30 = 240, past the width reserved for the settings
    // button.
    CounterParts parts = BuildCounter("UIStarCounter", 0, kSideMargin + kSettingsSize + kCounterGap, "ui_star_on");
    return parts.root->gameObject();
}

engine::GameObject* UIMapHudTemplates::BuildLaserCounter() {
    // The right edge lies at -40 - 330 - 100 = -470, and the plus reaches 34 beyond it, to -436.
    // The spin counter's left edge is at -370 and its symbol starts 55 further left, at -425. That
    // leaves 11 units between them, so a smaller gap or a bigger symbol soon makes them overlap.
    return BuildBoosterCounter("UILaserCounter", -kSideMargin - kCounterSize.x - kBoosterCounterGap, "ui_symbol_laser");
}

engine::GameObject* UIMapHudTemplates::BuildSpinCounter() {
    return BuildBoosterCounter("UISpinCounter", -kSideMargin, "ui_symbol_spin");
}

engine::GameObject* UIMapHudTemplates::BuildMapRightSidePanel() {
    // Hangs 40 + 170 + 50 = 260 below the top and 20 in from the right edge. The left column
    // mirrors this, so change both together.
    engine::RectTransform* root = UIBuilder::Rect("UIMapRightSidePanel", nullptr, {1, 1}, {1, 1}, {1, 1},
                                                  {kSidePanelWidth, 1100}, {-kSideMargin + 20, -kBelowTopRow});
    auto* panel = root->gameObject()->AddComponent<UIMapSidePanelScript>();
    UIBuilder::Column(root, 24, false, Alignment::UpperCenter);
    // The container is the root itself, the object that carries the column layout, so buttons put
    // into it are stacked.
    panel->buttonContainer = root->transform();
    return root->gameObject();
}

engine::GameObject* UIMapHudTemplates::BuildMapLeftColumn() {
    engine::RectTransform* root = UIBuilder::Rect(kMapLeftColumn, nullptr, {0, 1}, {0, 1}, {0, 1},
                                                  {kSidePanelWidth, 1500}, {kSideMargin - 20, -kBelowTopRow});
    UIBuilder::Column(root, 24, false, Alignment::UpperCenter);
    return root->gameObject();
}

engine::GameObject* UIMapHudTemplates::BuildCloudButton() {
    engine::RectTransform* root =
        UIBuilder::Rect("UICloudButton", nullptr, {0, 0}, {0, 0}, {0, 0}, {420, 120}, {kSideMargin, 60});
    auto* script = root->gameObject()->AddComponent<UICloudButtonScript>();
    engine::RectTransform* face = UIBuilder::Fill("Face", root->transform());
    UIBuilder::Sliced(face, "ui_map_cloud_button", true);
    script->button = UIBuilder::AddPressFeel(face);
    // Begins with the script's own fail sprite; the script's Update replaces it once the status
    // calls for another.
    script->symbol = UIBuilder::Picture(
        UIBuilder::Rect("Symbol", face->transform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {130, 130}, {50, 4}),
        script->fail);
    // As in the counters, the width is a difference: 420 - 140 = 280, moved 55 to the right, so
    // the text covers 125 to 405. The symbol ends at 50 + 65 = 115.
    script->text = UIBuilder::Label(UIBuilder::Rect("Text", face->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                                    {-140, 0}, {55, 2}),
                                    "Cloud Backup", 44, Alignment::MiddleCenter, Color::White(), true);
    script->text->SetWrapping(false);
    return root->gameObject();
}

engine::GameObject* UIMapHudTemplates::BuildInstagramButton() {
    engine::RectTransform* root =
        UIBuilder::Rect("UIInstagramButton", nullptr, {1, 0}, {1, 0}, {1, 0}, {150, 150}, {-kSideMargin, 50});
    auto* script = root->gameObject()->AddComponent<UIInstagramButtonScript>();
    engine::RectTransform* face = UIBuilder::Fill("Face", root->transform());
    UIBuilder::Picture(face, "ui_symbol_social", Color::White(), true);
    script->button = UIBuilder::AddPressFeel(face);
    return root->gameObject();
}
