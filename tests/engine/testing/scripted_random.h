#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/random.h"

namespace engine::testing {

// Replaces the engine's shared generator while it lives: each draw returns
// the next queued value. A draw with nothing queued, or a queued value outside
// the range asked for, fails the test (the code asked for something else).
class ScriptedRandom final : public RandomGenerator {
  public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // For Range(int, int).
    void QueueInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
    // For Range(float, float) and Value().
    void QueueFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
    // Seeds passed to InitState, in order.
    const std::vector<uint32_t>& seeds() const { return seeds_; }

    void InitState(uint32_t seed) override { seeds_.push_back(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;
    float Value() override { return Range(0.0f, 1.0f); }

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<uint32_t> seeds_;
};

}  // namespace engine::testing
