/*
 * Builds the gift box screen and its two small parts in code and hands each tree back without a
 * parent. Build() stores pointers to the parts in the screen script as it makes them. Movement is
 * plain math: each animator state has a function from its progress, 0 to 1, to a pose. The box and
 * its lid have separate animators, linked by a relay component on the box.
 */
#include "screens/ui_gift_box_template.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "screens/gift_box_animation_script.h"
#include "screens/ui_gift_box_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::AnimatorPose;
using engine::AnimatorState;
using engine::Color;
using engine::Vec3;

constexpr float kBoxSize = 560;
constexpr float kCellWidth = 300;
constexpr float kCellHeight = 300;
// The lid turns about its lower left corner (the sprites' lid starts 12% in
// from the left edge, on the middle line).
constexpr float kHingeX = -0.38f * kBoxSize;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr Color kShade{0.10f, 0.06f, 0.22f, 0.9f};

// Tells how far t has come between from and to, held to 0 and 1 outside them: Ramp(0.425, 0.3,
// 0.55) is 0.5. The early returns also keep equal bounds from reaching the division.
float Ramp(float t, float from, float to) {
    if (t <= from) return 0;
    if (t >= to) return 1;
    return (t - from) / (to - from);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vec3 Squash(float x, float y) {
    return {x, y, 1};
}

// A state that holds one pose.
AnimatorState Still(const char* name, AnimatorPose pose) {
    AnimatorState state;
    state.name = name;
    state.duration = 1;
    state.loop = true;
    // The pose is held by value and ignores the time, so duration and loop change nothing on
    // screen.
    state.pose = [pose](float) { return pose; };
    return state;
}

// Appears with a bounce, breathes while it waits, squashes and springs open
// when the player asks, and raises the lid and the throw on the way.
void AddBoxAnimator(engine::GameObject* box) {
    auto* animator = box->AddComponent<engine::Animator>();
    AnimatorState appear;
    appear.name = "Appear";
    appear.duration = 0.45f;
    appear.next = "Idle";
    appear.pose = [](float t) {
        const float s = engine::EaseValue(engine::Ease::OutBack, t);
        return AnimatorPose{Vec3{s, s, 1}, std::nullopt, 0.0f};
    };
    animator->AddState(std::move(appear));

    AnimatorState idle;
    idle.name = "Idle";
    idle.duration = 1.4f;
    idle.loop = true;
    idle.pose = [](float t) {
        // Width and height move against each other: at t = 0.25 the box is 1.03 wide and 0.97
        // high. The tilt runs at twice the pace and reaches 3 degrees at t = 0.125. Both are back
        // at rest at t = 1, so the loop does not jump.
        const float wave = std::sin(kTau * t);
        return AnimatorPose{Squash(1 + 0.03f * wave, 1 - 0.03f * wave), std::nullopt,
                            3.0f * std::sin(kTau * t * 2)};
    };
    animator->AddState(std::move(idle));

    AnimatorState open;
    open.name = "Open";
    open.duration = 0.7f;
    open.next = "Opened";
    // The lid's event comes before the throw, so the lid is on its way up when the contents leave.
    open.events = {{0.3f, "OpenLid"}, {0.42f, "ThrowGifts"}};
    // Three stretches: squash to 1.18 by 0.8, spring up to 0.92 by 1.12, settle at 1 by 1. Each
    // later stretch starts from the values the one before ended on, so these numbers change in
    // pairs or the box jumps. At t = 0.15, k is 0.5 and the box is 1.09 by 0.9.
    open.pose = [](float t) {
        float x = 1;
        float y = 1;
        if (t < 0.3f) {
            const float k = Ramp(t, 0, 0.3f);
            x = Lerp(1, 1.18f, k);
            y = Lerp(1, 0.8f, k);
        } else if (t < 0.55f) {
            const float k = Ramp(t, 0.3f, 0.55f);
            x = Lerp(1.18f, 0.92f, k);
            y = Lerp(0.8f, 1.12f, k);
        } else {
            const float k = engine::EaseValue(engine::Ease::OutQuad, Ramp(t, 0.55f, 1));
            x = Lerp(0.92f, 1, k);
            y = Lerp(1.12f, 1, k);
        }
        return AnimatorPose{Squash(x, y), std::nullopt, 0.0f};
    };
    animator->AddState(std::move(open));

    animator->AddState(Still("Opened", AnimatorPose{Vec3{1, 1, 1}, std::nullopt, 0.0f}));

    // Appear is listed too, so that a tap during the bounce still opens the box. Opened has no way
    // out, so a flag left true does not play the opening again.
    for (const char* from : {"Appear", "Idle"}) {
        animator->AddTransition({from, "Open", "isOpenRequested", engine::AnimatorCondition::BoolTrue});
    }
}

// Swings up about its hinge and fades away.
engine::Animator* AddLidAnimator(engine::GameObject* hinge) {
    hinge->AddComponent<engine::CanvasGroup>();
    auto* animator = hinge->AddComponent<engine::Animator>();
    animator->AddState(Still("Closed", AnimatorPose{std::nullopt, 1.0f, 0.0f}));
    AnimatorState swing;
    swing.name = "Swing";
    swing.duration = 0.5f;
    swing.next = "Off";
    // The lid stays solid for the first 35% of the swing and then fades: at t = 0.675 its opacity
    // is 0.5. The angle runs a little past 105 degrees and comes back; Off holds these last
    // values.
    swing.pose = [](float t) {
        return AnimatorPose{std::nullopt, 1 - Ramp(t, 0.35f, 1),
                            105.0f * engine::EaseValue(engine::Ease::OutBack, t)};
    };
    animator->AddState(std::move(swing));
    animator->AddState(Still("Off", AnimatorPose{std::nullopt, 0.0f, 105.0f}));
    // Bears the name of the box's flag but sits on the lid's own animator, so the flag has to be
    // set here too.
    animator->AddTransition({"Closed", "Swing", "isOpenRequested", engine::AnimatorCondition::BoolTrue});
    return animator;
}

// Sparkles bursting out of the opened box.
engine::ParticleSystem* AddSparkles(engine::Transform* parent) {
    engine::RectTransform* rect = UIBuilder::Centered("Sparkles", parent, {10, 10}, {0, 40});
    auto* ps = rect->gameObject()->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = engine::ParticleRange::Between(0.6f, 1.0f);
    ps->main.startSpeed = engine::ParticleRange::Between(500, 1100);
    ps->main.startSize = engine::ParticleRange::Between(40, 90);
    ps->main.startRotation = engine::ParticleRange::Between(0, 360);
    ps->main.rotationSpeed = engine::ParticleRange::Between(-270, 270);
    ps->main.startColors = {Color{1, 0.93f, 0.55f, 1}, Color{1, 0.72f, 0.86f, 1}, Color::White()};
    // All 36 sparkles leave at the start and live 0.6 to 1 second, longer than the system's own
    // half second.
    ps->emission.bursts = {{0, 36}};
    ps->shape.radius = 60;
    ps->colorOverLifetime = {{{0, Color::White()}, {0.6f, Color::White()}, {1, Color::White().WithAlpha(0)}}};
    ps->sizeOverLifetime = {{{0, 1}, {1, 0.3f}}};
    ps->renderer.sprite = "fx_sparkle";
    ps->renderer.sortingLayerName = "UIPopup";
    return ps;
}

engine::Text* Caption(engine::Transform* parent, const char* name, engine::Vec2 size, engine::Vec2 position,
                      const char* text, float fontSize, Color color) {
    engine::Text* label = UIBuilder::Label(UIBuilder::Centered(name, parent, size, position), text, fontSize,
                                           Alignment::MiddleCenter, color, true);
    label->SetWrapping(false);
    return label;
}

}  // namespace

