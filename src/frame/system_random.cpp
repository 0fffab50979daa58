/*
 * Seeds a Mersenne Twister and joins two of its outputs per draw, taken in separate statements so
 * their order is fixed.
 */
#include "frame/system_random.h"

namespace Quillmoor {

SystemRandom::SystemRandom(std::int32_t seed) : rng_(static_cast<std::uint32_t>(seed)) {}

SystemRandom::SystemRandom(std::string_view seedText) : rng_(HashString(seedText)) {}

std::uint32_t SystemRandom::Next() {
    const std::uint32_t a = rng_() >> 2;   // below 2^30
    const std::uint32_t b = rng_() >> 30;  // below 4
    return (a << 2) | b;
}

}  // namespace Quillmoor
