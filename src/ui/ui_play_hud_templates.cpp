/*
 * Builds the play scene's HUD widgets in code as trees of rects, pictures and labels, and hands
 * their parts to the scripts that drive them. RegisterAll files the builders under template names,
 * and each builder returns a new root without a parent for the caller to place. The vertical
 * constants chain from the top edge downwards, so moving the score bar also moves the scores line,
 * the level caption and the counters. The scripts get plain pointers to child objects, so a part
 * that is renamed or moved in the tree must still be assigned to its field.
 */
#include "ui/ui_play_hud_templates.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "play/ui_star_power_gauge_template.h"
#include "ui/ui_builder.h"
#include "ui/ui_collectible_counter_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_ingame_booster_button_script.h"
#include "ui/ui_ingame_booster_panel_script.h"
#include "ui/ui_level_scores_script.h"
#include "ui/ui_progress_bar_script.h"
#include "ui/ui_star_power_script.h"

namespace {

using engine::Alignment;
using engine::Color;

// The score bar runs across the top, clear of the screen's sides.
constexpr float kBarSideMargin = 120;
constexpr float kBarTop = 50;
constexpr float kBarHeight = 120;
constexpr float kBarInset = 18;
constexpr float kStarSize = 150;
// Star 1 sits a little in from the bar's start so it does not hang off it.
constexpr float kFirstStarShift = 70;
// Below the bar: the scores line, then the caption and the collectible
// counters side by side.
constexpr float kScoresTop = kBarTop + kBarHeight + 14;
constexpr float kScoresHeight = 76;
// Adds up to 280: the scores line begins at 50 + 120 + 14 = 184, is 76 high and leaves a gap of
// 20.
constexpr float kBelowScores = kScoresTop + kScoresHeight + 20;
constexpr float kBoosterSize = 220;

// Fractions of the track's width, used directly as anchors, so the stars keep their places at any
// screen width.
const std::array<float, 3> kStarBorders{0, 0.5f, 1};

struct StarMarker {
    const char* templateName;
    const char* sprite;
};

const std::array<StarMarker, 5> kStarMarkers{{
    {"UIProgressBarStarOn", "ui_score_star_on"},
    {"UIProgressBarStarOnCollected", "ui_score_star_on_collected"},
    {"UIProgressBarStarOnPink", "ui_score_star_on_pink"},
    {"UIProgressBarStarOff", "ui_score_star_off"},
    {"UIProgressBarStarOffCollected", "ui_score_star_off_collected"},
}};

engine::GameObject* BuildStarMarker(const char* sprite) {
    engine::RectTransform* marker = UIBuilder::Centered("StarMarker", nullptr, {kStarSize, kStarSize});
    UIBuilder::Picture(marker, sprite);
    return marker->gameObject();
}

// The same point serves as both anchor corners, so size is the real size and position is the
// offset of the part's centre from that point of the parent. For example, anchor {1, 0} with {-22,
// 22} puts the checkmark's centre 22 units in from the bottom right corner.
engine::GameObject* Part(const std::string& name, engine::Transform* parent, const std::string& sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
    engine::RectTransform* rect = UIBuilder::Rect(name, parent, anchor, anchor, {0.5f, 0.5f}, size, position);
    UIBuilder::Picture(rect, sprite);
    return rect->gameObject();
}

// One booster button: the face with its glow behind and its badges on top.
engine::GameObject* BuildBoosterButton(const std::string& name, engine::Transform* parent, const std::string& face) {
    engine::RectTransform* root = UIBuilder::Centered(name, parent, {kBoosterSize, kBoosterSize});
    UIBuilder::Ask(root, kBoosterSize, kBoosterSize);
    auto* script = root->gameObject()->AddComponent<UIIngameBoosterButtonScript>();
    auto* counter = root->gameObject()->AddComponent<UIDisplayCounterScript>();
    engine::Transform* at = root->transform();

    script->activatedGlow = Part("Glow", at, "ui_booster_glow", {0.5f, 0.5f}, {300, 300}, {});
    // The face is a child of its own, apart from the root that carries the scripts. The press
    // effect therefore moves the face, while the lock, badges and timer, as its siblings, stay
    // still.
    engine::RectTransform* faceRect = UIBuilder::Centered("Face", at, {kBoosterSize, kBoosterSize});
    UIBuilder::Picture(faceRect, face, Color::White(), true);
    UIBuilder::AddPressFeel(faceRect);
    script->button = faceRect->gameObject();
    script->lockSymbol = Part("Lock", at, "ui_booster_lock", {0.5f, 0.5f}, {120, 120}, {0, 6});

    // Centred 8 units above the root's bottom edge and 76 high, the badge hangs 30 units below the
    // button. The infinity sign is centred on the same spot, so the two would overlap if shown
    // together.
    engine::RectTransform* number = UIBuilder::Rect("Number", at, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {150, 76}, {0, 8});
    UIBuilder::Sliced(number, "ui_badge");
    counter->counterText = UIBuilder::Label(UIBuilder::Fill("Count", number->transform(), 4), "-", 46,
                                            Alignment::MiddleCenter, Color::White(), true);
    counter->counterText->SetWrapping(false);
    script->number = number->gameObject();

    script->checkmark = Part("Checkmark", at, "ui_booster_checkmark", {1, 0}, {96, 96}, {-22, 22});
    script->infinity = Part("Infinity", at, "ui_booster_infinity", {0.5f, 0}, {140, 78}, {0, 8});
    script->plus = Part("Plus", at, "ui_booster_plus", {1, 1}, {90, 90}, {-20, -20});

    engine::RectTransform* timer = UIBuilder::Rect("Timer", at, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {250, 78}, {0, 24});
    UIBuilder::Sliced(timer, "ui_booster_timer_pill");
    script->timerText = UIBuilder::Label(UIBuilder::Fill("TimerText", timer->transform(), 6), "", 38,
                                         Alignment::MiddleCenter, Color::White(), true);
    script->timerText->SetWrapping(false);
    script->timer = timer->gameObject();
    return root->gameObject();
}

}  // namespace

