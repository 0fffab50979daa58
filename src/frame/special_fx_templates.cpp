/*
 * Builds the template objects for the effects and ties them to the manager by name. Register hands
 * the builder functions to the template store, and Assign writes the same names into the manager,
 * which later instantiates by them. The particle builders start from a silent system in the
 * effects layer. Those meant as one-shots then turn on self-play through Burst, while the star,
 * ring and generic systems wait for the manager to emit.
 */
#include "frame/special_fx_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/particles/lightning_bolt.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/special_fx_manager.h"

namespace {

using engine::Color;
using engine::ParticleRange;

// The manager writes the same layer name as a literal when it sets up a generic emitter, so a
// change here has to be made there too.
constexpr const char* kEffectsLayer = "SpecialFX";
constexpr const char* kPopupLayer = "UIPopup";

// A system that emits only when asked, in the effects layer.
engine::ParticleSystem* NewSystem(const char* name, const char* sprite, int sortingOrder) {
    engine::ParticleSystem* system = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.looping = false;
    system->main.startSpeed = ParticleRange::Constant(0);
    system->renderer.sprite = sprite;
    system->renderer.sortingLayerName = kEffectsLayer;
    system->renderer.sortingOrder = sortingOrder;
    return system;
}

// Full strength for most of the life, then fading out.
engine::ParticleGradient FadeOut(const Color& color, float fadeFrom) {
    // The colour holds until fadeFrom, a share of the lifetime that must lie between 0 and 1. With
    // a life of 0.6 seconds and fadeFrom 0.6, fading starts at 0.36. Only alpha changes in the
    // last key, so the hue stays.
    return {{{0, color}, {fadeFrom, color}, {1, color.WithAlpha(0)}}};
}

// A one-shot: plays a burst as soon as it exists.
void Burst(engine::ParticleSystem* system, int count, float lifetime) {
    // Reverses the setting made by NewSystem, so Burst has to run after it. The manager only
    // instantiates these effects and never emits into them.
    system->main.playOnAwake = true;
    system->main.duration = 0.5f;
    // Kept constant because the manager derives the removal time from this single value.
    system->main.startLifetime = ParticleRange::Constant(lifetime);
    system->emission.bursts = {{0, count}};
}

engine::GameObject* StarEffect() {
    engine::ParticleSystem* stars = NewSystem(SpecialFXTemplates::kStar, "fx_star", 10);
    // No burst is set: nothing shows until the manager emits, with a velocity of its own for each
    // star.
    stars->main.startLifetime = ParticleRange::Constant(0.6f);
    stars->main.startSize = ParticleRange::Between(0.3f, 0.5f);
    stars->main.startRotation = ParticleRange::Between(0, 360);
    stars->main.rotationSpeed = ParticleRange::Between(-360, 360);
    stars->main.gravityModifier = 0.3f;
    stars->colorOverLifetime = FadeOut(Color::White(), 0.6f);
    stars->sizeOverLifetime = {{{0, 1}, {1, 0.35f}}};
    return stars->gameObject();
}

engine::GameObject* RingEffect() {
    // Order 9 against the star's 10 keeps the two apart in the layer when a pop shows both.
    engine::ParticleSystem* ring = NewSystem(SpecialFXTemplates::kRing, "fx_ring", 9);
    ring->main.startLifetime = ParticleRange::Constant(0.35f);
    ring->main.startSize = ParticleRange::Constant(0.6f);
    ring->colorOverLifetime = FadeOut(Color::White().WithAlpha(0.9f), 0.3f);
    // Grows from 0.6 * 0.6 = 0.36 to 0.6 * 2.4 = 1.44 over 0.35 seconds, while the fade already
    // starts at about 0.1.
    ring->sizeOverLifetime = {{{0, 0.6f}, {1, 2.4f}}};
    return ring->gameObject();
}

engine::GameObject* SparkleEffect() {
    engine::ParticleSystem* sparkles = NewSystem(SpecialFXTemplates::kSparkle, "fx_sparkle", 11);
    // A lifetime of 0.8 seconds makes the manager remove the object after 2.
    Burst(sparkles, 14, 0.8f);
    sparkles->main.startSpeed = ParticleRange::Between(1, 3);
    sparkles->main.startSize = ParticleRange::Between(0.25f, 0.5f);
    sparkles->main.rotationSpeed = ParticleRange::Between(-180, 180);
    sparkles->shape.radius = 0.2f;
    sparkles->colorOverLifetime = FadeOut(Color::White(), 0.5f);
    // Swells to full size in the first fifth of the life, 0.16 seconds, then shrinks to a fifth of
    // it.
    sparkles->sizeOverLifetime = {{{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}};
    return sparkles->gameObject();
}

engine::GameObject* GlassEffect() {
    engine::ParticleSystem* shards = NewSystem(SpecialFXTemplates::kGlass, "fx_glass_shard", 12);
    Burst(shards, 12, 0.9f);
    shards->main.startSpeed = ParticleRange::Between(2, 5);
    shards->main.startSize = ParticleRange::Between(0.15f, 0.35f);
    shards->main.startRotation = ParticleRange::Between(0, 360);
    shards->main.rotationSpeed = ParticleRange::Between(-540, 540);
    // The strongest pull of these templates, five times that of stars and confetti, so the shards
    // drop rather than float.
    shards->main.gravityModifier = 1.5f;
    shards->shape.radius = 0.3f;
    shards->colorOverLifetime = FadeOut(Color::White(), 0.7f);
    return shards->gameObject();
}

engine::GameObject* ConfettiEffect() {
    engine::ParticleSystem* confetti = NewSystem(SpecialFXTemplates::kConfetti, "fx_confetti", 20);
    Burst(confetti, 50, 4.0f);
    // Has to follow Burst, which sets 0.5. The longer time lets the steady rate add about 45 * 1.2
    // = 54 pieces to the first 50.
    confetti->main.duration = 1.2f;
    confetti->emission.rateOverTime = 45;
    confetti->main.startSpeed = ParticleRange::Between(1, 3);
    confetti->main.startSize = ParticleRange::Between(0.15f, 0.3f);
    confetti->main.startRotation = ParticleRange::Between(0, 360);
    confetti->main.rotationSpeed = ParticleRange::Between(-400, 400);
    confetti->main.gravityModifier = 0.3f;
    // Each parsed colour is dereferenced at once, so every string here must be a valid colour.
    confetti->main.startColors = {*Color::FromHex("#ff5fa2"), *Color::FromHex("#ffd23f"), *Color::FromHex("#4fd8ff"),
                                  *Color::FromHex("#7ee05a"), *Color::FromHex("#b27bff"), *Color::FromHex("#ff9a3c")};
    // A wide, flat box that emits downward, suited to the point above the middle of the view where
    // the manager puts it.
    confetti->shape.kind = engine::ParticleShapeKind::Box;
    confetti->shape.boxSize = {7, 0.5f};
    confetti->shape.direction = {0, -1};
    confetti->colorOverLifetime = FadeOut(Color::White(), 0.85f);
    return confetti->gameObject();
}

engine::GameObject* GenericParticleEmitter() {
    // Sprite and order are only placeholders: the manager sets both for each particle kind. Its
    // orders count up from 1, so the ninth kind would share the ring's 9.
    engine::ParticleSystem* emitter = NewSystem(SpecialFXTemplates::kGenericEmitter, "", 0);
    emitter->main.startLifetime = ParticleRange::Constant(0.7f);
    emitter->main.startRotation = ParticleRange::Between(0, 360);
    emitter->main.rotationSpeed = ParticleRange::Between(-270, 270);
    // The base value that EmitParticles multiplies by its scale for the length of a call. No start
    // size is set here, as that method passes one with each particle.
    emitter->main.gravityModifier = 1;
    emitter->colorOverLifetime = FadeOut(Color::White(), 0.6f);
    return emitter->gameObject();
}

// A full-screen panel over the game with the praise text in it; the text is
// the one that rises.
engine::GameObject* ComplimentPanel() {
    engine::GameObject* panel = engine::GameObject::Create(SpecialFXTemplates::kCompliment);
    auto* canvas = panel->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(kPopupLayer);
    canvas->SetSortingOrder(50);
    auto* scaler = panel->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1536, 2048});
    // Matching the height alone keeps the panel 2048 units tall whatever the screen's shape. The
    // rise of the text is computed in these units, so another reference height would change its
    // pace.
    scaler->SetMatchWidthOrHeight(1);

