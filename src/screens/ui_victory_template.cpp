/*
 * Builds the win screen's three templates in code and registers them by name. Build lays out the
 * interface parts and hands their pointers to the script it adds to the root; the other two
 * builders make the sprites of the miniature's window and of the dimmer, which that script
 * instantiates. Nothing is animated here: the parts are left for the script to drive. Sorting
 * orders are set here, but the layer they count in is set by the script's Prepare.
 */
#include "screens/ui_victory_template.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"
#include "screens/ui_victory_script.h"
#include "screens/victory_level_window_script.h"
#include "ui/ui_builder.h"

namespace {

using engine::Alignment;
using engine::Color;

// On the miniature's layer: the dimmer, then the window, then the bubbles.
constexpr int kDimmerOrder = -20;
// Orders compare only within one sorting layer; this lies above the dimmer's -20 because Prepare
// puts both on the same layer.
constexpr int kWindowOrder = -10;
constexpr float kDimmerSize = 60;
constexpr Color kPanelInk{0.30f, 0.20f, 0.52f, 1};

engine::Text* Caption(engine::Transform* parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                      const char* text, float fontSize, Alignment alignment, Color color) {
    engine::Text* label = UIBuilder::Label(UIBuilder::Centered(name, parent, size, position), text, fontSize,
                                           alignment, color, true);
    label->SetWrapping(false);
    return label;
}

// A label on the left and its counting value on the right.
engine::Text* ScoreRow(engine::Transform* parent, const char* name, engine::Vec2 position, const char* caption,
                       engine::GameObject** row) {
    // The row is 940 wide. The caption covers -470 to -30 and the value -30 to 470, so they meet
    // without overlapping; widening one means adjusting the other.
    engine::RectTransform* rect = UIBuilder::Centered(name, parent, {940, 120}, position);
    // An optional result: the best-score row asks for it, because the script hides that whole row
    // for the daily puzzle.
    if (row != nullptr) *row = rect->gameObject();
    Caption(rect->transform(), "Caption", {440, 120}, {-250, 0}, caption, 70, Alignment::MiddleLeft, kPanelInk);
    return Caption(rect->transform(), "Value", {500, 120}, {220, 0}, "0", 92, Alignment::MiddleRight,
                   UIBuilder::kInk);
}

// Both anchors are one point and the pivot is the centre, so the size is fixed and y counts from
// the chosen edge, 1 for the top and 0 for the bottom. The banner, 300 high at -300, lies 150 to
// 450 below the top; the content panel, 820 high at 560, lies 150 to 970 above the bottom.
engine::RectTransform* Anchored(const char* name, engine::Transform* parent, float anchorY, engine::Vec2 size,
                                float y) {
    return UIBuilder::Rect(name, parent, {0.5f, anchorY}, {0.5f, anchorY}, {0.5f, 0.5f}, size, {0, y});
}

}  // namespace

void UIVictoryTemplate::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        // A name already registered keeps its builder, so RegisterAll can be called again without
        // effect.
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UIVictory", &Build);
    // This name and the next must equal the prefab strings in UIVictoryScript, which Prepare
    // instantiates by.
    add("VictoryLevelWindow", &BuildLevelWindow);
    add("LevelBackgroundDimmer", &BuildLevelBackgroundDimmer);
}

