#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace engine {

// A value each particle takes when it is born: a constant, or a uniform
// pick between two constants.
struct ParticleRange {
    float min = 0;
    float max = 0;

    static constexpr ParticleRange Constant(float value) { return {value, value}; }
    static constexpr ParticleRange Between(float low, float high) { return {low, high}; }
    constexpr bool isConstant() const { return min == max; }
    // The value of a constant range (the low end of any other).
    constexpr float constant() const { return min; }
};

// Colours along a particle's life (0 at birth, 1 at death), blended linearly
// between keys; before the first key and after the last the end keys hold.
// No keys: white.
struct ParticleGradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float lifeFraction) const;
};

// A factor along a particle's life, blended linearly between keys. No keys: 1.
struct ParticleCurve {
    struct Key {
        float time = 0;
        float value = 1;
    };
    std::vector<Key> keys;

    float Evaluate(float lifeFraction) const;
};

// Particles emitted at once, seconds after the system starts playing (and in
// every later cycle of a looping system).
struct ParticleBurst {
    float time = 0;
    int count = 1;
};

enum class ParticleShapeKind {
    Circle,  // from within the radius, outwards from the centre (any direction at the centre)
    Box,     // from anywhere in the box, all along one direction
};

// Where the system's own emission puts new particles and which way they fly.
struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Circle;
    float radius = 0;
    Vec2 boxSize;
    Vec2 direction{0, 1};
};

// Local: particles live in the system's own space and move with it.
// World: they stay where they were born when the system moves.
enum class ParticleSpace { Local, World };

// What every particle starts with and how the system plays.
struct ParticleMain {
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = ParticleRange::Constant(5);
    ParticleRange startSpeed = ParticleRange::Constant(5);
    ParticleRange startSize = ParticleRange::Constant(1);
    ParticleRange startRotation = ParticleRange::Constant(0);  // degrees
    ParticleRange rotationSpeed = ParticleRange::Constant(0);  // degrees per second
    // Each particle takes one of these at random; none means white.
    std::vector<Color> startColors{Color::White()};
    // Times the standard gravity (9.81 units per second squared, downwards).
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
};

// The system's own emission while it plays.
struct ParticleEmission {
    float rateOverTime = 0;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// How particles are drawn: one square sprite each, sorted like any sprite.
struct ParticleRenderer {
    std::string sprite;  // the "material": a sprite of the sprite library
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
