#include "frame/xx_hash_rng.h"

namespace Quillmoor {

XXHashRNG::XXHashRNG(std::int32_t seed) : hashObject_(seed) {}

XXHashRNG::XXHashRNG(std::string_view seedText)
    : hashObject_(static_cast<std::int32_t>(HashString(seedText))) {}

std::uint32_t XXHashRNG::Next() {
    const std::uint32_t draw = hashObject_.GetHash(state_);
    // The counter wraps like the 32-bit integer it is.
    state_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(state_) + 1u);
    return draw;
}

}  // namespace Quillmoor
