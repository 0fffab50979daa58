/*
 * Serves effects in three ways, and the choice decides who cleans up. Bursts at a position go to
 * shared systems held by handle: built on first use, used again by later calls, and built anew
 * once the handle no longer finds them. Bursts under a parent get a new object each time, removed
 * after a fixed delay. Glass, game-over and confetti effects are self-playing one-shots, removed
 * after a multiple of their particle lifetime. A missing system ends the call with nothing
 * emitted.
 */
#include "frame/special_fx_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/particles/delayed_destroy.h"
#include "frame/persistent_singleton.h"
#include "frame/root_component_instance.h"

SpecialFXManager* SpecialFXManager::instance = nullptr;

namespace {

// Must outlast the particles of a child system: stars live 0.6 seconds and rings 0.35 in their
// templates.
constexpr float kChildSystemSeconds = 3.0f;
// Leaves room for particles born late in the emission. Confetti emits for 1.2 seconds and lives 4,
// so its last piece ends at 5.2, well before removal at 2.5 * 4 = 10.
constexpr float kOneShotLifetimes = 2.5f;
constexpr int kLargePopCount = 15;
constexpr float kLargePopSpeed = 10.0f;

// Passes null through, so a failed instantiation and an object without a particle system look the
// same to the callers.
engine::ParticleSystem* SystemOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
}

float Draw(float limit) {
    return engine::Random::Range(-limit, limit);
}

// Each axis is drawn on its own, so the vectors fill a cube rather than a sphere: with a limit of
// 10 the length can come close to 17.3.
engine::Vec3 DrawVector(float limit) {
    const float x = Draw(limit);
    const float y = Draw(limit);
    const float z = Draw(limit);
    return {x, y, z};
}

}  // namespace

void SpecialFXManager::ResetRunState() {
    instance = nullptr;
}

void SpecialFXManager::Awake() {
    ClaimRootComponentInstance(instance, this, "SpecialFXManager");
    particleEmitterDict.clear();
}

void SpecialFXManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

// Takes the handle field by reference and refills it, so the next call finds the new system. A raw
// pointer could not tell that the object had gone with its scene.
engine::ParticleSystem* SpecialFXManager::SharedSystem(engine::Handle<engine::ParticleSystem>& system,
                                                       const std::string& templateName) {
    if (engine::ParticleSystem* alive = system.Get()) return alive;
    engine::ParticleSystem* made = SystemOf(engine::Templates::Instantiate(templateName, engine::Vec3{}));
    system = engine::HandleOf(made);
    return made;
}

engine::GameObject* SpecialFXManager::ChildSystem(const std::string& templateName, engine::Transform* parent) {
    engine::GameObject* object = engine::Templates::Instantiate(templateName, parent);
    engine::DestroyAfterDelay(object, kChildSystemSeconds);
    return object;
}

void SpecialFXManager::PopEffect(engine::Vec3 position) {
    EmitStars(position, 3, 2);
    EmitRing(position);
}

// Unlike the version with a position, this makes two new objects per call and leaves the shared
// systems alone.
void SpecialFXManager::PopEffect(engine::Transform* parent) {
    EmitStars(parent, 6, 2);
    EmitRing(parent);
}

void SpecialFXManager::EmitStars(engine::Vec3 position, int count, float speed) {
    engine::ParticleSystem* stars = SharedSystem(starPS, starEffect);
    if (stars == nullptr) return;
    for (int i = 0; i < count; ++i) stars->Emit(engine::EmitParams{position, DrawVector(speed), std::nullopt});
}

void SpecialFXManager::EmitStars(engine::Transform* parent, int count, float speed) {
    engine::GameObject* object = ChildSystem(starEffect, parent);
    engine::ParticleSystem* stars = SystemOf(object);
    if (stars == nullptr) return;
    object->transform()->SetParent(parent, true);
    for (int i = 0; i < count; ++i) stars->Emit(engine::EmitParams{engine::Vec3{}, DrawVector(speed), std::nullopt});
}

void SpecialFXManager::EmitRing(engine::Vec3 position) {
    if (engine::ParticleSystem* ring = SharedSystem(ringPS, ringEffect)) {
        ring->Emit(engine::EmitParams{position, std::nullopt, std::nullopt});
    }
}

