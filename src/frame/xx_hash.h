#pragma once

#include <cstdint>
#include <span>

#include "frame/hash_function.h"

namespace Quillmoor {

// XXH32 over the little-endian bytes of 32-bit words.
class XXHash final : public HashFunction {
  public:
    // Keeps the bit pattern of the signed seed.
    explicit XXHash(std::int32_t seed);

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const std::int32_t> data) const override;
    std::uint32_t GetHash(std::int32_t data) const override;
    std::uint32_t GetHash(std::span<const std::uint8_t> data) const;
    std::uint32_t GetHash(std::span<const std::uint32_t> data) const;

    std::uint32_t seed() const { return seed_; }

  private:
    std::uint32_t seed_;
};

}  // namespace Quillmoor
