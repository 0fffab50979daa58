/*
 * Adds the popup's buttons and warning bubbles: rows that join the panel's column, and corner and
 * drop buttons that float over it. BuildButtons appends its rows from top to bottom and stores
 * their pieces in the UIPopupScript it is given. It calls BuildConfirmationPanel for the bubble
 * above the action row, and BuildCornerButtons calls it for the one below the title.
 * BuildCornerButtons reads popup.titlePanel, so the title block must exist by then. The helpers in
 * the unnamed namespace share the sizes and the hiding of optional symbols.
 */
#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "play/ui_star_power_gauge_template.h"
#include "ui/ui_builder.h"
#include "ui/ui_confirmation_dialog_script.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_popup_template.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kActionSize{660, 190};
constexpr Vec2 kSecondarySize{600, 170};
constexpr Vec2 kChoiceSize{330, 170};
constexpr float kCornerButton = 140;

// An image that a row gives a fixed size, hidden until a record asks for it.
engine::Image* RowIcon(const std::string& name, engine::Transform* row, float size, const std::string& sprite) {
    engine::RectTransform* rect = UIBuilder::Centered(name, row, {size, size});
    UIBuilder::Ask(rect, size, size);
    engine::Image* image = UIBuilder::Picture(rect, sprite);
    // An inactive child takes no room in a row, so the parts that are shown stay centred whichever
    // icons are on.
    rect->gameObject()->SetActive(false);
    return image;
}

// A centred row holding one button.
engine::RectTransform* ButtonRow(const std::string& name, engine::Transform* panel, float height) {
    // Placed like a Section, but with the height of the button it will hold.
    engine::RectTransform* row =
        UIBuilder::Rect(name, panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {UIPopupTemplate::kContentWidth, height});
    UIBuilder::Row(row, 30);
    return row;
}

// A secondary-style button: a label, and a symbol to its left when a record gives one.
void SideButton(engine::Transform* row, const std::string& sprite, engine::Button** button, engine::Text** text,
                engine::Image** symbol) {
    // The three out pointers are written without a check, so callers must pass the addresses of
    // real fields. The 96-wide symbol centred at -220 covers x from -268 to -172 in a button that
    // starts at -300, which leaves 32 free at the left.
    UIBuilder::ButtonParts parts =
        UIBuilder::Button("Button", row, kSecondarySize, sprite, "", UIPopupTemplate::kSideButtonLabelSize);
    *button = parts.button;
    *text = parts.label;
    *symbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", parts.rect->transform(), {96, 96}, {-220, 8}), "");
    (*symbol)->gameObject()->SetActive(false);
}

// The symbol sits in the middle of the button, where the label is too, so the two objects are
// returned separately and can be switched one by one. Neither is switched off here.
UIPopupScript::ChoiceButton Choice(const std::string& name, engine::Transform* row, const std::string& sprite) {
    UIPopupScript::ChoiceButton choice;
    UIBuilder::ButtonParts parts = UIBuilder::Button(name, row, kChoiceSize, sprite, "", 54);
    choice.button = parts.button;
    choice.text = parts.label;
    choice.textObject = parts.label->gameObject();
    engine::RectTransform* symbol = UIBuilder::Centered("Symbol", parts.rect->transform(), {120, 120}, {0, 8});
    choice.symbolImage = UIBuilder::Picture(symbol, "");
    choice.symbolObject = symbol->gameObject();
    return choice;
}

}  // namespace

