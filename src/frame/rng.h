#pragma once

#include <cstdint>
#include <string_view>

namespace Quillmoor {

// A source of raw 32-bit draws and the draws built on them; every draw below
// takes exactly one raw draw.
class RNG {
  public:
    virtual ~RNG() = default;

    virtual std::uint32_t Next() = 0;

    // [minInclusive, maxExclusive); see HashFunction::IntRangeOf for the edges.
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    // [0, 1], both ends possible.
    float NextFloat();
    float NextFloat(float min, float max);

    // XXH32 (seed 0) of one little-endian 32-bit word per UTF-16 unit of the text.
    static std::uint32_t HashString(std::string_view str);
};

}  // namespace Quillmoor
