#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A source of the engine's shared random numbers; tests install their own to
// script exact draws.
class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    virtual void InitState(uint32_t seed) = 0;
    // [min, maxExclusive); min when the range is empty; for max < min the
    // range is (maxExclusive, min].
    virtual int Range(int min, int maxExclusive) = 0;
    // [min, maxInclusive], both ends reachable.
    virtual float Range(float min, float maxInclusive) = 0;
    // [0, 1], both ends reachable.
    virtual float Value() = 0;
};

// The default source: a Mersenne Twister with our own, portable mapping to
// ranges (the standard distributions differ between libraries).
class MersenneRandom final : public RandomGenerator {
  public:
    explicit MersenneRandom(uint32_t seed = kDefaultSeed) : engine_(seed) {}

    static constexpr uint32_t kDefaultSeed = 5489u;

    void InitState(uint32_t seed) override { engine_.seed(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;
    float Value() override;

  private:
    std::mt19937 engine_;
};

// The engine's shared generator.
class Random {
  public:
    static void InitState(uint32_t seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float Value();

    // Installs a generator (not owned); null restores the default one.
    static void Install(RandomGenerator* generator);
    // The default generator back in place, seeded with its default seed.
    static void Reset();
};

}  // namespace engine
