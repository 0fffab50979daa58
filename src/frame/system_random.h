#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "frame/rng.h"

namespace Quillmoor {

// The standard library's generator behind the RNG interface. Its sequence is
// not part of any contract.
class SystemRandom final : public RNG {
  public:
    explicit SystemRandom(std::int32_t seed);
    // Seeded with RNG::HashString(seedText).
    explicit SystemRandom(std::string_view seedText);

    using RNG::Next;
    // A draw below 2^30 shifted left by 2, or a draw below 4.
    std::uint32_t Next() override;

  private:
    std::mt19937 rng_;
};

}  // namespace Quillmoor
