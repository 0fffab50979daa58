/*
 * Assembles the widget trees for rewards: a sequence panel and its stages, a bundle panel and its
 * items, and plain and clickable icons. Each Build method creates a tree under the given parent,
 * adds the matching script to the root, stores the parts in the script's fields and returns the
 * root. Texts and reward pictures start empty. The two panels come with an empty container, since
 * stages and bundle items are built by methods of their own.
 */
#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "ui/ui_builder.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_rewards_bundle_item_script.h"
#include "ui/ui_rewards_bundle_panel_script.h"
#include "ui/ui_rewards_sequence_item_script.h"
#include "ui/ui_rewards_sequence_panel_script.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;

constexpr Color kTimerInk{0.85f, 0.25f, 0.45f, 1};
// The scroll view's height and the link line's length are computed from these three sizes, so both
// follow a change here.
constexpr float kStageWidth = 270;
constexpr float kStageHeight = 330;
constexpr float kStageSpacing = 40;

// A group heading and a line under it, both centred across the panel.
engine::Text* Heading(engine::Transform* panel, const char* name, float height, float size, Color color,
                      engine::GameObject** object) {
    // The caller gets the text to write to and, through the last parameter, the line's object, so
    // a whole heading can be switched off. That pointer is written without a check.
    engine::RectTransform* rect = UIBuilder::Centered(name, panel, {1000, height});
    UIBuilder::Ask(rect, -1, height);
    *object = rect->gameObject();
    engine::Text* text = UIBuilder::Label(rect, "", size, Alignment::MiddleCenter, color, true);
    text->SetWrapping(false);
    return text;
}

// An icon with its quantity on a ribbon under it.
engine::Text* QuantityRibbon(engine::Transform* parent, float width, float y) {
    engine::RectTransform* ribbon = UIBuilder::Centered("Quantity", parent, {width, 84}, {0, y});
    UIBuilder::Sliced(ribbon, "ui_badge");
    engine::Text* text = UIBuilder::Label(UIBuilder::Fill("Text", ribbon->transform(), 6), "", 46,
                                          Alignment::MiddleCenter, Color::White(), true);
    text->SetWrapping(false);
    return text;
}

}  // namespace

void UIWidgetTemplates::AddTurningRays(engine::GameObject* rays, float secondsPerTurn) {
    auto* animator = rays->AddComponent<engine::Animator>();
    engine::AnimatorState turn;
    turn.name = "Turn";
    turn.duration = secondsPerTurn;
    turn.loop = true;
    // The angle runs from 0 to -360 as t goes from 0 to 1, and both ends look the same, so the
    // loop shows no jump. The other two parts of the pose stay empty, which leaves the rotation as
    // all this state drives.
    turn.pose = [](float t) { return engine::AnimatorPose{std::nullopt, std::nullopt, -360.0f * t}; };
    animator->AddState(std::move(turn));
}

