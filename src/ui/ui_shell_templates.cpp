/*
 * Assembles object trees in code and registers their builders by name. RegisterAll is the entry
 * point and also brings in the popup and widget templates. The full-screen overlays share one
 * canvas helper and differ in sorting order, while the popup blocker, the hint bubble, the
 * tutorial hand and the reward item have no canvas of their own and need a parent under one. Where
 * a builder attaches a script, it also hands over the child objects that script works with.
 */
#include "ui/ui_shell_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "ui/content_size_fitter_max_width.h"
#include "ui/ui_blocker_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_notification_script.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_popup_template.h"
#include "ui/ui_tutorial_hand_script.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::Color;

// Higher orders draw on top: the fade at 2000 covers the blocker, which covers the message at 900.
constexpr int kBlockerOrder = 1000;
constexpr int kFadeOrder = 2000;
constexpr int kMessageOrder = 900;

// A top-level canvas over everything, laid out like the game's canvases.
engine::GameObject* OverlayCanvas(const char* name, int order) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    // A match of 0.5 weighs width and height equally when scaling to the screen.
    root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(order);
    return root;
}

}  // namespace

void UIShellTemplates::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        // A name that is already registered keeps its builder, so an earlier registration takes
        // precedence and a second RegisterAll adds nothing here.
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UICanvas", &BuildCanvas);
    add("UIBlocker", &BuildBlocker);
    add("UIBlockerExPopup", &BuildBlockerExPopup);
    add("UIOverlayFadeInOut", &BuildOverlayFadeInOut);
    add("UIOverlayMessage", &BuildOverlayMessage);
    add("UINotification", &BuildNotification);
    add("UITutorialHand", &BuildTutorialHand);
    add("AnimateRewardsItem", &BuildAnimateRewardsItem);
    add(UIPopupTemplate::kName, &UIPopupTemplate::Build);
    UIWidgetTemplates::RegisterAll();
}

