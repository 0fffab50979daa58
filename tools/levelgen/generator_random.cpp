/*
 * Each draw advances one 64-bit counter and mixes its bits, so a result depends only on the seed
 * and the number of draws before it.
 */
#include "levelgen/generator_random.h"

std::uint64_t GeneratorRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int GeneratorRandom::Range(int low, int high) {
    // Uses no draw, so a one-value range leaves the stream where it was.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return low + static_cast<int>(Next() % span);
}

double GeneratorRandom::Unit() {
    // The top 53 bits make an exact double in [0, 1).
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}