// Appends the bubble at the end of the column, so the caller decides its place by when it calls or
// by moving it afterwards. Both bubbles get the same object name; tell them apart by the popup's
// two fields, not by a search by name.
engine::GameObject* UIPopupTemplate::BuildConfirmationPanel(engine::Transform* parent, bool pointsUp) {
    engine::RectTransform* panel = Section("ConfirmationPanel", parent);
    UIBuilder::Sliced(panel, "ui_warning_bubble", true);
    // Below the title the bubble points up at the close button; above the action button, down.
    UIBuilder::Tail(panel, "ui_warning_bubble_tail", pointsUp ? Vec2{0.9f, 1} : Vec2{0.5f, 0});
    UIBuilder::Column(panel, 16, true)->SetPadding({50, 50, 44, 60});
    // The bubble fits its own height to its texts and symbols, as the popup panel does, so a
    // longer warning makes it taller.
    panel->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    auto* script = panel->gameObject()->AddComponent<UIConfirmationDialogScript>();
    script->confirmationText =
        UIBuilder::Label(UIBuilder::Centered("Text", panel->transform(), {900, 80}), "", 50, Alignment::UpperCenter,
                         UIBuilder::kInk, true);
    engine::RectTransform* achievement = UIBuilder::Centered("Achievement", panel->transform(), {900, 70});
    script->confirmationAchievementString = achievement->gameObject();
    script->confirmationAchievementText =
        UIBuilder::Label(achievement, "", 46, Alignment::UpperCenter, Color{0.85f, 0.3f, 0.2f, 1}, true);

    engine::RectTransform* symbols = UIBuilder::Centered("SymbolsPanel", panel->transform(), {900, 170});
    UIBuilder::Ask(symbols, -1, 170);
    // With all three symbols on, the row needs 170 + 40 + 150 + 40 + 300 = 700, which fits the 900
    // the panel is created with.
    UIBuilder::Row(symbols, 40);
    script->symbolsPanel = symbols->gameObject();
    engine::RectTransform* starPower = UIBuilder::Centered("StarPower", symbols->transform(), {170, 170});
    UIBuilder::Ask(starPower, 170, 170);
    script->confirmationStarPowerGauge = UIStarPowerGaugeTemplate::Build(starPower->transform(), 170);
    script->confirmationStarPower = starPower->gameObject();
    engine::RectTransform* laser = UIBuilder::Centered("Laser", symbols->transform(), {150, 150});
    UIBuilder::Ask(laser, 150, 150);
    UIBuilder::Picture(laser, "ui_symbol_laser");
    script->confirmationLaser = laser->gameObject();
    engine::RectTransform* quest = UIBuilder::Centered("TreasureQuest", symbols->transform(), {300, 150});
    UIBuilder::Ask(quest, 300, 150);
    script->treasureQuest = quest->gameObject();
    script->treasureQuestSymbol = UIBuilder::Picture(UIBuilder::Centered("Symbol", quest->transform(), {130, 130}, {-80, 0}), "");
    script->treasureQuestText = UIBuilder::Label(UIBuilder::Centered("Text", quest->transform(), {160, 100}, {80, 0}), "",
                                                 50, Alignment::MiddleLeft, UIBuilder::kInk, true);
    // Only the bubble as a whole is switched off; the achievement line and the symbols inside stay
    // active and appear with it unless they are switched off separately.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

void UIPopupTemplate::BuildButtons(UIPopupScript& popup, engine::Transform* panel) {
    // Three choices need 3 * 330 + 2 * 30 = 1050 of the 1140 content width, so a fourth button of
    // this size would not fit.
    engine::RectTransform* choices = ButtonRow("ActionChoicePanel", panel, 180);
    popup.actionChoicePanel = choices->gameObject();
    popup.actionChoicePositive = Choice("Positive", choices->transform(), "ui_button_green");
    popup.actionChoiceNeutral = Choice("Neutral", choices->transform(), "ui_button_default");
    popup.actionChoiceNegative = Choice("Negative", choices->transform(), "ui_button_red");

    // Has to be created just before the action row: that puts the bubble directly above the button
    // its tail points down at.
    popup.actionButtonConfirmationPanel = BuildConfirmationPanel(panel, false);
    engine::RectTransform* actionRow = ButtonRow("ActionButtonPanel", panel, kActionSize.y);
    popup.actionButtonPanel = actionRow->gameObject();
    engine::RectTransform* action = UIBuilder::Centered("ActionButton", actionRow->transform(), kActionSize);
    UIBuilder::Ask(action, kActionSize.x, kActionSize.y);
    popup.actionButtonImage = UIBuilder::Sliced(action, "ui_button_green", true);
    popup.actionButton = UIBuilder::AddPressFeel(action);
    // The content box is relative to the button: 660 - 60 = 600 wide and 190 - 30 = 160 high,
    // raised by 8. Symbol, label, cost and the fixed icons share this row, so the order of
    // creation below is their order from left to right.
    engine::RectTransform* content = UIBuilder::Rect("Content", action->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                                     {-60, -30}, {0, 8});
    UIBuilder::Row(content, 22);
    popup.actionButtonSymbol = RowIcon("Symbol", content->transform(), 110, "");
    engine::RectTransform* label = UIBuilder::Centered("Label", content->transform(), {300, 120});
    // Asks for a height only, since a negative width is no size; the icons ask for both.
    UIBuilder::Ask(label, -1, 120);
    popup.actionButtonText = UIBuilder::Label(label, "", 66, Alignment::MiddleCenter, Color::White(), true);
    popup.actionButtonText->SetWrapping(false);
    engine::RectTransform* cost = UIBuilder::Centered("CostPanel", content->transform(), {220, 110});
    UIBuilder::Row(cost, 8);
    popup.actionCostPanel = cost->gameObject();
    popup.actionCostSymbol = RowIcon("CostSymbol", cost->transform(), 90, "");
    engine::RectTransform* costText = UIBuilder::Centered("CostText", cost->transform(), {150, 110});
    UIBuilder::Ask(costText, -1, 110);
    popup.actionCostText = UIBuilder::Label(costText, "", 58, Alignment::MiddleCenter, UIBuilder::kPaper, true);
    popup.actionCostText->SetWrapping(false);
    // For these three icons just the object is kept, because the sprite is fixed and they are only
    // shown or hidden. The action and cost symbols keep their image, so the sprite can be changed.
    popup.videoSymbol = RowIcon("Video", content->transform(), 90, "ui_symbol_video")->gameObject();
    popup.retrySymbol = RowIcon("Retry", content->transform(), 90, "ui_symbol_retry")->gameObject();
    popup.calendarSymbol = RowIcon("Calendar", content->transform(), 90, "ui_symbol_calendar")->gameObject();

    // The cover is a child of the action row and floats, so it lies over the button instead of
    // beside it, and it disappears with the row when actionButtonPanel is switched off.
    engine::RectTransform* cover = UIBuilder::Fill("ActionButtonCover", actionRow->transform(), -10);
    UIBuilder::Float(cover);
    UIBuilder::Sliced(cover, "ui_cover", true);
    popup.actionButtonCoverPanel = cover->gameObject();
    popup.actionButtonCoverText =
        UIBuilder::Label(UIBuilder::Rect("Text", cover->transform(), {0, 0}, {1, 1}, {0, 0.5f}, {-420, -20}, {-540, 0}),
                         "", 44, Alignment::MiddleLeft, Color::White(), true);
    UIBuilder::ButtonParts coverButton =
        UIBuilder::Button("CoverButton", cover->transform(), {340, 140}, "ui_button_yellow", "", 50,
                          Color{0.45f, 0.22f, 0.02f, 1});
    coverButton.rect->SetAnchoredPosition({370, 0});
    popup.actionButtonCoverButton = coverButton.button;
    popup.actionButtonCoverButtonText = coverButton.label;
    popup.actionButtonCoverPanel->SetActive(false);

    engine::RectTransform* secondary = ButtonRow("SecondaryActionButtonPanel", panel, kSecondarySize.y);
    popup.secondaryActionButtonPanel = secondary->gameObject();
    SideButton(secondary->transform(), "ui_button_default", &popup.secondaryActionButton,
               &popup.secondaryActionButtonText, &popup.secondaryActionButtonSymbol);
    engine::RectTransform* negative = ButtonRow("NegativeActionButtonPanel", panel, kSecondarySize.y);
    popup.negativeActionButtonPanel = negative->gameObject();
    SideButton(negative->transform(), "ui_button_red", &popup.negativeActionButton, &popup.negativeActionButtonText,
               &popup.negativeActionButtonSymbol);

    engine::RectTransform* drop =
        UIBuilder::Rect("DropActionButtonPanel", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {560, 150}, {0, -120});
    // Floated, so it hangs outside the panel and adds nothing to its height: centred 120 below the
    // bottom edge and 150 high, it spans 45 to 195 below. It is left active here.
    UIBuilder::Float(drop);
    popup.dropActionButtonPanel = drop->gameObject();
    UIBuilder::ButtonParts dropButton = UIBuilder::Button("DropActionButton", drop->transform(), {560, 150},
                                                          "ui_button_magenta", "", 54);
    popup.dropActionButton = dropButton.button;
    popup.dropActionButtonText = dropButton.label;
    popup.dropActionButtonSymbol =
        UIBuilder::Picture(UIBuilder::Centered("Symbol", dropButton.rect->transform(), {90, 90}, {-205, 8}), "");
}

void UIPopupTemplate::BuildCornerButtons(UIPopupScript& popup, engine::Transform* panel) {
    // Both anchors are set to the same corner, so the button keeps its 140 size and follows that
    // corner when the fitter changes the panel's height. Without Float the column would stack it
    // as one more section.
    const auto corner = [panel](const std::string& name, Vec2 anchor, Vec2 position, const std::string& sprite) {
        engine::Button* button = UIBuilder::IconButton(name, panel, {kCornerButton, kCornerButton}, sprite);
        auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(position);
        UIBuilder::Float(rect);
        return button;
    };
    // Offsets point inward from each corner. With a centred pivot the middle of the button lies 34
    // inside both edges, so half its size, 70, lets it stick out by 36.
    popup.closeButton = corner("CloseButton", {1, 1}, {-34, -34}, "ui_close_button");
    popup.minimizeButton = corner("MinimizeButton", {0, 1}, {34, -34}, "ui_minimize_button");
    popup.infoButton = corner("InfoButton", {0, 0}, {34, 34}, "ui_info_button");
    // The new bubble is the panel's last child and has to move up. Since it comes after the title,
    // taking it out leaves the title's index unchanged, and index + 1 is the slot right below:
    // with the background at 0 and the title at 1, the bubble lands at 2 and later sections shift
    // by one.
    popup.closeButtonConfirmationPanel = BuildConfirmationPanel(panel, true);
    // Right under the title block, nearest the close button it answers.
    popup.closeButtonConfirmationPanel->transform()->SetSiblingIndex(
        popup.titlePanel->transform()->GetSiblingIndex() + 1);
}