// A name that is already taken keeps its builder, so a second call changes nothing. The last two
// names must match rewardItemSample and gridItemSample in UIGiftBoxScript.
void UIGiftBoxTemplate::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UIGiftBox", &Build);
    add("UIGiftBoxRewardItem", &BuildRewardItem);
    add("UIGiftBoxGridItem", &BuildGridItem);
}

// Siblings made later are drawn over earlier ones, so the order of these blocks is the layering:
// moving a block changes what covers what.
engine::GameObject* UIGiftBoxTemplate::Build() {
    engine::RectTransform* root = UIBuilder::Fill("UIGiftBox", nullptr);
    // Nothing under the screen takes a touch while it is up.
    UIBuilder::Picture(root, "", Color::Clear(), true);
    auto* script = root->gameObject()->AddComponent<UIGiftBoxScript>();

    // Starts with no size, so the pictures and texts on the stage are clipped away until the mask
    // is given one.
    engine::RectTransform* mask = UIBuilder::Centered("Mask", root->transform(), {0, 0});
    mask->gameObject()->AddComponent<engine::RectMask>();
    script->mask = mask->gameObject();
    engine::Transform* stage = mask->transform();
    UIBuilder::Picture(UIBuilder::Centered("Shade", stage, {6000, 6000}), "", kShade);

    engine::RectTransform* rays = UIBuilder::Centered("Rays", stage, {1700, 1700}, {0, 0});
    UIBuilder::Picture(rays, "ui_gift_box_rays");
    UIWidgetTemplates::AddTurningRays(rays->gameObject(), 16);
    script->rays = rays->gameObject();

    engine::RectTransform* box = UIBuilder::Centered("Gift", stage, {kBoxSize, kBoxSize}, {0, 0});
    AddBoxAnimator(box->gameObject());
    // Sits on the object whose animator raises the events, and is given both the screen and the
    // lid's animator; the latter comes below, once the hinge exists.
    auto* relay = box->gameObject()->AddComponent<GiftBoxAnimationScript>();
    relay->script = script;
    script->giftAnimator = box->gameObject()->GetComponent<engine::Animator>();
    // The contents wait inside, behind the box's front.
    script->rewardItemParent =
        UIBuilder::Centered("Contents", box->transform(), {10, 10}, {0, -60})->transform();
    script->giftBottomImage = UIBuilder::Picture(UIBuilder::Fill("Bottom", box->transform()), "");
    engine::RectTransform* hinge = UIBuilder::Centered("LidHinge", box->transform(), {10, 10}, {kHingeX, 0});
    relay->lidAnimator = AddLidAnimator(hinge->gameObject());
    // Shifted back by as much as the hinge is moved out, 212.8 units, so the closed lid lies
    // exactly over the bottom picture yet turns about the hinge and not about its own middle.
    script->giftTopImage = UIBuilder::Picture(
        UIBuilder::Centered("Top", hinge->transform(), {kBoxSize, kBoxSize}, {-kHingeX, 0}), "");

    script->ps = AddSparkles(stage);

    engine::RectTransform* grid = UIBuilder::Centered("Grid", stage, {1400, kCellHeight}, {0, 620});
    UIBuilder::Row(grid, 20);
    // As wide as its cells, about the middle, however many there are.
    grid->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::FitMode::PreferredSize);
    script->gridItemParent = grid->transform();

    // Shares its place with the grid at 620, as the tap hint at -440 nearly does with the
    // congratulations at -430. Each pair overlaps if both are active, and nothing is switched off
    // here.
    engine::RectTransform* title = UIBuilder::Centered("TitlePanel", stage, {940, 230}, {0, 620});
    UIBuilder::Sliced(title, "ui_title_ribbon");
    script->titlePanel = title->gameObject();
    script->titleText =
        Caption(title->transform(), "TitleText", {820, 150}, {0, 20}, "", 84, UIBuilder::kPaper);

    script->tapToOpenText =
        Caption(stage, "TapToOpenText", {1000, 120}, {0, -440}, "Tap to open!", 80, UIBuilder::kHighlight);

    engine::RectTransform* congratulations =
        UIBuilder::Centered("CongratulationsPanel", stage, {1000, 150}, {0, -430});
    script->congratulationsPanel = congratulations->gameObject();
    script->congratulationsText = Caption(congratulations->transform(), "CongratulationsText", {1000, 150},
                                          {0, 0}, "Congratulations!", 96, UIBuilder::kHighlight);

    UIBuilder::ButtonParts claim =
        UIBuilder::Button("ClaimButton", stage, {520, 170}, "ui_button_green", "Claim", 72);
    claim.rect->SetAnchoredPosition({0, -680});
    script->claimButton = claim.rect->gameObject();
    return root->gameObject();
}

engine::GameObject* UIGiftBoxTemplate::BuildRewardItem() {
    engine::RectTransform* icon = UIBuilder::Centered("UIGiftBoxRewardItem", nullptr, {220, 260});
    icon->transform()->SetLocalScale({0.5f, 0.5f, 1});
    UIBuilder::Picture(UIBuilder::Centered("Symbol", icon->transform(), {210, 210}, {0, 30}), "");
    engine::Text* quantity =
        UIBuilder::Label(UIBuilder::Centered("Quantity", icon->transform(), {300, 80}, {0, -105}), "", 60,
                         Alignment::MiddleCenter, UIBuilder::kPaper, true);
    quantity->SetWrapping(false);
    return icon->gameObject();
}

engine::GameObject* UIGiftBoxTemplate::BuildGridItem() {
    engine::RectTransform* cell =
        UIBuilder::Centered("UIGiftBoxGridItem", nullptr, {kCellWidth, kCellHeight});
    UIBuilder::Ask(cell, kCellWidth, kCellHeight);
    // Has to stay the first child: the screen takes a cell's first child as its anchor.
    UIBuilder::Centered("Anchor", cell->transform(), {10, 10});
    return cell->gameObject();
}
