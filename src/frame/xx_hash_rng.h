#pragma once

#include <cstdint>
#include <string_view>

#include "frame/rng.h"
#include "frame/xx_hash.h"

namespace Quillmoor {

// Counter-based generator: draw n is XXH32 of n under the seed, so equal seeds
// give equal sequences on every run and device.
class XXHashRNG final : public RNG {
  public:
    explicit XXHashRNG(std::int32_t seed);
    // The hash seed is RNG::HashString(seedText).
    explicit XXHashRNG(std::string_view seedText);

    using RNG::Next;
    std::uint32_t Next() override;

    const XXHash& hashObject() const { return hashObject_; }
    // Draws taken so far.
    std::int32_t state() const { return state_; }

  private:
    XXHash hashObject_;
    std::int32_t state_ = 0;
};

}  // namespace Quillmoor
