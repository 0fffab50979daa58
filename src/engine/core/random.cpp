/*
 * Forwards the shared draws to the installed generator, or to a default Mersenne Twister when none
 * is installed. Integer ranges reject surplus draws to stay uniform, and float ranges scale one
 * Value draw.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {
namespace {

MersenneRandom& DefaultGenerator() {
    static MersenneRandom generator;
    return generator;
}

RandomGenerator* installed = nullptr;

RandomGenerator& Current() {
    return installed ? *installed : DefaultGenerator();
}

// Uniform in [0, span) by rejection, so no value is favoured.
uint32_t Below(std::mt19937& engine, uint64_t span) {
    const uint64_t range = uint64_t{1} << 32;
    // The largest multiple of span that fits in 32 bits. For span 10 it is 4294967290, so the top
    // 6 draws are thrown away; without this, 0 to 5 would come up slightly more often. span must
    // not be zero.
    const uint64_t limit = range - range % span;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<uint32_t>(draw % span);
}

}  // namespace

int MersenneRandom::Range(int min, int maxExclusive) {
    if (maxExclusive == min) return min;
    if (maxExclusive > min) {
        // Widened before subtracting, because the distance between two ints can overflow an int.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<int64_t>(min) + Below(engine_, span));
    }
    // Reversed bounds: (maxExclusive, min].
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - maxExclusive);
    // Range(5, 2) has span 3 and yields 5, 4 or 3.
    return static_cast<int>(static_cast<int64_t>(min) - Below(engine_, span));
}

float MersenneRandom::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches both 0 and 1.
    const uint32_t bits = static_cast<uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float MersenneRandom::Range(float min, float maxInclusive) {
    const float t = Value();
    if (t == 1.0f) return maxInclusive;  // exact top end despite rounding
    const float r = min + (maxInclusive - min) * t;
    // std::clamp needs its low bound first, so reversed bounds are swapped.
    return min <= maxInclusive ? std::clamp(r, min, maxInclusive) : std::clamp(r, maxInclusive, min);
}

void Random::InitState(uint32_t seed) {
    Current().InitState(seed);
}
int Random::Range(int min, int maxExclusive) {
    return Current().Range(min, maxExclusive);
}
float Random::Range(float min, float maxInclusive) {
    return Current().Range(min, maxInclusive);
}
float Random::Value() {
    return Current().Value();
}

void Random::Install(RandomGenerator* generator) {
    // Only the pointer is kept, so the generator must outlive its installation.
    installed = generator;
}

void Random::Reset() {
    installed = nullptr;
    DefaultGenerator().InitState(MersenneRandom::kDefaultSeed);
}

}  // namespace engine