    // The text must sit below the panel: the manager measures the panel's own rectangle and moves
    // the text's transform inside it.
    engine::GameObject* label = engine::GameObject::Create("ComplimentText", panel->transform());
    auto* rect = label->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1080, 250});
    // On the same object as the text, so the ribbon rises with it.
    auto* ribbon = label->AddComponent<engine::Image>();
    ribbon->SetSprite("fx_compliment_ribbon");
    // Off here and on the text, so that the praise does not catch input meant for the game
    // underneath.
    ribbon->SetRaycastTarget(false);
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(120);
    text->SetBold(true);
    text->SetWrapping(false);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    text->SetRaycastTarget(false);
    const Color gold = *Color::FromHex("#ffe066");
    text->SetColorGradient(engine::ColorGradient{Color::White(), Color::White(), gold, gold});
    return panel;
}

engine::GameObject* LightningBolt() {
    engine::GameObject* root = engine::GameObject::Create(SpecialFXTemplates::kLightningBolt);
    // The sorting order is left as it is; the manager adds 5 to it on each new bolt.
    auto* bolt = root->AddComponent<engine::LightningBolt>();
    bolt->sprite = "fx_bolt";
    bolt->width = 0.45f;
    bolt->segments = 10;
    bolt->jaggedness = 0.09f;
    // At 60 frames a second the bolt changes its shape 20 times a second.
    bolt->framesPerRedraw = 3;
    bolt->sortingLayerName = kEffectsLayer;
    return root;
}

}  // namespace

// Has to run before the manager first asks for an effect. A new template needs a line here and, if
// the manager uses it, one in Assign.
void SpecialFXTemplates::Register() {
    engine::Templates::Register(kStar, StarEffect);
    engine::Templates::Register(kRing, RingEffect);
    engine::Templates::Register(kSparkle, SparkleEffect);
    engine::Templates::Register(kGlass, GlassEffect);
    engine::Templates::Register(kConfetti, ConfettiEffect);
    engine::Templates::Register(kGenericEmitter, GenericParticleEmitter);
    engine::Templates::Register(kCompliment, ComplimentPanel);
    engine::Templates::Register(kLightningBolt, LightningBolt);
}

void SpecialFXTemplates::Assign(SpecialFXManager& manager) {
    manager.starEffect = kStar;
    manager.ringEffect = kRing;
    manager.sparkleEffect = kSparkle;
    manager.glassEffect = kGlass;
    manager.confettiEffect = kConfetti;
    manager.genericParticleEmitter = kGenericEmitter;
    manager.complimentPrefab = kCompliment;
    manager.lightningBoltPrefab = kLightningBolt;
}
