/*
 * Builds widget trees in code and registers their builders as named templates, so that other code
 * can clone a row or a tick by name. Each Build method here lays out its rects from the root down,
 * adds the widget's script to the root and stores the parts in that script's fields, so a clone
 * can be filled without searching its children. Symbols start blank, and texts blank or as a dash,
 * until the clone's user sets them. RegisterAll has to run before the first Instantiate by name.
 */
#include "ui/ui_widget_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/animator.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui/ui_builder.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_generic_button_group_item_script.h"
#include "ui/ui_message_panel_script.h"
#include "ui/ui_symbol_list_item_script.h"
#include "ui/ui_ticked_progress_bar_labeled_tick_script.h"

namespace {

using engine::Alignment;
using engine::Color;

// Template builders make their trees at the scene root; Instantiate moves them.
engine::GameObject* Registered(engine::GameObject* (*build)(engine::Transform*)) {
    return build(nullptr);
}

}  // namespace

void UIWidgetTemplates::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)(engine::Transform*)) {
        // A name that is already registered is left as it is, so RegisterAll can be called more
        // than once. The stored lambda copies the function pointer, because add's parameters are
        // gone by the time a template is built.
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, [build] { return Registered(build); });
    };
    add("UICurrencyCounter", &BuildCurrencyCounter);
    add("UIGenericButtonRow", &BuildGenericButtonRow);
    add("UISymbolListRow", &BuildSymbolListRow);
    // These strings are the link between a template and its users: this one equals the default of
    // UITickedProgressBarPanelScript::labeledTickTemplate, so a rename has to be made in both
    // places.
    add("UITickedProgressBarTick", &BuildTickedProgressBarTick);
    add("UIMessagePanel", &BuildMessagePanel);
    add("UIRewardsSequencePanel", &BuildRewardsSequencePanel);
    add("UIRewardsSequenceItem", &BuildRewardsSequenceItem);
    add("UIRewardsBundlePanel", &BuildRewardsBundlePanel);
    add("UIRewardsBundleItem", &BuildRewardsBundleItem);
    add("UIRewardItem", &BuildRewardItem);
    add("UIClickableRewardItem", &BuildClickableRewardItem);
    add("UIShopItemGroup", &BuildShopItemGroup);
    add("UIShopItem", &BuildShopItem);
}

