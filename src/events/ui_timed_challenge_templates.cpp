/*
 * Builds the object trees for the timed event column and its buttons in code, and registers the
 * two builders by name so that they can be instantiated like any other template. The column is an
 * empty container that its script fills later. A button starts from the shared side button, gets a
 * ring-shaped meter and a particle burst on its face, and ends with its parts wired into the
 * script's fields.
 */
#include "events/ui_timed_challenge_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/ui_timed_challenge_panel_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_map_hud_templates.h"
#include "ui/ui_map_side_button_template.h"

namespace {

using engine::Color;

// Track, fill and pointer share this size and the same centre, which keeps the three pictures
// lined up.
constexpr float kMeterSize = 250;
constexpr float kSideMargin = 20;

// The burst stays silent after creation, since neither play on awake nor looping is set; whoever
// holds the returned pointer has to start it.
engine::ParticleSystem* AddBurst(engine::Transform* parent) {
    engine::RectTransform* rect = UIBuilder::Centered("Burst", parent, {10, 10});
    auto* ps = rect->gameObject()->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.looping = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = engine::ParticleRange::Between(0.4f, 0.8f);
    ps->main.startSpeed = engine::ParticleRange::Between(300, 700);
    ps->main.startSize = engine::ParticleRange::Between(30, 70);
    ps->main.startRotation = engine::ParticleRange::Between(0, 360);
    ps->main.startColors = {Color{1, 0.93f, 0.55f, 1}, Color{0.65f, 0.96f, 0.42f, 1}, Color::White()};
    ps->emission.bursts = {{0, 24}};
    ps->shape.radius = 60;
    // Particles stay opaque for the first 60 percent of their life and then fade out: one that
    // lives 0.5 seconds starts fading at 0.3.
    ps->colorOverLifetime = {{{0, Color::White()}, {0.6f, Color::White()}, {1, Color::White().WithAlpha(0)}}};
    ps->sizeOverLifetime = {{{0, 1}, {1, 0.3f}}};
    ps->renderer.sprite = "fx_sparkle";
    ps->renderer.sortingLayerName = "UIDefault";
    return ps;
}

}  // namespace

void UITimedChallengeTemplates::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        // A name that is already registered keeps its existing builder.
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add("UITimedChallengePanel", &BuildPanel);
    add("UITimedChallengeButton", &BuildButton);
}

engine::GameObject* UITimedChallengeTemplates::BuildPanel() {
    // The left column under the top row, across from the side panel.
    engine::RectTransform* root =
        UIBuilder::Rect("UITimedChallengePanel", nullptr, {0, 1}, {0, 1}, {0, 1},
                        {UIMapSideButtonTemplate::kWidth, 1500}, {kSideMargin, -UIMapHudTemplates::kBelowTopRow});
    auto* panel = root->gameObject()->AddComponent<UITimedChallengePanelScript>();
    UIBuilder::Column(root, 24, false, engine::Alignment::UpperCenter);
    // The root is its own button container, so buttons parented to it are laid out directly by the
    // column above.
    panel->buttonContainer = root->transform();
    return root->gameObject();
}

engine::GameObject* UITimedChallengeTemplates::BuildButton() {
    UIMapSideButtonTemplate::Parts parts = UIMapSideButtonTemplate::Build("UITimedChallengeButton", "", "");
    auto* script = parts.root->gameObject()->AddComponent<UITimedChallengeButtonScript>();
    engine::Transform* face = parts.face->transform();

    engine::RectTransform* track = UIBuilder::Centered("MeterTrack", face, {kMeterSize, kMeterSize});
    UIBuilder::Picture(track, "te_meter_track");
    engine::RectTransform* fill = UIBuilder::Centered("Meter", face, {kMeterSize, kMeterSize});
    engine::Image* meter = UIBuilder::Picture(fill, "te_meter_fill");
    meter->SetType(engine::ImageType::Filled);
    // The script's fill range, 0.095 to 0.905, leaves 0.095 free at either end, so starting at the
    // bottom centres the gap there.
    meter->SetFillOrigin(engine::FillOrigin::Bottom);
    meter->SetFillClockwise(true);
    engine::RectTransform* pointer = UIBuilder::Centered("Pointer", face, {kMeterSize, kMeterSize});
    UIBuilder::Picture(pointer, "te_meter_pointer");
    // The badge stays on top of the ring.
    parts.attentionTag->transform()->SetAsLastSibling();

    // The script's part pointers start out null and are filled here, so a new part needs a line in
    // this block too.
    script->mapScreenButton = parts.mapScreenButton;
    script->button = parts.button;
    script->progressMeter = meter;
    script->progressPointer = pointer->transform();
    script->animator = parts.animator;
    script->ps = AddBurst(face);
    script->timerText = parts.timerText;
    script->buttonSymbol = parts.buttonSymbol;
    script->buttonSymbolForeground = parts.buttonSymbolForeground;
    script->buttonBg = parts.buttonBg;
    script->attentionTag = parts.attentionTag;
    script->clock = parts.clock;
    return parts.root->gameObject();
}
