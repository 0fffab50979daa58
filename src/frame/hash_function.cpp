/*
 * Turns integers into a hash and the hash into a value or a range. The fixed-count overloads pack
 * their arguments into an array for the span overload, which a derived class supplies; Value and
 * Range then pass the result to the static conversions.
 */
#include "frame/hash_function.h"

#include <array>

namespace Quillmoor {
namespace {

// 2^-32, exact in single precision.
constexpr float kInverse2Pow32 = 2.3283064e-10f;

}  // namespace

// Gives the same hash as a one-element span, unless a derived class overrides this overload
// differently.
std::uint32_t HashFunction::GetHash(std::int32_t data) const {
    const std::array<std::int32_t, 1> words{data};
    return GetHash(std::span<const std::int32_t>(words));
}

std::uint32_t HashFunction::GetHash(std::int32_t x, std::int32_t y) const {
    const std::array<std::int32_t, 2> words{x, y};
    return GetHash(std::span<const std::int32_t>(words));
}

std::uint32_t HashFunction::GetHash(std::int32_t x, std::int32_t y, std::int32_t z) const {
    const std::array<std::int32_t, 3> words{x, y, z};
    return GetHash(std::span<const std::int32_t>(words));
}

float HashFunction::ValueOf(std::uint32_t h) {
    // A double holds every 32-bit h exactly, so rounding happens once. Floats just below 2^32 lie
    // 256 apart; 4294967168 is halfway and rounds up to 2^32, giving 1.
    const auto asFloat = static_cast<float>(static_cast<double>(h));
    return asFloat * kInverse2Pow32;
}

std::int32_t HashFunction::IntRangeOf(std::uint32_t h, std::int32_t min, std::int32_t max) {
    // Subtracting unsigned avoids signed overflow when the limits lie far apart.
    const auto span =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    const auto d = static_cast<std::int64_t>(span);
    // Widening keeps a large h positive: 4294967295 % 10 is 5, where a 32-bit signed h would be
    // -1. An empty range skips the division by zero.
    const std::int64_t r = d == 0 ? static_cast<std::int64_t>(h) : static_cast<std::int64_t>(h) % d;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r) + static_cast<std::uint32_t>(min));
}

float HashFunction::FloatRangeOf(std::uint32_t h, float min, float max) {
    const float width = max - min;
    // Multiplying by h before scaling fixes the rounding; regrouping could change seeded results.
    // For 2 to 4 and h = 2^31: 2 * 2^31 = 2^32, scaled to 1, plus 2 is 3.
    const float scaled = width * static_cast<float>(h);
    const float unit = scaled * kInverse2Pow32;
    return unit + min;
}

float HashFunction::Value(std::span<const std::int32_t> data) const {
    return ValueOf(GetHash(data));
}
float HashFunction::Value(std::int32_t data) const {
    return ValueOf(GetHash(data));
}
float HashFunction::Value(std::int32_t x, std::int32_t y) const {
    return ValueOf(GetHash(x, y));
}
float HashFunction::Value(std::int32_t x, std::int32_t y, std::int32_t z) const {
    return ValueOf(GetHash(x, y, z));
}

std::int32_t HashFunction::Range(std::int32_t min, std::int32_t max,
                                 std::span<const std::int32_t> data) const {
    return IntRangeOf(GetHash(data), min, max);
}
std::int32_t HashFunction::Range(std::int32_t min, std::int32_t max, std::int32_t data) const {
    return IntRangeOf(GetHash(data), min, max);
}
std::int32_t HashFunction::Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y) const {
    return IntRangeOf(GetHash(x, y), min, max);
}
std::int32_t HashFunction::Range(std::int32_t min, std::int32_t max, std::int32_t x, std::int32_t y,
                                 std::int32_t z) const {
    return IntRangeOf(GetHash(x, y, z), min, max);
}

// Unlike the integer overloads, these can return max: 0 to 10 with h = 4294967295 gives 10.
float HashFunction::Range(float min, float max, std::span<const std::int32_t> data) const {
    return FloatRangeOf(GetHash(data), min, max);
}
float HashFunction::Range(float min, float max, std::int32_t data) const {
    return FloatRangeOf(GetHash(data), min, max);
}
float HashFunction::Range(float min, float max, std::int32_t x, std::int32_t y) const {
    return FloatRangeOf(GetHash(x, y), min, max);
}
float HashFunction::Range(float min, float max, std::int32_t x, std::int32_t y, std::int32_t z) const {
    return FloatRangeOf(GetHash(x, y, z), min, max);
}

}  // namespace Quillmoor
