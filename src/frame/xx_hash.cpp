/*
 * Hashes words and bytes with XXH32 under a fixed seed. The word overloads go through HashWords,
 * which keeps results equal across byte orders; bytes have no order to settle and go straight to
 * the library.
 */
#include "frame/xx_hash.h"

#include <xxhash.h>

#include <bit>
#include <vector>

namespace Quillmoor {
namespace {

// XXH32 of the little-endian bytes of the words, whatever the machine's order.
template <class Word>
std::uint32_t HashWords(std::span<const Word> words, std::uint32_t seed) {
    // Memory already holds the wanted bytes here, so no copy is made.
    if constexpr (std::endian::native == std::endian::little) {
        return XXH32(words.data(), words.size_bytes(), seed);
    } else {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(words.size_bytes());
        for (const Word word : words) {
            // Unsigned first, so the shifts work on the plain bit pattern: -2 becomes 0xFFFFFFFE
            // and is pushed as FE FF FF FF.
            const auto bits = static_cast<std::uint32_t>(word);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
        return XXH32(bytes.data(), bytes.size(), seed);
    }
}

}  // namespace

XXHash::XXHash(std::int32_t seed) : seed_(static_cast<std::uint32_t>(seed)) {}

std::uint32_t XXHash::GetHash(std::span<const std::int32_t> data) const {
    return HashWords(data, seed_);
}

std::uint32_t XXHash::GetHash(std::int32_t data) const {
    // Equals the hash of a one-element array holding data.
    return HashWords(std::span<const std::int32_t>(&data, 1), seed_);
}

std::uint32_t XXHash::GetHash(std::span<const std::uint8_t> data) const {
    return XXH32(data.data(), data.size(), seed_);
}

std::uint32_t XXHash::GetHash(std::span<const std::uint32_t> data) const {
    return HashWords(data, seed_);
}

}  // namespace Quillmoor
