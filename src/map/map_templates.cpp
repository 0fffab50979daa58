/*
 * Builds the map's level button and cloud barrier piece by piece in code and registers both
 * builders, along with synthesized sound clips, under fixed names. A builder makes a scaled root,
 * hangs the pictures and labels below it, then adds the script and gives it handles to the parts
 * it will drive. The scripts also receive clip names as plain text, and these must match the names
 * in RegisterClips. RegisterAll has to run before other code asks for these templates or clips by
 * name.
 */
#include "map/map_templates.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/special_fx_templates.h"
#include "map/cloud_barrier_script.h"
#include "map/map_button_script.h"
#include "ui/ui_builder.h"

namespace MapTemplates {
namespace {

using engine::Vec2;

constexpr engine::Color kNumberInk{1, 1, 1, 1};
constexpr engine::Color kLockedInk{0.42f, 0.45f, 0.53f, 1};
// Sizes and positions here are in layout units; Root shrinks them to world units.
constexpr float kButtonSize = 190;
constexpr float kNumberSize = 84;
constexpr float kStarSize = 66;

// Creates the top object of a template. The whole tree is laid out in layout units, and this one
// scale converts it: at 100 units per world unit, for example, a width of 190 would appear as 1.9.
// Children therefore need no scaling of their own, and nothing may reset the root's scale.
engine::RectTransform* Root(const char* name, Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::RectTransform* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    const float scale = 1 / kUnitsPerWorldUnit;
    object->transform()->SetLocalScale({scale, scale, scale});
    return rect;
}

// Builds one star as two pictures of the same size on the same centre, one unlit and one lit. The
// unlit object is returned and the lit one comes back through the reference, so the caller must
// read it after the call. Neither is hidden here.
engine::GameObject* StarSlot(engine::Transform* stars, int position, Vec2 at, float turn, engine::GameObject*& on) {
    engine::RectTransform* slot = UIBuilder::Centered("Star" + std::to_string(position), stars, {kStarSize, kStarSize}, at);
    // The turn is set on the slot, so both pictures inherit it and stay aligned.
    slot->transform()->SetLocalEulerZ(turn);
    engine::RectTransform* off = UIBuilder::Centered("Off", slot->transform(), {kStarSize, kStarSize});
    UIBuilder::Picture(off, "ui_star_off");
    engine::RectTransform* onRect = UIBuilder::Centered("On", slot->transform(), {kStarSize, kStarSize});
    UIBuilder::Picture(onRect, "ui_star_on");
    on = onRect->gameObject();
    return off->gameObject();
}

// The next level to play breathes gently.
void AddHighlight(engine::Animator* animator) {
    animator->AddState({"Idle", 1, true, [](float) { return engine::AnimatorPose{engine::Vec3{1, 1, 1}, {}, {}}; }, {}, {}});
    animator->AddState({"Highlight", 1.2f, true,
                        [](float t) {
                            // The factor is a full turn in radians. As t runs from 0 to 1 the
                            // scale goes 1, 1.08 at a quarter, 1, 0.92 at three quarters and back
                            // to 1, so the cycle repeats without a jump.
                            const float s = 1 + 0.08f * std::sin(t * 6.2831853f);
                            return engine::AnimatorPose{engine::Vec3{s, s, 1}, {}, {}};
                        },
                        {},
                        {}});
    // The trigger's name is taken from MapButtonScript, so the script and this animator cannot
    // drift apart.
    animator->AddTransition({"", "Highlight", MapButtonScript::kHighlightTrigger, engine::AnimatorCondition::Trigger});
}

engine::GameObject* Marker(const char* name, engine::Transform* parent, Vec2 at) {
    engine::RectTransform* marker = UIBuilder::Centered(name, parent, {86, 86}, at);
    UIBuilder::Picture(marker, "ui_badge");
    // A picture of 62 centred on a badge of 86 leaves a rim of 12 on every side.
    UIBuilder::Picture(UIBuilder::Centered("Image", marker->transform(), {62, 62}), "bubble_seasonal_stamp");
    // Markers start hidden; whoever shows an event must activate them.
    marker->gameObject()->SetActive(false);
    return marker->gameObject();
}

// The clickable button and the script sit on the root, while the animator sits on Body. This split
// matters: the poses set a scale around 1, which on the root would replace the world-unit scale,
// and on Body it moves the visible parts together.
engine::GameObject* BuildLevelButton() {
    engine::RectTransform* root = Root("MapLevelButton", {kButtonSize, kButtonSize});
    engine::GameObject* object = root->gameObject();
    auto* button = object->AddComponent<engine::Button>();
    engine::RectTransform* body = UIBuilder::Fill("Body", root->transform());
    auto* animator = body->gameObject()->AddComponent<engine::Animator>();
    AddHighlight(animator);

    engine::RectTransform* glow = UIBuilder::Centered("Glow", body->transform(), {420, 420});
    UIBuilder::Picture(glow, "ui_rays");
    // The rays are more than twice as wide as the button and start hidden.
    glow->gameObject()->SetActive(false);
    engine::Image* face = UIBuilder::Picture(UIBuilder::Fill("Face", body->transform()), "map_level_button",
                                             engine::Color::White(), true);
    engine::RectTransform* locked = UIBuilder::Fill("Deactivated", body->transform());
    UIBuilder::Picture(locked, "map_level_button_locked");
    // This number belongs to the Deactivated group and appears and disappears with it. The
    // script's levelText is the other label, built below.
    UIBuilder::Label(UIBuilder::Centered("Number", locked->transform(), {kButtonSize, 120}, {0, 8}), "0", kNumberSize,
                     engine::Alignment::MiddleCenter, kLockedInk, true);
    locked->gameObject()->SetActive(false);
    engine::Text* number = UIBuilder::Label(UIBuilder::Centered("LevelText", body->transform(), {kButtonSize, 120}, {0, 8}),
                                            "0", kNumberSize, engine::Alignment::MiddleCenter, kNumberInk, true);
    engine::RectTransform* hard = UIBuilder::Centered("HardLevelSymbol", body->transform(), {76, 76}, {0, -86});
    UIBuilder::Picture(hard, "ui_hard_level");
    hard->gameObject()->SetActive(false);

    // The row's centre lies at 104 while the button's edge is at 95, so the stars overhang the
    // face by more than half their height.
    engine::Transform* stars = UIBuilder::Centered("Stars", body->transform(), {kButtonSize, kStarSize}, {0, 104})->transform();
    engine::GameObject* on1 = nullptr;
    engine::GameObject* on2 = nullptr;
    engine::GameObject* on3 = nullptr;
    // The three slots form a shallow arc: the outer ones sit 18 lower than the middle one and turn
    // 18 degrees in opposite directions. The step of 66 equals the star size, so neighbours meet
    // without a gap. These calls also fill on1 to on3, which the script needs below.
    engine::GameObject* off1 = StarSlot(stars, 1, {-66, -10}, 18, on1);
    engine::GameObject* off2 = StarSlot(stars, 2, {0, 8}, 0, on2);
    engine::GameObject* off3 = StarSlot(stars, 3, {66, -10}, -18, on3);

    // Added once the parts exist, and its fields are set only after AddComponent returns. A new
    // part that the script should drive needs its handle assigned here.
    auto* script = object->AddComponent<MapButtonScript>();
    script->levelText = engine::HandleOf(number);
    script->glow = engine::HandleOf(glow->gameObject());
    script->deactivatedVersion = engine::HandleOf(locked->gameObject());
    // The same sprite the face was built with; change both names together, or the button would
    // look different once the script applies its own.
    script->normalButtonSprite = "map_level_button";
    script->hardLevelButtonSprite = "map_level_button_hard";
    script->star1On = engine::HandleOf(on1);
    script->star2On = engine::HandleOf(on2);
    script->star3On = engine::HandleOf(on3);
    script->star1Off = engine::HandleOf(off1);
    script->star2Off = engine::HandleOf(off2);
    script->star3Off = engine::HandleOf(off3);
    // Listed in star order, first to third; the names are those registered in RegisterClips.
    script->starClips = {"map_star_1", "map_star_2", "map_star_3"};
    script->newLevelOpening = "map_level_open";
    script->ps = SpecialFXTemplates::kSparkle;
    script->seasonalEventStamp = engine::HandleOf(Marker("SeasonalEventStamp", body->transform(), {-92, -62}));
    script->butterflyEventSymbol = engine::HandleOf(Marker("ButterflyEventSymbol", body->transform(), {92, -62}));
    script->hardLevelSymbol = engine::HandleOf(hard->gameObject());
    script->image = engine::HandleOf(face);
    script->button = engine::HandleOf(button);
    script->animator = engine::HandleOf(animator);
    return object;
}

// The lock's two moves: it pops open, and it closes again at its new place.
void AddLockMoves(engine::Animator* animator) {
    // The resting pose, with scale and second value both at 1. Close ends on exactly these values.
    animator->AddState({"Locked", 1, true, [](float) { return engine::AnimatorPose{engine::Vec3{1, 1, 1}, 1.0f, {}}; }, {}, {}});
    animator->AddState({"Open", 0.6f, false,
                        [](float t) {
                            // The lock grows while its second pose value falls: halfway through,
                            // the scale is 1.175 and the value 0.5; at the end they are 1.35 and
                            // 0. No following state is named here, unlike in Close.
                            const float s = 1 + 0.35f * t;
                            return engine::AnimatorPose{engine::Vec3{s, s, 1}, 1 - t, {}};
                        },
                        {},
                        {}});
    animator->AddState({"Close", 0.4f, false,
                        [](float t) {
                            // Runs from half size and 0 up to full size and 1. Since that is the
                            // Locked pose, passing on to Locked shows no jump.
                            const float s = 0.5f + 0.5f * t;
                            return engine::AnimatorPose{engine::Vec3{s, s, 1}, t, {}};
                        },
                        "Locked",
                        {}});
    // Unlock starts Open and Lock starts Close; code that fires these triggers must use exactly
    // these words.
    animator->AddTransition({"", "Open", "Unlock", engine::AnimatorCondition::Trigger});
    animator->AddTransition({"", "Close", "Lock", engine::AnimatorCondition::Trigger});
}

engine::GameObject* BuildCloudBarrier() {
    engine::RectTransform* root = Root("MapCloudBarrier", {1536, 100});
    engine::GameObject* object = root->gameObject();
    // The pivot is at the bottom middle, so the bank rises from 60 below the root's centre to 1240
    // above it. It is 264 wider than the root, 132 on either side.
    engine::RectTransform* cloudRect = UIBuilder::Rect("Clouds", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0},
                                                       {1800, 1300}, {0, -60});
    engine::Image* clouds = UIBuilder::Picture(cloudRect, "map_cloud_bank", engine::Color::White(), true);

