/*
 * Builds the object tree of a popup in code and records the pieces that are needed later in one
 * UIPopupScript on the root. Build makes the root, backdrop, spotlight and column panel, then
 * hands the script and the panel to one build step after another. The steps append sections to the
 * panel, so the order of the calls is the order down the column. BuildHeader has to run before
 * BuildCornerButtons, which places a bubble by the title block's position. Parts passed to
 * UIBuilder::Float are placed by hand and take no room in the column.
 */
#include "ui/ui_popup_template.h"

#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "ui/ui_builder.h"
#include "ui/ui_popup_script.h"
#include "ui/ui_scale_popup_script.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::Vec2;

constexpr float kSpacing = 34;
constexpr float kBottomPadding = 110;

// With wrapping on, a long text grows downward instead of sideways, and the panel's size fitter
// passes the extra height on to the whole popup. Labels that must stay on one line, such as the
// title, switch wrapping off instead.
engine::Text* Paragraph(engine::RectTransform* rect, float size, Color color, bool bold = false) {
    engine::Text* text = UIBuilder::Label(rect, "", size, Alignment::UpperCenter, color, bold);
    text->SetWrapping(true);
    return text;
}

// A gentle breathing scale, the idle look of a popup's big picture.
void AddIdleBob(engine::GameObject* object) {
    auto* animator = object->AddComponent<engine::Animator>();
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.duration = 2.4f;
    idle.loop = true;
    // One sine cycle fits into t from 0 to 1: the scale is 1 at t = 0, 1.035 at 0.25, 0.965 at
    // 0.75 and 1 again at 1, so a loop over that range closes without a jump. The two empty
    // optionals leave the rest of the pose unset.
    idle.pose = [](float t) {
        const float s = 1.0f + 0.035f * std::sin(t * 6.2831853f);
        return engine::AnimatorPose{engine::Vec3{s, s, 1}, std::nullopt, std::nullopt};
    };
    animator->AddState(std::move(idle));
}

}  // namespace

// Yellow pairs its sprite with a dark brown where the other looks use kPaper. BuildButtons repeats
// that brown as a literal for the yellow cover button, so change both together.
std::vector<UIColorSpec> UIPopupTemplate::ColorSpecs() {
    return {
        {UIColorSpecName::Default, UIBuilder::kPaper, "ui_button_default"},
        {UIColorSpecName::Green, UIBuilder::kPaper, "ui_button_green"},
        {UIColorSpecName::Red, UIBuilder::kPaper, "ui_button_red"},
        {UIColorSpecName::Yellow, Color{0.45f, 0.22f, 0.02f, 1}, "ui_button_yellow"},
        {UIColorSpecName::Pink, UIBuilder::kPaper, "ui_button_pink"},
        {UIColorSpecName::Magenta, UIBuilder::kPaper, "ui_button_magenta"},
    };
}

// The width is 1300 - 2 * 80 = 1140. The height of 100 is only a start value, because the column
// controls its children's heights. A new section joins the column at the end.
engine::RectTransform* UIPopupTemplate::Section(const std::string& name, engine::Transform* panel) {
    return UIBuilder::Rect(name, panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {kContentWidth, 100});
}

