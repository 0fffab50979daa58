/*
 * Shapes single raw draws into ranges through HashFunction, and hashes text after widening it to
 * 32-bit words.
 */
#include "frame/rng.h"

#include <vector>

#include "frame/hash_function.h"
#include "frame/utf16.h"
#include "frame/xx_hash.h"

namespace Quillmoor {

std::int32_t RNG::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    return HashFunction::IntRangeOf(Next(), minInclusive, maxExclusive);
}

float RNG::NextFloat() {
    return HashFunction::ValueOf(Next());
}

float RNG::NextFloat(float min, float max) {
    return HashFunction::FloatRangeOf(Next(), min, max);
}

std::uint32_t RNG::HashString(std::string_view str) {
    const std::u16string units = Utf16::FromUtf8(str);
    // Each unit fills a whole word: "ab" is hashed as the two words 0x61 and 0x62, not as packed
    // characters.
    const std::vector<std::uint32_t> words(units.begin(), units.end());
    return XXHash(0).GetHash(std::span<const std::uint32_t>(words));
}

}  // namespace Quillmoor