    engine::RectTransform* panel = UIBuilder::Centered("LockPanel", root->transform(), {260, 260}, {0, 420});
    // Placed on the panel, so the lock and the info button move with it while the clouds and the
    // speech bubble keep still.
    auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
    AddLockMoves(animator);
    UIBuilder::Picture(panel, "map_lock_panel");
    engine::RectTransform* lock = UIBuilder::Centered("LockSymbol", panel->transform(), {150, 150}, {0, 6});
    UIBuilder::Picture(lock, "ui_lock");
    engine::Button* info = UIBuilder::IconButton("InfoButton", panel->transform(), {100, 100}, "ui_info_button");
    // The position is set afterwards because the call above takes none. 130 is half the panel's
    // width, which puts the button's centre on the panel's side edge.
    if (auto* rect = info->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({130, 90});

    // The bubble clears the panel: its lower edge is at 615, the panel's upper edge at 550.
    engine::RectTransform* bubble = UIBuilder::Centered("SpeechBubble", root->transform(), {980, 170}, {0, 700});
    UIBuilder::Picture(bubble, "ui_hint_bubble");
    UIBuilder::Tail(bubble, "ui_hint_bubble_tail", {0.5f, 0});
    engine::RectTransform* row = UIBuilder::Fill("Row", bubble->transform(), 20);
    UIBuilder::Row(row, 18);
    engine::RectTransform* clock = UIBuilder::Centered("ClockSymbol", row->transform(), {90, 90});
    UIBuilder::Ask(clock, 90, 90);
    UIBuilder::Picture(clock, "map_clock");
    engine::RectTransform* textRect = UIBuilder::Centered("SpeechText", row->transform(), {760, 110});
    engine::Text* text = UIBuilder::Label(textRect, "Collect", 62, engine::Alignment::MiddleCenter, UIBuilder::kInk, true);
    UIBuilder::FitLabel(text);
    // Star and count share one parent, so a single handle can show or hide them together.
    engine::RectTransform* starInfo = UIBuilder::Centered("StarInfo", row->transform(), {200, 110});
    UIBuilder::Ask(starInfo, 200, 110);
    UIBuilder::Picture(UIBuilder::Centered("Star", starInfo->transform(), {90, 90}, {-52, 0}), "ui_star_on");
    engine::Text* count = UIBuilder::Label(UIBuilder::Centered("Count", starInfo->transform(), {120, 110}, {50, 0}), "0", 66,
                                           engine::Alignment::MiddleLeft, UIBuilder::kInk, true);

    auto* script = object->AddComponent<CloudBarrierScript>();
    script->clouds = engine::HandleOf(clouds);
    script->lockPanel = engine::HandleOf(panel->gameObject());
    script->lockSymbol = engine::HandleOf(lock->gameObject());
    script->speechBubble = engine::HandleOf(bubble->gameObject());
    script->infoButton = engine::HandleOf(info);
    script->speechBubbleText = engine::HandleOf(text);
    script->speechBubbleStarInfo = engine::HandleOf(starInfo->gameObject());
    script->speechBubbleStarCount = engine::HandleOf(count);
    script->clockSymbol = engine::HandleOf(clock->gameObject());
    script->lockAnimator = engine::HandleOf(animator);
    // These three names must also stay equal to the ones in RegisterClips.
    script->lockOpen = "map_lock_open";
    script->cameraTransitionIn = "map_camera_in";
    script->cameraTransitionOut = "map_camera_out";
    script->ps = SpecialFXTemplates::kSparkle;
    return object;
}

void RegisterClips() {
    using engine::AudioRecipe;
    using engine::Waveform;
    const auto add = [](const char* name, const AudioRecipe& recipe) {
        // A name that is already registered keeps its clip, so a repeated run adds nothing and an
        // earlier registration wins over the recipe here.
        if (!engine::AudioClips::Has(name)) engine::AudioClips::Register(name, recipe);
    };
    const engine::AudioEnvelope chime{0.005f, 0.12f, 0.4f, 0.25f};
    // Used by the two long background clips; the short effects share the chime envelope above.
    const engine::AudioEnvelope pad{0.8f, 0.5f, 0.8f, 0.8f};
    add("map_birds", {4.0f, {{Waveform::Sine, 2600, 0.25f}, {Waveform::Sine, 3400, 0.15f}, {Waveform::Noise, 900, 0.05f}},
                      pad, 1.3f, 0.12f, 3});
    add("map_space", {5.0f, {{Waveform::Sine, 110, 0.6f}, {Waveform::Sine, 165, 0.35f}, {Waveform::Triangle, 220, 0.15f}},
                      pad, 1.02f, 0.18f, 1});
    // The star tones climb from 880 to 988 to 1175, so the stars sound as a rising run. In each of
    // them the second wave has twice the frequency of the first, an octave higher.
    add("map_star_1", {0.35f, {{Waveform::Sine, 880, 1}, {Waveform::Sine, 1760, 0.3f}}, chime, 1.2f, 0.35f, 1});
    add("map_star_2", {0.35f, {{Waveform::Sine, 988, 1}, {Waveform::Sine, 1976, 0.3f}}, chime, 1.2f, 0.35f, 1});
    add("map_star_3", {0.45f, {{Waveform::Sine, 1175, 1}, {Waveform::Sine, 2350, 0.3f}}, chime, 1.3f, 0.35f, 1});
    add("map_level_open", {0.5f, {{Waveform::Triangle, 523, 1}, {Waveform::Sine, 1046, 0.4f}}, chime, 1.5f, 0.35f, 1});
    add("map_lock_open", {0.6f, {{Waveform::Square, 392, 0.4f}, {Waveform::Sine, 784, 0.8f}}, chime, 1.6f, 0.3f, 1});
    // Made as a pair with the next clip: 300 goes with 2.0 here, 600 with 0.5 there. Retune them
    // together.
    add("map_camera_in", {0.4f, {{Waveform::Noise, 0, 0.5f}, {Waveform::Sine, 300, 0.3f}}, chime, 2.0f, 0.2f, 5});
    add("map_camera_out", {0.4f, {{Waveform::Noise, 0, 0.5f}, {Waveform::Sine, 600, 0.3f}}, chime, 0.5f, 0.2f, 6});
}

}  // namespace

// Hands over the builder functions without calling them, so no object is created at this point.
// The template names match the names given to the root objects.
void RegisterAll() {
    engine::Templates::Register("MapLevelButton", BuildLevelButton);
    engine::Templates::Register("MapCloudBarrier", BuildCloudBarrier);
    RegisterClips();
}

}  // namespace MapTemplates
