/*
 * Simulates a particle system and turns its living particles into draw requests. Step first ages,
 * moves and removes particles, then, while playing, hands the stretch of cycle time that passed to
 * RunEmission. That turns bursts and the rate into counts for Emit, which makes each particle with
 * Born and stores it through Add, where the cap applies. Play resets cycleTime_ and rateCarry_,
 * which carry the emission from one step to the next. Draw only reads the particles, so it can run
 * at any point between steps.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particles/effect_draw_target.h"
#include "engine/render/particles/effect_system.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Frame times do not add up exactly; a life that ends within this much of a
// frame ends on that frame.
constexpr float kLifeTolerance = 1e-4f;
// Frame times add up to a hair below whole particles.
constexpr float kRateTolerance = 1e-4f;
// A shorter cycle would make a looping system spin through cycles in one step.
constexpr float kShortestCycle = 0.01f;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A lifetime of zero or less counts as fully lived, which avoids dividing by zero.
float LifeFraction(const Particle& particle) {
    return particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
}

}  // namespace

void ParticleSystem::OnEnable() {
    EffectSystem::EnsureRegistered();
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) Clear();
}

// A constant range takes nothing from random_, so turning a constant into a real range shifts
// every later pick made from the same seed.
float ParticleSystem::Pick(const ParticleRange& range) {
    return range.isConstant() ? range.min : random_.Range(range.min, range.max);
}

// The order of the picks (shape, speed, size, rotation, spin, colour, lifetime) decides what a
// seed produces; reordering them changes every seeded effect.
Particle ParticleSystem::Born() {
    Vec2 offset;
    Vec2 direction = shape.direction.Normalized();
    // A circle ignores shape.direction: each particle flies outward along the ray it starts on.
    if (shape.kind == ParticleShapeKind::Circle) {
        const float radians = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {std::cos(radians), std::sin(radians)};
        // The square root spreads the starts evenly over the disc.
        offset = direction * (shape.radius * std::sqrt(random_.Value()));
    } else {
        // Taking away 0.5 centres the box on the origin: a pick of 0.25 with a width of 4 starts
        // at x = -1.
        offset = {(random_.Value() - 0.5f) * shape.boxSize.x, (random_.Value() - 0.5f) * shape.boxSize.y};
    }
    Particle particle;
    particle.position = Vec3(offset);
    particle.velocity = Vec3(direction) * Pick(main.startSpeed);
    // World particles are converted once, at birth, so they stay behind when the object moves on.
    // Local ones stay in the object's space and are converted in Draw.
    if (main.simulationSpace == ParticleSpace::World) {
        particle.position = transform()->TransformPoint(particle.position);
        particle.velocity = transform()->localToWorldMatrix().MultiplyVector(particle.velocity);
    }
    particle.startSize = Pick(main.startSize);
    particle.rotation = Pick(main.startRotation);
    particle.rotationSpeed = Pick(main.rotationSpeed);
    if (!main.startColors.empty()) {
        const int count = static_cast<int>(main.startColors.size());
        // The pick is used as an index, so Range(0, count) has to leave count itself out. A single
        // colour costs no pick.
        particle.startColor = main.startColors[static_cast<std::size_t>(count == 1 ? 0 : random_.Range(0, count))];
    }
    particle.lifetime = Pick(main.startLifetime);
    return particle;
}

void ParticleSystem::Add(const Particle& particle) {
    // At the cap the new particle is dropped and the old ones stay. Its random picks have been
    // used by then.
    if (particleCount() >= main.maxParticles) return;
    particles_.push_back(particle);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Add(Born());
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) {
        // Born runs in full even when values are given, so overrides do not shift the random
        // sequence. They replace values already in simulation space and are not transformed.
        Particle particle = Born();
        if (params.position) particle.position = *params.position;
        if (params.velocity) particle.velocity = *params.velocity;
        if (params.startSize) particle.startSize = *params.startSize;
        Add(particle);
    }
}

void ParticleSystem::RunEmission(float from, float to) {
    const std::size_t before = particles_.size();
    for (const ParticleBurst& burst : emission.bursts) {
        // The end is exclusive, so a burst on the border between two steps fires once, in the
        // later one.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    rateCarry_ += emission.rateOverTime * (to - from);
    // At a rate of 10 and steps of 0.25 s the carry is 2.5, so 2 are made and 0.5 stays; the next
    // step reaches 3. A carry of 2.99995 also gives 3 and leaves a tiny negative rest, so nothing
    // is gained over time.
    const int due = static_cast<int>(std::floor(rateCarry_ + kRateTolerance));
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
    // Made by this step itself: they age from the next one.
    for (std::size_t i = before; i < particles_.size(); ++i) particles_[i].fresh = false;
}

void ParticleSystem::Step(float seconds) {
    const Vec3 gravity{0, -kGravity * main.gravityModifier, 0};
    std::erase_if(particles_, [&](Particle& particle) {
        // Particles from an Emit call between steps sit out one step here; those made by
        // RunEmission have the flag cleared already and age at once.
        if (particle.fresh) {
            particle.fresh = false;
            return false;
        }
        particle.age += seconds;
        if (particle.age >= particle.lifetime - kLifeTolerance) return true;
        // Velocity changes before position, so the move uses the new speed: from rest with
        // modifier 1, a 0.1 s step gives -0.981 and moves the particle by -0.0981.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.rotationSpeed * seconds;
        return false;
    });

    if (!playing_) return;
    const float duration = std::max(main.duration, kShortestCycle);
    float to = cycleTime_ + seconds;
    if (to < duration) {
        RunEmission(cycleTime_, to);
        cycleTime_ = to;
        return;
    }
    RunEmission(cycleTime_, duration);
    // The rest of the step past the end is dropped, and living particles play out in later steps.
    if (!main.looping) {
        playing_ = false;
        return;
    }
    // A long step may cover several cycles. With a duration of 1, a cycle time of 0.9 and a step
    // of 2.3, the tail from 0.9 runs first, then two full cycles, then 0 to 0.2.
    for (to -= duration; to >= duration; to -= duration) RunEmission(0, duration);
    RunEmission(0, to);
    cycleTime_ = to;
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return Multiply(particle.startColor, colorOverLifetime.Evaluate(LifeFraction(particle)));
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * sizeOverLifetime.Evaluate(LifeFraction(particle));
}

void ParticleSystem::Draw(DrawList& list) const {
    if (renderer.sprite.empty() || particles_.empty()) return;
    const EffectDrawTarget target =
        EffectDrawTarget::For(*gameObject(), renderer.sortingLayerName, renderer.sortingOrder);
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const AffineMatrix& toWorld = transform()->localToWorldMatrix();
    for (const Particle& particle : particles_) {
        Quad quad = CenteredSquare(particle.position.xy(), CurrentSize(particle), particle.rotation);
        if (local) {
            // Moving the corners rather than the centre lets the object's rotation and scale reach
            // local particles; world ones are drawn at their own size.
            for (Vec2& corner : quad.corners) corner = toWorld.MultiplyPoint(Vec3(corner, particle.position.z)).xy();
        }
        target.Add(list, renderer.sprite, quad, CurrentColor(particle));
    }
}

}  // namespace engine