void SpecialFXManager::EmitRing(engine::Transform* parent) {
    if (engine::ParticleSystem* ring = SystemOf(ChildSystem(ringEffect, parent))) {
        ring->Emit(engine::EmitParams{engine::Vec3{}, std::nullopt, std::nullopt});
    }
}

void SpecialFXManager::LargePopEffect(engine::Vec3 position) {
    engine::ParticleSystem* stars = SharedSystem(starPS, starEffect);
    if (stars == nullptr) return;
    for (int i = 0; i < kLargePopCount; ++i) {
        const engine::Vec3 velocity = DrawVector(kLargePopSpeed);
        const float size = engine::Random::Range(1.0f, 2.0f);
        stars->Emit(engine::EmitParams{position, velocity, size});
    }
}

engine::ParticleSystem* SpecialFXManager::InstantiateParticles(const std::string& templateName,
                                                               engine::Vec3 position) {
    engine::GameObject* object = engine::Templates::Instantiate(templateName, position);
    engine::ParticleSystem* system = SystemOf(object);
    if (system == nullptr) return nullptr;
    // Reads the lifetime as one constant, so a template used here needs a constant start lifetime,
    // as Burst sets it. Glass, at 0.9 seconds, is removed after 2.25.
    engine::DestroyAfterDelay(object, kOneShotLifetimes * system->main.startLifetime.constant());
    return system;
}

void SpecialFXManager::GlassEffect(engine::Vec3 position) {
    InstantiateParticles(glassEffect, position);
}

void SpecialFXManager::GameOverEffect(engine::Vec3 position) {
    InstantiateParticles(sparkleEffect, position);
}

void SpecialFXManager::ConfettiEffect() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::Vec3 position = camera->ViewportToWorldPoint({0.5f, 1.0f, 0.0f});
    // Scales the world coordinate, so it lifts the point only while the view's upper edge lies
    // above zero: 5 becomes 5.5.
    position.y *= 1.1f;
    InstantiateParticles(confettiEffect, position);
}

// The sprite is applied only when the emitter is built; a later call with the same particlesID and
// another material keeps the first sprite while that emitter lives.
engine::ParticleSystem* SpecialFXManager::Emitter(const std::string& particlesID, const std::string& material) {
    engine::Handle<engine::ParticleSystem>& entry = particleEmitterDict[particlesID];
    if (engine::ParticleSystem* alive = entry.Get()) return alive;
    engine::ParticleSystem* made = SystemOf(engine::Templates::Instantiate(genericParticleEmitter, engine::Vec3{}));
    entry = engine::HandleOf(made);
    if (made == nullptr) return nullptr;
    made->renderer.sprite = material;
    made->renderer.sortingLayerName = "SpecialFX";
    // The lookup above has already added the key, so the first kind gets order 1 and the second 2.
    made->renderer.sortingOrder = static_cast<int>(particleEmitterDict.size());
    return made;
}

// The scale applies to spread, speed, size and gravity together, so the burst keeps its shape.
// With scale 0.5, a spread of 0.4 gives offsets within 0.2 and a speed of 4 gives at most 2 per
// axis.
void SpecialFXManager::EmitParticles(const std::string& particlesID, const std::string& material,
                                     engine::Vec3 position, int count, float speed, float spread,
                                     float minStartSize, float maxStartSize, float scale) {
    engine::ParticleSystem* emitter = Emitter(particlesID, material);
    if (emitter == nullptr) return;
    // Put back, not divided back: a scale of 0 would leave NaN behind.
    const float savedGravity = emitter->main.gravityModifier;
    emitter->main.gravityModifier = savedGravity * scale;
    for (int i = 0; i < count; ++i) {
        const engine::Vec3 offset = DrawVector(spread * scale);
        const engine::Vec3 velocity = DrawVector(speed * scale);
        const float size = engine::Random::Range(minStartSize * scale, maxStartSize * scale);
        emitter->Emit(engine::EmitParams{position + offset, velocity, size});
    }
    // The emitter is shared by later calls of this kind. Without this step two calls at scale 0.5
    // would leave a quarter of the gravity.
    emitter->main.gravityModifier = savedGravity;
}
