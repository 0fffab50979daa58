#pragma once

#include <cstdint>
#include <span>

namespace Quillmoor {

// A hash of 32-bit integers, and the arithmetic that turns a hash into a
// value in [0, 1] or into a range. Seeded draws depend on every step here
// being exactly the same on every device.
class HashFunction {
  public:
    virtual ~HashFunction() = default;

    virtual std::uint32_t GetHash(std::span<const std::int32_t> data) const = 0;
    virtual std::uint32_t GetHash(std::int32_t data) const;
    virtual std::uint32_t GetHash(std::int32_t x, std::int32_t y) const;
    virtual std::uint32_t GetHash(std::int32_t x, std::int32_t y, std::int32_t z) const;

    float Value(std::span<const std::int32_t> data) const;
    float Value(std::int32_t data) const;
    float Value(std::int32_t x, std::int32_t y) const;
    float Value(std::int32_t x, std::int32_t y, std::int32_t z) const;

    std::int32_t Range(std::int32_t min, std::int32_t max, std::span<const std::int32_t> data) const;
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t data) const;
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y) const;
    std::int32_t Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y,
                       std::int32_t z) const;

    float Range(float min, float max, std::span<const std::int32_t> data) const;
    float Range(float min, float max, std::int32_t data) const;
    float Range(float min, float max, std::int32_t x, std::int32_t y) const;
    float Range(float min, float max, std::int32_t x, std::int32_t y, std::int32_t z) const;

    // The shared arithmetic, also used by the generators on their raw draws.
    // h as a float times 2^-32: exactly 1 for h >= 4294967168.
    static float ValueOf(std::uint32_t h);
    // min + h mod (max - min), all in 32-bit wrap-around; h + min when max == min.
    static std::int32_t IntRangeOf(std::uint32_t h, std::int32_t min, std::int32_t max);
    // ((max - min) * h) * 2^-32 + min, every step in single precision.
    static float FloatRangeOf(std::uint32_t h, float min, float max);
};

}  // namespace Quillmoor