// Nests view, viewport and content: the view scrolls, the viewport clips and the content holds the
// items. The caller adds items to the returned content and gets the scroll component through
// scrollRect, which must not be null.
engine::RectTransform* UIWidgetTemplates::HorizontalScroll(engine::RectTransform* view, float spacing,
                                                           engine::ScrollRect** scrollRect) {
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    engine::RectTransform* viewport = UIBuilder::Fill("Viewport", view->transform());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    // A clear graphic, so a drag anywhere in the view reaches the scroll view.
    UIBuilder::Picture(viewport, "", Color::Clear(), true);
    // Anchored to the viewport's horizontal middle and stretched over its full height, hence the
    // height of 0. The width of 100 is a start value that the size fitter below replaces with the
    // width of the row; with the pivot in the middle, it grows to both sides.
    engine::RectTransform* content =
        UIBuilder::Rect("Content", viewport->transform(), {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {100, 0});
    auto* row = UIBuilder::Row(content, spacing);
    // Items keep the height they were built with instead of being stretched to the row's.
    row->SetChildControlHeight(false);
    row->SetPadding({20, 20, 0, 0});
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    *scrollRect = scroll;
    return content;
}

engine::GameObject* UIWidgetTemplates::BuildCurrencyCounter(engine::Transform* parent) {
    engine::RectTransform* pill = UIBuilder::Centered("CurrencyCounter", parent, {360, 120});
    UIBuilder::Ask(pill, 360, 120);
    UIBuilder::Sliced(pill, "ui_counter_pill");
    auto* counter = pill->gameObject()->AddComponent<UIDisplayCounterScript>();
    // At -135 and 130 wide, the symbol spans -200 to -70 from the pill's middle. The pill ends at
    // -180, so the symbol sticks out 20 to the left.
    counter->symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", pill->transform(), {130, 130}, {-135, 4}), "");
    // Stretched over the pill less 150, so 210 wide, and moved 50 to the right: it spans -55 to
    // 155 and starts 15 after the symbol ends. A change to the pill's width or the symbol's place
    // has to keep that gap.
    counter->counterTMP_Text = UIBuilder::Label(
        UIBuilder::Rect("Count", pill->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-150, 0}, {50, 2}), "-", 60,
        Alignment::MiddleCenter, Color::White(), true);
    counter->counterTMP_Text->SetWrapping(false);
    return pill->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildGenericButtonRow(engine::Transform* parent) {
    engine::RectTransform* row = UIBuilder::Centered("GenericButtonRow", parent, {900, 150});
    UIBuilder::Ask(row, -1, 150);
    auto* script = row->gameObject()->AddComponent<UIGenericButtonGroupItemScript>();
    script->buttonBackground = UIBuilder::Sliced(row, "ui_row_button", true);
    UIBuilder::AddPressFeel(row);
    auto* layout = UIBuilder::Row(row, 30, Alignment::MiddleLeft);
    // The 110 on the right keeps the label clear of the external link mark, which reaches from 25
    // to 95 in from that edge.
    layout->SetPadding({44, 110, 0, 14});
    engine::RectTransform* symbol = UIBuilder::Centered("Symbol", row->transform(), {100, 100});
    UIBuilder::Ask(symbol, 100, 100);
    script->symbol = UIBuilder::Picture(symbol, "");
    engine::RectTransform* label = UIBuilder::Centered("Text", row->transform(), {500, 110});
    // No width of its own is asked for (-1); the flexible width gives the label what the symbol
    // and padding leave over.
    UIBuilder::Ask(label, -1, 110)->SetFlexibleWidth(1);
    script->text = UIBuilder::Label(label, "", 54, Alignment::MiddleLeft, UIBuilder::kInk, true);
    script->text->SetWrapping(false);
    UIBuilder::FitLabel(script->text);
    engine::RectTransform* link =
        UIBuilder::Rect("ExternalLink", row->transform(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {70, 70}, {-60, 6});
    // The mark is a child of a row with a layout, yet is placed by its own anchors on the right
    // edge. Float takes it out of the layout, which would otherwise line it up after the label;
    // the badge below needs the same.
    UIBuilder::Float(link);
    script->externalLinkSymbol = link->gameObject();
    script->externalLinkImage = UIBuilder::Picture(UIBuilder::Fill("Mark", link->transform()), "ui_external_link",
                                                   UIBuilder::kSoftInk);
    // Centred 40 in from the top right corner and 190 wide, the badge hangs 55 over the row's
    // right edge, and 36 over its top.
    engine::RectTransform* badge =
        UIBuilder::Rect("Notification", row->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {190, 84}, {-40, -6});
    UIBuilder::Float(badge);
    UIBuilder::Sliced(badge, "ui_notification_badge");
    script->notificationBubble = badge->gameObject();
    UIBuilder::Row(badge, 4)->SetPadding({16, 16, 0, 6});
    // The three symbols and the text are lined up by the badge's own row, in the order they are
    // created here.
    script->notificationSymbol1 = UIBuilder::Picture(UIBuilder::Centered("Symbol1", badge->transform(), {56, 56}), "");
    UIBuilder::Ask(script->notificationSymbol1->rectTransform(), 56, 56);
    script->notificationSymbol2 = UIBuilder::Picture(UIBuilder::Centered("Symbol2", badge->transform(), {56, 56}), "");
    UIBuilder::Ask(script->notificationSymbol2->rectTransform(), 56, 56);
    script->notificationSymbol3 = UIBuilder::Picture(UIBuilder::Centered("Symbol3", badge->transform(), {56, 56}), "");
    UIBuilder::Ask(script->notificationSymbol3->rectTransform(), 56, 56);
    engine::RectTransform* badgeText = UIBuilder::Centered("Text", badge->transform(), {100, 70});
    UIBuilder::Ask(badgeText, -1, 70);
    script->notificationText = UIBuilder::Label(badgeText, "", 42, Alignment::MiddleCenter, Color::White(), true);
    script->notificationText->SetWrapping(false);
    return row->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildSymbolListRow(engine::Transform* parent) {
    engine::RectTransform* row = UIBuilder::Centered("SymbolListRow", parent, {1100, 160});
    auto* script = row->gameObject()->AddComponent<UISymbolListItemScript>();
    UIBuilder::Sliced(row, "ui_subpanel", true);
    UIBuilder::AddPressFeel(row);
    // Stacks the header line over the description, so the order in which the two are created is
    // the order on screen.
    UIBuilder::Column(row, 10, true)->SetPadding({30, 30, 20, 24});
    engine::RectTransform* header = UIBuilder::Centered("Header", row->transform(), {1000, 120});
    UIBuilder::Ask(header, -1, 120);
    UIBuilder::Row(header, 30, Alignment::MiddleLeft);
    engine::RectTransform* symbol = UIBuilder::Centered("Symbol", header->transform(), {110, 110});
    UIBuilder::Ask(symbol, 110, 110);
    script->symbol = UIBuilder::Picture(symbol, "");
    engine::RectTransform* title = UIBuilder::Centered("Title", header->transform(), {600, 100});
    UIBuilder::Ask(title, -1, 100)->SetFlexibleWidth(1);
    script->title = UIBuilder::Label(title, "", 52, Alignment::MiddleLeft, UIBuilder::kInk, true);
    script->title->SetWrapping(false);
    // The slot holds the place in the header's layout and the arrow merely fills it, so the arrow
    // can be turned or switched off without the title changing width.
    engine::RectTransform* arrowSlot = UIBuilder::Centered("ArrowSlot", header->transform(), {80, 80});
    UIBuilder::Ask(arrowSlot, 80, 80);
    engine::RectTransform* arrow = UIBuilder::Fill("ExpandArrow", arrowSlot->transform());
    UIBuilder::Picture(arrow, "ui_expand_arrow");
    script->expandArrow = arrow->gameObject();
    engine::RectTransform* description = UIBuilder::Rect("Description", row->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 80});
    script->description = UIBuilder::Label(description, "", 42, Alignment::UpperLeft, UIBuilder::kSoftInk);
    return row->gameObject();
}

// The pivot at the bottom middle puts the tick above its anchor, 10 over the parent's top edge.
// UITickedProgressBarPanelScript::Setup later moves both anchors to the tick's share of the bar;
// because they stay equal to each other, the size given here is kept.
engine::GameObject* UIWidgetTemplates::BuildTickedProgressBarTick(engine::Transform* parent) {
    engine::RectTransform* tick =
        UIBuilder::Rect("LabeledTick", parent, {0, 1}, {0, 1}, {0.5f, 0}, {200, 250}, {0, 10});
    auto* script = tick->gameObject()->AddComponent<UITickedProgressBarLabeledTickScript>();
    // Scaling works from the pivot, here the bottom middle, so a tick scaled to 0.8 shrinks from
    // 250 to 200 high and keeps its foot by the bar.
    engine::RectTransform* container = UIBuilder::Rect("SymbolContainer", tick->transform(), {0.5f, 0}, {0.5f, 0},
                                                       {0.5f, 0}, {200, 250});
    script->symbolContainer = container->gameObject();
    // Created before the symbol, so that the symbol is drawn over the rays.
    engine::RectTransform* rays = UIBuilder::Centered("Rays", container->transform(), {260, 260}, {0, 40});
    UIBuilder::Picture(rays, "ui_rays");
    script->rays = rays->gameObject();
    script->symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", container->transform(), {140, 140}, {0, 40}), "");
    script->text = UIBuilder::Label(UIBuilder::Centered("Text", container->transform(), {200, 60}, {0, 180}), "", 40,
                                    Alignment::MiddleCenter, UIBuilder::kInk, true);
    // A child of the tick and not of the container, so the container's scale and wobble leave it
    // alone. It fills the lowest 50 of the tick's 250.
    engine::RectTransform* arrow = UIBuilder::Centered("DownArrow", tick->transform(), {60, 50}, {0, -100});
    UIBuilder::Picture(arrow, "ui_down_arrow");
    script->downArrow = arrow->gameObject();
    script->giftAnimator = container->gameObject()->AddComponent<engine::Animator>();
    engine::AnimatorState wobble;
    wobble.name = "Wobble";
    wobble.duration = 1.2f;
    wobble.loop = true;
    // Swings the third value: 0 at t = 0, 6 at 0.25, -6 at 0.75 and back to 0 at 1, so that start
    // and end of that span meet without a jump. The first two values stay empty.
    wobble.pose = [](float t) {
        return engine::AnimatorPose{std::nullopt, std::nullopt, 6.0f * std::sin(t * 6.2831853f)};
    };
    script->giftAnimator->AddState(std::move(wobble));
    return tick->gameObject();
}

engine::GameObject* UIWidgetTemplates::BuildMessagePanel(engine::Transform* parent) {
    engine::RectTransform* panel = UIBuilder::Centered("MessagePanel", parent, {1140, 300});
    auto* script = panel->gameObject()->AddComponent<UIMessagePanelScript>();
    UIBuilder::Sliced(panel, "ui_subpanel");
    UIBuilder::Column(panel, 14, true)->SetPadding({40, 40, 30, 36});
    engine::RectTransform* title = UIBuilder::Centered("GroupTitle", panel->transform(), {1000, 70});
    // Title and timer are stored both as object and as label, so the script can switch off the
    // whole line as well as change its text.
    script->groupTitle = title->gameObject();
    script->groupTitleText = UIBuilder::Label(title, "", 52, Alignment::MiddleCenter, UIBuilder::kInk, true);
    engine::RectTransform* timer = UIBuilder::Centered("GroupTimer", panel->transform(), {1000, 60});
    script->groupTimer = timer->gameObject();
    script->groupTimerText = UIBuilder::Label(timer, "", 44, Alignment::MiddleCenter, Color{0.85f, 0.25f, 0.45f, 1}, true);
    script->text = UIBuilder::Label(UIBuilder::Centered("Text", panel->transform(), {1000, 80}), "", 46,
                                    Alignment::UpperCenter, UIBuilder::kInk);
    return panel->gameObject();
}