engine::GameObject* UIShellTemplates::BuildCanvas() {
    engine::GameObject* root = engine::GameObject::Create("UICanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::CanvasScaler>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Rendered through a camera, whereas the overlay canvases draw straight to the screen above
    // it.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    auto* script = root->AddComponent<UICanvasScript>();
    script->safeArea = engine::HandleOf(UIBuilder::Fill("SafeArea", root->transform()));
    return root;
}

engine::GameObject* UIShellTemplates::BuildBlocker() {
    engine::GameObject* root = OverlayCanvas("UIBlocker", kBlockerOrder);
    // An alpha of 0.35 dims the screen but leaves what is behind it visible.
    UIBuilder::Picture(UIBuilder::Fill("Shade", root->transform()), "", Color{0.05f, 0.03f, 0.12f, 0.35f}, true);
    engine::RectTransform* symbol = UIBuilder::Centered("LoadingSymbol", root->transform(), {220, 220});
    UIBuilder::Picture(symbol, "ui_loading");
    root->AddComponent<UIBlockerScript>()->loadingSymbol = engine::HandleOf(symbol->transform());
    return root;
}

// Fully transparent and without a canvas or script, so it takes its place in the drawing order
// from the parent it is put under.
engine::GameObject* UIShellTemplates::BuildBlockerExPopup() {
    engine::RectTransform* blocker = UIBuilder::Fill("UIBlockerExPopup", nullptr);
    UIBuilder::Picture(blocker, "", Color::Clear(), true);
    return blocker->gameObject();
}

engine::GameObject* UIShellTemplates::BuildOverlayFadeInOut() {
    engine::GameObject* root = OverlayCanvas("UIOverlayFadeInOut", kFadeOrder);
    // Starts at alpha 0, so the overlay shows nothing until the holder of the instance changes its
    // colour.
    UIBuilder::Picture(UIBuilder::Fill("Fade", root->transform()), "", Color{0, 0, 0, 0}, true);
    return root;
}

engine::GameObject* UIShellTemplates::BuildOverlayMessage() {
    engine::GameObject* root = OverlayCanvas("UIOverlayMessage", kMessageOrder);
    auto* script = root->AddComponent<UIOverlayMessageScript>();
    // A pill that grows with the text up to a width, then the text wraps.
    engine::RectTransform* container = UIBuilder::Centered("Container", root->transform(), {600, 150});
    script->background = UIBuilder::Sliced(container, "ui_overlay_pill");
    // The row reports the label's preferred size plus padding, and the fitter sizes the pill to
    // it; the 600 by 150 given above is just a starting size.
    auto* layout = UIBuilder::Row(container, 0);
    layout->SetPadding({70, 70, 34, 44});
    layout->SetChildForceExpandWidth(true);
    auto* fitter = container->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    container->gameObject()->AddComponent<ContentSizeFitterMaxWidth>()->maxWidth = 1300;
    script->container = container->transform();
    engine::RectTransform* textRect = UIBuilder::Centered("Text", container->transform(), {460, 80});
    script->text = UIBuilder::Label(textRect, "", 60, Alignment::MiddleCenter, Color::White(), true);
    // Just the pill is hidden; the root with its script stays active.
    container->gameObject()->SetActive(false);
    return root;
}

engine::GameObject* UIShellTemplates::BuildNotification() {
    engine::RectTransform* root = UIBuilder::Fill("UINotification", nullptr);
    auto* script = root->gameObject()->AddComponent<UINotificationScript>();
    engine::RectTransform* bubble = UIBuilder::Centered("CartoonBubble", root->transform(), {860, 300});
    UIBuilder::Sliced(bubble, "ui_hint_bubble");
    UIBuilder::Tail(bubble, "ui_hint_bubble_tail", {0.5f, 0});
    script->cartoonBubble = bubble->transform();
    // With stretched anchors the size is relative to the bubble: 860 - 280 = 580 wide and 300 - 90
    // = 210 high. Shifted 70 to the right, the text spans -220 to 360 from the centre and clears
    // the symbols, which end at -225.
    script->text = UIBuilder::Label(UIBuilder::Rect("Text", bubble->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                                    {-280, -90}, {70, 16}),
                                    "", 50, Alignment::MiddleCenter, UIBuilder::kInk, true);
    // The three symbols share one spot and all start active, so they overlap until the unwanted
    // ones are hidden.
    const auto symbol = [&](const char* name, const char* sprite) {
        engine::RectTransform* rect = UIBuilder::Centered(name, bubble->transform(), {150, 150}, {-300, 16});
        UIBuilder::Picture(rect, sprite);
        return rect->gameObject();
    };
    script->lockSymbol = symbol("LockSymbol", "ui_lock");
    script->laserSymbol = symbol("LaserSymbol", "ui_symbol_laser");
    script->tutorialSymbol = symbol("TutorialSymbol", "ui_symbol_help");
    return root->gameObject();
}

engine::GameObject* UIShellTemplates::BuildTutorialHand() {
    // Zero-sized, so the root marks a point and the rings, centred on it, spread around that
    // point.
    engine::RectTransform* root = UIBuilder::Centered("UITutorialHand", nullptr, {0, 0});
    auto* script = root->gameObject()->AddComponent<UITutorialHandScript>();
    script->ring = UIBuilder::Picture(UIBuilder::Centered("Ring", root->transform(), {260, 260}), "ui_tutorial_ring");
    script->ring2 = UIBuilder::Picture(UIBuilder::Centered("Ring2", root->transform(), {180, 180}), "ui_tutorial_ring");
    // The fingertip is the hand's point, at the top left of its picture.
    engine::RectTransform* hand = UIBuilder::Rect("Hand", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.24f, 0.92f}, {230, 260}, {50, -50});
    UIBuilder::Picture(hand, "ui_tutorial_hand");
    script->hand = hand->transform();
    // The whole hand is inactive, script object included, until the root is activated.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

engine::GameObject* UIShellTemplates::BuildAnimateRewardsItem() {
    engine::RectTransform* root = UIBuilder::Centered("AnimateRewardsItem", nullptr, {110, 110});
    UIBuilder::Picture(root, "");
    auto* animator = root->gameObject()->AddComponent<engine::Animator>();
    engine::AnimatorState idle;
    idle.name = "Idle";
    animator->AddState(idle);
    engine::AnimatorState flying;
    flying.name = "Flying";
    flying.duration = 0.5f;
    flying.loop = true;
    // Swings the third pose value by 14 either way: 0 at t = 0, 14 at 0.25, -14 at 0.75 and 0
    // again at 1, so repeats join without a jump. The first two values are left unset.
    flying.pose = [](float t) { return engine::AnimatorPose{std::nullopt, std::nullopt, 14.0f * std::sin(t * 6.2831853f)}; };
    animator->AddState(flying);
    // Setting the Flying trigger is what starts the swing.
    animator->AddTransition({"", "Flying", "Flying", engine::AnimatorCondition::Trigger});
    // At 220 the burst reaches 55 beyond each edge of the 110 item; it stays hidden until
    // something activates it.
    engine::RectTransform* burst = UIBuilder::Centered("Burst", root->transform(), {220, 220});
    UIBuilder::Picture(burst, "ui_burst");
    burst->gameObject()->SetActive(false);
    return root->gameObject();
}