engine::GameObject* UIVictoryTemplate::Build() {
    engine::RectTransform* root = UIBuilder::Fill("UIVictory", nullptr);
    engine::Transform* stage = root->transform();

    // Parts first, the script last: its Awake binds and hides them.
    engine::RectTransform* banner = Anchored("BannerPanel", stage, 1, {1180, 300}, -300);
    UIBuilder::Sliced(banner, "ui_title_ribbon");
    engine::Text* title = Caption(banner->transform(), "LevelPassedText", {1000, 160}, {0, 26}, "", 100,
                                  Alignment::MiddleCenter, UIBuilder::kPaper);

    engine::RectTransform* content = Anchored("ContentPanel", stage, 0, {1180, 820}, 560);
    UIBuilder::Sliced(content, "ui_panel");
    engine::Transform* inside = content->transform();
    engine::Text* score = ScoreRow(inside, "ScorePanel", {0, 270}, "Score", nullptr);
    engine::GameObject* best = nullptr;
    engine::Text* hiScore = ScoreRow(inside, "HiScorePanel", {0, 140}, "Best", &best);
    engine::RectTransform* line = UIBuilder::Centered("RewardsText", inside, {1040, 130}, {0, -20});
    engine::Text* rewards = UIBuilder::Label(line, "", 84, Alignment::MiddleCenter, UIBuilder::kInk, true);
    rewards->SetWrapping(false);
    UIBuilder::ButtonParts next = UIBuilder::Button("ContinueButton", inside, {620, 190}, "ui_button_green",
                                                    "Continue", 80);
    next.rect->SetAnchoredPosition({0, -250});

    // Created between the content panel and the screenshot panel: with siblings drawn in order, it
    // darkens what comes before it and not the screenshot.
    engine::RectTransform* shadeRect = UIBuilder::Fill("BackgroundDimmer", stage);
    engine::Image* shade = UIBuilder::Picture(shadeRect, "", Color::Black().WithAlpha(0));

    engine::RectTransform* shot = UIBuilder::Centered("ScreenshotPanel", stage, {1160, 1320}, {0, 120});
    UIBuilder::Sliced(shot, "ui_panel");
    // While it is up nothing under it takes a touch.
    UIBuilder::Picture(UIBuilder::Centered("Catcher", shot->transform(), {6000, 6000}), "", Color::Clear(), true)
        ->transform()
        ->SetAsFirstSibling();
    // At y 80 the picture covers -440 to 600 of a panel reaching from -660 to 660, which leaves a
    // strip below for the Share button. The flash has the same size and position so that it covers
    // exactly the picture.
    engine::Image* picture = UIBuilder::Picture(UIBuilder::Centered("ScreenshotImage", shot->transform(),
                                                                    {1040, 1040}, {0, 80}),
                                                "");
    engine::Image* flash =
        UIBuilder::Picture(UIBuilder::Centered("ScreenshotFlash", shot->transform(), {1040, 1040}, {0, 80}), "",
                           Color::White().WithAlpha(0));
    UIBuilder::ButtonParts share =
        UIBuilder::Button("ShareButton", shot->transform(), {520, 170}, "ui_button_green", "Share", 72);
    share.rect->SetAnchoredPosition({0, -560});
    engine::Button* close = UIBuilder::IconButton("CloseButton", shot->transform(), {150, 150}, "ui_close_button");
    close->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({540, 620});

    // The pointers are filled in after AddComponent, which works because the script first uses
    // them in Start. One left out stays null, and the script then skips that part without an
    // error.
    auto* script = root->gameObject()->AddComponent<UIVictoryScript>();
    script->bannerPanel = banner->gameObject();
    script->levelPassedText = title;
    script->contentPanel = content->gameObject();
    script->scoreText = score;
    script->hiScoreText = hiScore;
    script->hiScorePanel = best;
    script->rewardsText = rewards;
    script->continueButton = next.rect->gameObject();
    script->backgroundDimmer = shade;
    script->screenshotPanel = shot->gameObject();
    script->screenshotImage = picture;
    script->screenshotFlash = flash;
    script->shareButton = share.rect->gameObject();
    script->closeButton = close->gameObject();
    return root->gameObject();
}

engine::GameObject* UIVictoryTemplate::BuildLevelWindow() {
    engine::GameObject* window = engine::GameObject::Create("VictoryLevelWindow");
    auto* script = window->AddComponent<VictoryLevelWindowScript>();
    engine::GameObject* background = engine::GameObject::Create("Background");
    background->transform()->SetParent(window->transform(), false);
    auto* sprite = background->AddComponent<engine::SpriteRenderer>("victory_window");
    sprite->SetSortingOrder(kWindowOrder);
    script->background = sprite;
    engine::GameObject* container = engine::GameObject::Create("BubbleContainer");
    container->transform()->SetParent(window->transform(), false);
    // Left empty here; Prepare passes it to GetLatestGridSnapshot.
    script->bubbleContainer = container->transform();
    return window;
}

engine::GameObject* UIVictoryTemplate::BuildLevelBackgroundDimmer() {
    engine::GameObject* dimmer = engine::GameObject::Create("LevelBackgroundDimmer");
    dimmer->transform()->SetLocalScale({kDimmerSize, kDimmerSize, 1});
    auto* sprite = dimmer->AddComponent<engine::SpriteRenderer>("board_white_flash");
    // Alpha 0, so it darkens nothing until SetParams fades it to 0.25.
    sprite->SetColor(Color::Black().WithAlpha(0));
    sprite->SetSortingOrder(kDimmerOrder);
    return dimmer;
}
