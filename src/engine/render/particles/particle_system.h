#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_set.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles/particle_settings.h"

namespace engine {

// One live particle, in the system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float startSize = 1;
    float rotation = 0;       // degrees
    float rotationSpeed = 0;  // degrees per second
    Color startColor;
    float lifetime = 1;
    float age = 0;
    // Born since the last step: it starts ageing with the next frame, so a
    // particle shows for its whole lifetime whenever in the frame it is made.
    bool fresh = true;
};

// Values for one explicit emission; what is left out comes from the
// system's settings as for its own emission.
struct EmitParams {
    std::optional<Vec3> position;
    std::optional<Vec3> velocity;
    std::optional<float> startSize;
};

// A system of short-lived sprites, usually made from a template whose
// builder fills in the modules below. Particles move, fall by the gravity
// modifier, age by the game's time and are drawn each frame, as world sprites
// or, inside a UI canvas, as images on the canvas's screen. Emit works
// whether or not the system plays; playing only drives its own emission
// (rate and bursts).
class ParticleSystem final : public Component {
  public:
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;
    ParticleRenderer renderer;

    // Starts the emission cycle from its beginning (bursts at time 0 fire
    // with the next step). Playing already: nothing changes.
    void Play();
    // Ends the emission; the living particles play out unless cleared.
    void Stop(bool clearParticles = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }

    // count particles as the system's own emission makes them.
    void Emit(int count);
    // count particles with the given values, the rest as the own emission.
    void Emit(const EmitParams& params, int count = 1);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // The generator of this system's own random picks (lifetimes, sizes,
    // colours, shape positions): kept apart from the engine's shared
    // generator so that effects never shift the game's draws.
    void SetRandomSeed(uint32_t seed) { random_.InitState(seed); }

    // Moves time on by seconds: ages, moves and ends particles, then runs the
    // own emission. The engine calls it once per frame with the game's delta.
    void Step(float seconds);
    // Adds one draw request per particle.
    void Draw(DrawList& list) const;

    // The colour and size a particle shows now.
    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

  protected:
    // Plays when enabled if main.playOnAwake.
    void OnEnable() override;

  private:
    float Pick(const ParticleRange& range);
    // A new particle as the shape and the start values make it.
    Particle Born();
    void Add(const Particle& particle);
    // The own emission due between two times of the cycle, [from, to).
    void RunEmission(float from, float to);

    std::vector<Particle> particles_;
    // Seeded per system so that two systems made alike do not look alike.
    MersenneRandom random_{handleSlot() + 1};
    bool playing_ = false;
    float cycleTime_ = 0;  // seconds into the current emission cycle
    float rateCarry_ = 0;  // fraction of a particle owed by the rate
    LiveSet<ParticleSystem> live_{this};
};

}  // namespace engine