engine::GameObject* UIWidgetTemplates::BuildRewardsSequencePanel(engine::Transform* parent) {
    engine::RectTransform* panel = UIBuilder::Centered("RewardsSequencePanel", parent, {1140, 500});
    auto* script = panel->gameObject()->AddComponent<UIRewardsSequencePanelScript>();
    UIBuilder::Sliced(panel, "ui_subpanel");
    UIBuilder::Column(panel, 8, true)->SetPadding({20, 20, 28, 30});
    script->groupTitleText = Heading(panel->transform(), "GroupTitle", 70, 52, UIBuilder::kInk, &script->groupTitle);
    script->groupSubtitleText =
        Heading(panel->transform(), "GroupSubtitle", 56, 40, UIBuilder::kSoftInk, &script->groupSubtitle);
    script->groupTimerText = Heading(panel->transform(), "GroupTimer", 56, 42, kTimerInk, &script->groupTimer);
    engine::RectTransform* view = UIBuilder::Centered("ScrollView", panel->transform(), {1100, kStageHeight + 30});
    UIBuilder::Ask(view, -1, kStageHeight + 30);
    // The returned container is where stages belong, and the scroll itself goes into scrollRect.
    // The spacing passed here must be the one used for the stages' link line, or that line would
    // miss the next stage's centre.
    script->itemContainer = HorizontalScroll(view, kStageSpacing, &script->scrollRect);
    return panel->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildRewardsSequenceItem(engine::Transform* parent) {
    engine::RectTransform* stage = UIBuilder::Centered("RewardsSequenceItem", parent, {kStageWidth, kStageHeight});
    UIBuilder::Ask(stage, kStageWidth, kStageHeight);
    auto* script = stage->gameObject()->AddComponent<UIRewardsSequenceItemScript>();
    // The link to the next stage runs from this stage's centre into the next one.
    engine::RectTransform* line = UIBuilder::Rect("HorizontalLine", stage->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0, 0.5f}, {kStageWidth + kStageSpacing, 26}, {0, 30});
    // With its pivot at the left end, the line starts at the stage's centre and runs 270 + 40 =
    // 310, the distance to the next centre. It is made before the tile, which therefore covers its
    // start.
    UIBuilder::Sliced(line, "ui_ladder_line");
    script->horizontalLine = line->gameObject();
    engine::RectTransform* rays = UIBuilder::Centered("Rays", stage->transform(), {330, 330}, {0, 30});
    UIBuilder::Picture(rays, "ui_rays");
    AddTurningRays(rays->gameObject(), 8);
    script->rays = rays->gameObject();
    // AddTurningRays is what adds the animator, so this lookup has to come after it.
    script->animator = rays->gameObject()->GetComponent<engine::Animator>();
    UIBuilder::Picture(UIBuilder::Centered("Tile", stage->transform(), {230, 230}, {0, 30}), "ui_ladder_stage");
    script->itemSymbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", stage->transform(), {180, 180}, {0, 34}), "");
    // The ribbon hangs on the symbol and not on the stage, so it moves and hides with the picture.
    // With the symbol at y 34 it sits at 34 - 96 = -62 in the stage.
    script->itemMultiplier = QuantityRibbon(script->itemSymbol->transform(), 190, -96);
    engine::RectTransform* check = UIBuilder::Centered("Checkmark", stage->transform(), {170, 170}, {0, 30});
    UIBuilder::Picture(check, "ui_checkmark");
    script->statusCheckmarkSymbol = check->gameObject();
    engine::RectTransform* lock = UIBuilder::Centered("Lock", stage->transform(), {90, 90}, {82, 112});
    UIBuilder::Picture(lock, "ui_lock");
    script->statusLockSymbol = lock->gameObject();

    // Centred at y -132 and 64 high, the bar ends at -164, just inside the stage's lower edge at
    // -165.
    engine::RectTransform* bar = UIBuilder::Centered("ProgressBar", stage->transform(), {250, 64}, {0, -132});
    script->statusProgressBar = bar->gameObject();
    UIBuilder::Sliced(bar, "ui_progress_trough");
    engine::RectTransform* fillArea = UIBuilder::Fill("FillArea", bar->transform(), 7);
    // The fill has no size of its own, so its anchor maximum x is the fraction shown. It is built
    // half full, and progressMeter is the handle for changing that.
    engine::RectTransform* fill =
        UIBuilder::Rect("Fill", fillArea->transform(), {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0});
    UIBuilder::Sliced(fill, "ui_progress_fill");
    script->progressMeter = fill;
    script->progressItemSymbol =
        UIBuilder::Picture(UIBuilder::Centered("ItemSymbol", bar->transform(), {76, 76}, {-120, 2}), "");
    script->progressText = UIBuilder::Label(UIBuilder::Fill("Text", bar->transform()), "", 36,
                                            Alignment::MiddleCenter, Color::White(), true);
    script->progressText->SetWrapping(false);
    return stage->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildRewardsBundlePanel(engine::Transform* parent) {
    engine::RectTransform* panel = UIBuilder::Centered("RewardsBundlePanel", parent, {1140, 420});
    auto* script = panel->gameObject()->AddComponent<UIRewardsBundlePanelScript>();
    UIBuilder::Sliced(panel, "ui_subpanel");
    UIBuilder::Column(panel, 10, true)->SetPadding({20, 20, 28, 34});
    script->groupTitleText = Heading(panel->transform(), "GroupTitle", 70, 52, UIBuilder::kInk, &script->groupTitle);
    script->groupTimerText = Heading(panel->transform(), "GroupTimer", 56, 42, kTimerInk, &script->groupTimer);
    engine::RectTransform* items = UIBuilder::Centered("Items", panel->transform(), {1100, 280});
    UIBuilder::Ask(items, -1, 280);
    // This row does not scroll: four items of 240 with gaps of 30 take 1050 of the 1100, and a
    // fifth would not fit.
    UIBuilder::Row(items, 30)->SetChildControlHeight(false);
    script->itemContainer = items;
    return panel->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildRewardsBundleItem(engine::Transform* parent) {
    engine::RectTransform* item = UIBuilder::Centered("RewardsBundleItem", parent, {240, 270});
    UIBuilder::Ask(item, 240, 270);
    auto* script = item->gameObject()->AddComponent<UIRewardsBundleItemScript>();
    UIBuilder::Picture(UIBuilder::Centered("Tile", item->transform(), {230, 230}, {0, 20}), "ui_ladder_stage");
    script->itemSymbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", item->transform(), {180, 180}, {0, 24}), "");
    // Unlike in a sequence stage, the ribbon hangs on the item itself, so hiding the symbol would
    // leave the quantity showing.
    script->itemMultiplier = QuantityRibbon(item->transform(), 190, -92);
    return item->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildRewardItem(engine::Transform* parent) {
    engine::RectTransform* icon = UIBuilder::Centered("RewardItem", parent, {170, 190});
    UIBuilder::Ask(icon, 170, 190);
    auto* script = icon->gameObject()->AddComponent<UIRewardItemScript>();
    // Made first, so the rays lie behind the icon. They are active when built, and
    // UIRewardItemScript::Setup switches them off.
    engine::RectTransform* highlight = UIBuilder::Centered("Highlighter", icon->transform(), {220, 220}, {0, 14});
    UIBuilder::Picture(highlight, "ui_rays");
    script->highlighter = highlight->gameObject();
    script->symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", icon->transform(), {140, 140}, {0, 24}), "");
    script->multiplier = QuantityRibbon(icon->transform(), 160, -62);
    return icon->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildClickableRewardItem(engine::Transform* parent) {
    engine::RectTransform* icon = UIBuilder::Centered("ClickableRewardItem", parent, {200, 220});
    UIBuilder::Ask(icon, 200, 220);
    auto* script = icon->gameObject()->AddComponent<UIClickableRewardItemScript>();
    engine::RectTransform* highlight = UIBuilder::Centered("Highlighter", icon->transform(), {250, 250}, {0, 14});
    UIBuilder::Picture(highlight, "ui_rays");
    script->highlighter = highlight->gameObject();
    engine::RectTransform* symbol = UIBuilder::Centered("Symbol", icon->transform(), {170, 170}, {0, 24});
    script->symbol = UIBuilder::Picture(symbol, "", Color::White(), true);
    // The button sits on the symbol and not on the root, so the press feel belongs to the 170 by
    // 170 picture and not to the whole icon.
    script->button = UIBuilder::AddPressFeel(symbol);
    script->multiplier = QuantityRibbon(icon->transform(), 170, -72);

    // The bubble of contents, above the icon.
    engine::RectTransform* bubble =
        UIBuilder::Rect("ContentBubble", icon->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {300, 240}, {0, 10});
    // The bubble's bottom centre is fixed 10 above the icon's top edge, so it widens evenly to
    // both sides and stays clear of the icon.
    UIBuilder::Sliced(bubble, "ui_hint_bubble");
    UIBuilder::Tail(bubble, "ui_hint_bubble_tail", {0.5f, 0});
    auto* rows = UIBuilder::Row(bubble, 10);
    rows->SetPadding({26, 26, 20, 50});
    rows->SetChildControlHeight(false);
    // Only the width follows the contents; the height stays 240. Two items of 170 make it 26 + 170
    // + 10 + 170 + 26 = 402 wide.
    bubble->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::FitMode::PreferredSize);
    script->contentBubble = bubble->gameObject();
    // The sample is a complete plain reward icon made by the method above, so a change to that
    // icon also shows inside the bubble.
    script->contentRewardItemSample = BuildRewardItem(bubble->transform())->GetComponent<UIRewardItemScript>();
    return icon->gameObject();
}