engine::GameObject* UIPopupTemplate::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners and a zero size delta make the root fill whatever parent it is
    // placed under.
    rootRect->SetAnchorMin({0, 0});
    rootRect->SetAnchorMax({1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* popup = root->AddComponent<UIPopupScript>();
    popup->rootButton = root->AddComponent<engine::Button>();
    popup->uiColorSpecs = ColorSpecs();
    popup->titleColorGradientDefault = {Color::White(), Color::White(), Color{1, 0.9f, 0.55f, 1},
                                        Color{1, 0.9f, 0.55f, 1}};
    popup->titleColorGradientHardLevel = {Color{1, 0.85f, 0.55f, 1}, Color{1, 0.85f, 0.55f, 1},
                                          Color{1, 0.42f, 0.3f, 1}, Color{1, 0.42f, 0.3f, 1}};

    popup->modalBackground =
        UIBuilder::Picture(UIBuilder::Fill("ModalBackground", root->transform()), "", Color{0.05f, 0.03f, 0.12f, 1}, true);
    engine::RectTransform* spot = UIBuilder::Fill("SpotLight", root->transform());
    UIBuilder::Picture(spot, "ui_spotlight");
    popup->spotLight = spot->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts fully transparent and lets pointer hits through; the spotlight spans the whole popup
    // and would otherwise catch input meant for the backdrop created before it.
    popup->spotLight->SetAlpha(0);
    popup->spotLight->SetBlocksRaycasts(false);

    engine::RectTransform* anchor = UIBuilder::Fill("Anchor", root->transform());
    popup->anchor = anchor->transform();
    engine::RectTransform* panel = UIBuilder::Centered("PopupPanel", anchor->transform(), {kPanelWidth, 600});
    popup->popupPanel = panel;
    popup->popupPanelLayout = UIBuilder::Column(panel, kSpacing, true);
    popup->popupPanelLayout->SetPadding({kSideMargin, kSideMargin, 75, kBottomPadding});
    popup->popupPanelLayout->SetChildControlHeight(true);
    // The 600 given to the panel is only a start height: the fitter replaces it with padding,
    // sections and gaps. Two sections of 200 and 300 give 75 + 200 + 34 + 300 + 110 = 719. The
    // width is not fitted, so kContentWidth stays right.
    panel->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    panel->gameObject()->AddComponent<UIScalePopupScript>();
    engine::RectTransform* background = UIBuilder::Fill("Background", panel->transform());
    // As an ordinary child the background would be stacked above the title like a section;
    // floated, it keeps filling the panel at any height.
    UIBuilder::Float(background);
    popup->popupPanelBackground = UIBuilder::Sliced(background, "ui_panel", true);

    // Moving one of these calls moves its sections in the column. BuildCornerButtons also needs
    // popup.titlePanel, which BuildHeader sets.
    BuildHeader(*popup, panel->transform());
    BuildTexts(*popup, panel->transform());
    BuildInfoBlocks(*popup, panel->transform());
    BuildStarPower(*popup, panel->transform());
    BuildButtonGroupAndSwitches(*popup, panel->transform());
    BuildInputAndWheel(*popup, panel->transform());
    BuildProgressBars(*popup, panel->transform());
    BuildShopRows(*popup, panel->transform());
    BuildButtons(*popup, panel->transform());
    BuildCornerButtons(*popup, panel->transform());
    return root;
}

// The title block itself stays active; the marquee, title lights, hard-level symbol and subtitle
// are switched off here. While the subtitle is off, no child of the block takes room, since the
// marquee and the ribbon float.
void UIPopupTemplate::BuildHeader(UIPopupScript& popup, engine::Transform* panel) {
    // The title block heads the column; its ribbon and marquee hang above it,
    // in the top padding, and its subtitle is the one part that takes room.
    engine::RectTransform* title = Section("TitlePanel", panel);
    UIBuilder::Column(title, 0, true);
    popup.titlePanel = title->gameObject();

    engine::RectTransform* marquee =
        UIBuilder::Rect("ShopMarquee", title->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1000, 330}, {0, 215});
    UIBuilder::Float(marquee);
    UIBuilder::Sliced(marquee, "ui_marquee");
    popup.shopMarquee = marquee->gameObject();
    popup.shopMarquee->SetActive(false);

    // Centred 169 above the block's top and 210 high, the ribbon spans 64 to 274 above it. The
    // block starts 75 below the panel's top edge, so the ribbon straddles that edge: 11 below it
    // and 199 above. A new top padding in Build shifts this overlap.
    engine::RectTransform* ribbon =
        UIBuilder::Rect("Ribbon", title->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {940, 210}, {0, 169});
    UIBuilder::Float(ribbon);
    engine::RectTransform* lights = UIBuilder::Centered("TitleLights", ribbon->transform(), {1160, 330});
    UIBuilder::Picture(lights, "ui_title_lights");
    popup.titleLights = lights->gameObject();
    popup.titleLights->SetActive(false);
    UIBuilder::Sliced(UIBuilder::Fill("RibbonImage", ribbon->transform()), "ui_title_ribbon");
    // With stretched anchors the size is relative to the ribbon: 940 - 260 = 680 wide and 210 - 70
    // = 140 high.
    engine::RectTransform* titleText =
        UIBuilder::Rect("TitleText", ribbon->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-260, -70}, {0, 16});
    popup.titleTextMesh = UIBuilder::Label(titleText, "", 80, Alignment::MiddleCenter, Color::White(), true);
    popup.titleTextMesh->SetWrapping(false);
    UIBuilder::FitLabel(popup.titleTextMesh);
    engine::RectTransform* hard = UIBuilder::Centered("HardLevelSymbol", ribbon->transform(), {150, 150}, {-400, 18});
    UIBuilder::Picture(hard, "ui_hard_level");
    popup.hardLevelSymbol = hard->gameObject();
    popup.hardLevelSymbol->SetActive(false);

    engine::RectTransform* subtitle = UIBuilder::Rect("SubtitlePanel", title->transform(), {0.5f, 1}, {0.5f, 1},
                                                      {0.5f, 0.5f}, {kContentWidth, 60});
    popup.subtitlePanel = subtitle->gameObject();
    popup.subtitleTextMesh = Paragraph(subtitle, 50, UIBuilder::kSoftInk, true);
    popup.subtitlePanel->SetActive(false);
}