// A name that is already registered keeps its builder, so templates set up earlier take precedence
// over these.
void UIPlayHudTemplates::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UIProgressBar", &BuildProgressBar);
    add("UIIngameBoosterPanel", &BuildIngameBoosterPanel);
    add("UILevelNumber", &BuildLevelNumber);
    add("UILevelScores", &BuildLevelScores);
    add("UICollectibleItemCounter", &BuildCollectibleCounterPanel);
    add("UICollectibleItemCounterSample", &BuildCollectibleCounterSample);
    add("UIStarPower", &BuildStarPower);
    // The markers share one builder that needs a sprite name. A lambda that captures cannot become
    // the plain function pointer that add takes, so they are registered here directly.
    for (const StarMarker& marker : kStarMarkers) {
        if (engine::Templates::Has(marker.templateName)) continue;
        const std::string sprite = marker.sprite;
        engine::Templates::Register(marker.templateName, [sprite] { return BuildStarMarker(sprite.c_str()); });
    }
}

engine::GameObject* UIPlayHudTemplates::BuildProgressBar() {
    // The anchors span the parent's width, so the width given is a difference: -240 leaves 120
    // units free on both sides. On a 1536-wide canvas the bar is 1296 wide.
    engine::RectTransform* root = UIBuilder::Rect("UIProgressBar", nullptr, {0, 1}, {1, 1}, {0.5f, 1},
                                                  {-2 * kBarSideMargin, kBarHeight}, {0, -kBarTop});
    auto* script = root->gameObject()->AddComponent<UIProgressBarScript>();
    UIBuilder::Sliced(UIBuilder::Fill("Frame", root->transform()), "ui_score_bar_frame");
    // The inset leaves a track of 1296 - 2 * 18 = 1260 units in that case. The star centres then
    // lie at 70, 630 and 1260 from its left end.
    engine::RectTransform* track = UIBuilder::Fill("Track", root->transform(), kBarInset);
    // The pivot is on the left edge, so a change of the fill's width or horizontal scale leaves
    // its left end in place and moves the right one.
    engine::RectTransform* fill = UIBuilder::Rect("Fill", track->transform(), {0, 0}, {1, 1}, {0, 0.5f}, {0, 0});
    UIBuilder::Sliced(fill, "ui_score_bar_fill");
    script->progressMeter = fill->gameObject();
    for (std::size_t k = 0; k < kStarBorders.size(); ++k) {
        const float border = kStarBorders[k];
        const float shift = k == 0 ? kFirstStarShift : 0;
        engine::RectTransform* anchor =
            UIBuilder::Rect("StarLocation" + std::to_string(k + 1), track->transform(), {border, 0.5f},
                            {border, 0.5f}, {0.5f, 0.5f}, {kStarSize, kStarSize}, {shift, 0});
        // The star locations are empty rects without a picture. They mark where a star belongs,
        // and their order in the array is the order along the bar.
        script->starLocations[k] = anchor->transform();
    }
    return root->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildIngameBoosterPanel() {
    // Bottom right, below the shooter's height: the queue of coming bubbles
    // runs from the bottom centre to the left.
    engine::RectTransform* root =
        UIBuilder::Rect("UIIngameBoosterPanel", nullptr, {1, 0}, {1, 0}, {1, 0}, {780, 300}, {-36, 40});
    // The three buttons take 660 of the panel's 780 units, which leaves 120 for the gaps between
    // them. A fourth button or a larger kBoosterSize needs a wider panel.
    auto* panel = root->gameObject()->AddComponent<UIIngameBoosterPanelScript>();
    UIBuilder::Row(root, 36, Alignment::MiddleRight);
    panel->laserButton = BuildBoosterButton("LaserButton", root->transform(), "ui_booster_face_laser");
    panel->spinButton = BuildBoosterButton("SpinButton", root->transform(), "ui_booster_face_spin");
    panel->meteorButton = BuildBoosterButton("MeteorButton", root->transform(), "ui_booster_face_meteor");
    return root->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildLevelNumber() {
    engine::RectTransform* root =
        UIBuilder::Rect("UILevelNumber", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {700, 110}, {0, -kBelowScores});
    // At an opacity of 0.18 the caption is a faint mark behind the play rather than a readout. It
    // starts empty.
    UIBuilder::Label(root, "", 84, Alignment::MiddleCenter, Color::White().WithAlpha(0.18f), true)->SetWrapping(false);
    return root->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildLevelScores() {
    // The line is 40 units narrower than the score bar, so its texts begin and end 20 units inside
    // the bar's ends.
    engine::RectTransform* root = UIBuilder::Rect("UILevelScores", nullptr, {0, 1}, {1, 1}, {0.5f, 1},
                                                  {-2 * kBarSideMargin - 40, kScoresHeight}, {0, -kScoresTop});
    auto* script = root->gameObject()->AddComponent<UILevelScoresScript>();
    // Both texts take their width from their anchors, one up to the middle of the line and one
    // from there on. They cannot overlap as long as a text stays within its own half, since
    // wrapping is off and a long one is not broken.
    const auto half = [&](const char* name, engine::Vec2 anchorMin, engine::Vec2 anchorMax, Alignment alignment) {
        engine::RectTransform* rect = UIBuilder::Rect(name, root->transform(), anchorMin, anchorMax, {0.5f, 0.5f}, {});
        engine::Text* text = UIBuilder::Label(rect, "", 54, alignment, Color::White(), true);
        text->SetWrapping(false);
        return text;
    };
    script->scoreText = half("Score", {0, 0}, {0.5f, 1}, Alignment::MiddleLeft);
    script->bestText = half("Best", {0.5f, 0}, {1, 1}, Alignment::MiddleRight);
    return root->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildCollectibleCounterPanel() {
    engine::RectTransform* root = UIBuilder::Rect("UICollectibleItemCounter", nullptr, {0, 1}, {0, 1}, {0, 1},
                                                  {320, 360}, {kBarSideMargin - 40, -kBelowScores});
    auto* panel = root->gameObject()->AddComponent<UICollectibleCounterScript>();
    UIBuilder::Column(root, 16, false, Alignment::UpperLeft);
    // The sample comes from the same builder as the registered UICollectibleItemCounterSample, so
    // both have the same look. It is parented without keeping its world placement, and stays
    // inactive so that the pattern itself does not show up as a counter.
    panel->sample = BuildCollectibleCounterSample();
    panel->sample->transform()->SetParent(root->transform(), false);
    panel->sample->SetActive(false);
    return root->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildCollectibleCounterSample() {
    engine::RectTransform* pill = UIBuilder::Centered("CollectibleCounter", nullptr, {300, 104});
    UIBuilder::Ask(pill, 300, 104);
    UIBuilder::Sliced(pill, "ui_counter_pill");
    auto* counter = pill->gameObject()->AddComponent<UIDisplayCounterScript>();
    counter->symbol = UIBuilder::Picture(
        UIBuilder::Rect("Symbol", pill->transform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {110, 110}, {56, 4}), "");
    // The label is 130 narrower than the 300-wide pill and shifted right by 50, so it spans 115 to
    // 285. The symbol is centred at 56 and ends at 111, which leaves 4 units between them. Change
    // these numbers together.
    counter->counterText = UIBuilder::Label(
        UIBuilder::Rect("Count", pill->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-130, 0}, {50, 2}), "-", 56,
        Alignment::MiddleCenter, Color::White(), true);
    counter->counterText->SetWrapping(false);
    return pill->gameObject();
}

engine::GameObject* UIPlayHudTemplates::BuildStarPower() {
    // The root fills its parent and stays active with the script on it. Only the container is
    // switched off, so showing the gauge means activating that one object.
    engine::RectTransform* root = UIBuilder::Fill("UIStarPower", nullptr);
    auto* script = root->gameObject()->AddComponent<UIStarPowerScript>();
    engine::RectTransform* container = UIBuilder::Centered("Container", root->transform(), {380, 380});
    UIStarPowerGaugeTemplate::Build(container->transform(), 360);
    script->container = container->gameObject();
    container->gameObject()->SetActive(false);
    return root->gameObject();
}