void UIPopupTemplate::BuildTexts(UIPopupScript& popup, engine::Transform* panel) {
    popup.messageAbove = Paragraph(Section("MessageAbove", panel), 56, UIBuilder::kInk);

    engine::RectTransform* symbolPanel = Section("SymbolPanel", panel);
    UIBuilder::Ask(symbolPanel, -1, 430);
    popup.symbolPanel = symbolPanel->gameObject();
    // The scale animation sits on this wrapper, so the symbol inside breathes while the multiplier
    // badge, a child of the section, stays still.
    engine::RectTransform* bob = UIBuilder::Centered("SymbolBob", symbolPanel->transform(), {420, 420});
    AddIdleBob(bob->gameObject());
    popup.symbol = UIBuilder::Picture(UIBuilder::Fill("Symbol", bob->transform()), "");
    engine::RectTransform* badge =
        UIBuilder::Centered("MultiplierBadge", symbolPanel->transform(), {230, 116}, {160, -150});
    UIBuilder::Sliced(badge, "ui_badge");
    popup.symbolMultiplier = UIBuilder::Label(UIBuilder::Fill("Multiplier", badge->transform(), 10), "", 64,
                                              Alignment::MiddleCenter, Color::White(), true);

    engine::RectTransform* stars = Section("LevelInfoPanel", panel);
    UIBuilder::Ask(stars, -1, 250);
    popup.levelInfoPanel = stars->gameObject();
    // For k = 0, 1, 2 the x positions are -250, 0 and 250 and the sizes 200, 240 and 200, which
    // leaves 250 - 120 - 100 = 30 between neighbours. Objects are named from Star1, but the arrays
    // count from 0. Off and On fill the same slot and both start active.
    for (int k = 0; k < 3; ++k) {
        const float size = k == 1 ? 240.0f : 200.0f;
        engine::RectTransform* slot = UIBuilder::Centered("Star" + std::to_string(k + 1), stars->transform(),
                                                          {size, size}, {(static_cast<float>(k) - 1) * 250, k == 1 ? 20.0f : -10.0f});
        popup.starOff[static_cast<std::size_t>(k)] =
            UIBuilder::Picture(UIBuilder::Fill("Off", slot->transform()), "ui_star_off")->gameObject();
        popup.starOn[static_cast<std::size_t>(k)] =
            UIBuilder::Picture(UIBuilder::Fill("On", slot->transform()), "ui_star_on")->gameObject();
    }

    engine::RectTransform* league = Section("ChampionsLeaguePanel", panel);
    UIBuilder::Ask(league, -1, 210);
    popup.championsLeaguePanel = league->gameObject();
    UIBuilder::Sliced(UIBuilder::Centered("Plate", league->transform(), {900, 200}), "ui_subpanel");
    engine::RectTransform* trophy = UIBuilder::Centered("Trophy", league->transform(), {180, 180}, {-320, 0});
    UIBuilder::Picture(trophy, "ui_trophy");
    popup.championsLeagueHighscoreTrophy = trophy->transform();
    popup.championsLeagueHighscoreText =
        UIBuilder::Label(UIBuilder::Centered("Score", league->transform(), {560, 150}, {90, 0}), "", 88,
                         Alignment::MiddleCenter, UIBuilder::kInk, true);

    popup.message = Paragraph(Section("Message", panel), 58, UIBuilder::kInk);
    popup.messageSmallPrint = Paragraph(Section("MessageSmallPrint", panel), 40, UIBuilder::kSoftInk);
}

void UIPopupTemplate::BuildInfoBlocks(UIPopupScript& popup, engine::Transform* panel) {
    engine::RectTransform* technical = Section("TechnicalInfoPanel", panel);
    UIBuilder::Column(technical, 0, true)->SetPadding({40, 40, 34, 34});
    UIBuilder::Sliced(technical, "ui_subpanel", true);
    // The button returned here is not stored in the popup, unlike the action button's; it has to
    // be reached through technicalInfoPanel.
    UIBuilder::AddPressFeel(technical);
    popup.technicalInfoPanel = technical->gameObject();
    engine::Text* technicalText = UIBuilder::Label(UIBuilder::Rect("Text", technical->transform(), {0, 1}, {1, 1},
                                                                   {0.5f, 1}, {0, 100}),
                                                   "", 38, Alignment::UpperLeft, UIBuilder::kSoftInk);
    // Technical text is shown literally; with rich text on, angle brackets in it could be read as
    // markup.
    technicalText->SetRichText(false);
    popup.technicalInfoText = technicalText;

    engine::RectTransform* info = Section("InfoTextPanel", panel);
    UIBuilder::Column(info, 0, true)->SetPadding({44, 44, 36, 36});
    UIBuilder::Sliced(info, "ui_subpanel");
    popup.infoTextPanel = info->gameObject();
    popup.infoText = Paragraph(UIBuilder::Rect("Text", info->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}), 46,
                               UIBuilder::kInk);

    engine::RectTransform* counters = Section("CurrencyCounterPanel", panel);
    UIBuilder::Ask(counters, -1, 130);
    UIBuilder::Row(counters, 40);
    popup.currencyCounterPanel = counters->gameObject();
    popup.currencyCounterSample = UIWidgetTemplates::BuildCurrencyCounter(counters->transform());
    // The sample stays inactive inside the row, so it takes no room there until it is switched on.
    popup.currencyCounterSample->SetActive(false);
}
