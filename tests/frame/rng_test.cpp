/*
 * Fixes the seeded random numbers to exact values, so that a seed keeps giving the same sequence.
 * The path under test runs from a seed text to a 32-bit hash, from that seed to raw 32-bit draws,
 * and from a raw draw to an integer or float in a range. The hashes are checked against XXH32 from
 * the xxHash library and the range arithmetic against worked numbers; the generators are then
 * compared with those stages.
 */
#include <gtest/gtest.h>
#include <xxhash.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/hash_function.h"
#include "frame/helper.h"
#include "frame/system_random.h"
#include "frame/xx_hash.h"
#include "frame/xx_hash_rng.h"

namespace {

using Quillmoor::HashFunction;
using Quillmoor::RNG;
using Quillmoor::XXHash;
using Quillmoor::XXHashRNG;

TEST(SeededRandomTest, SeedTextAbcGivesThePublishedSequence) {
    EXPECT_EQ(RNG::HashString("abc"), 625'294'108u);

    XXHashRNG raw("abc");
    const std::array<std::uint32_t, 5> expectedRaw{3137278525u, 1259614789u, 883364148u, 732880610u,
                                                   610520073u};
    for (const std::uint32_t expected : expectedRaw) EXPECT_EQ(raw.Next(), expected);
    EXPECT_EQ(raw.state(), 5);

    // Each digit is the raw draw modulo 10: the five values above end in 5, 9, 8, 0 and 3.
    XXHashRNG digits = Helper::GetRNG("abc");
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(digits.Next(0, 10));
    EXPECT_EQ(draws, (std::vector<int>{5, 9, 8, 0, 3}));

    EXPECT_EQ(Helper::GetRNG("abc").NextFloat(), 0.73045456f);
}

// twin draws the same as generator; other does not.
void ExpectTwinsAndAStranger(RNG& generator, RNG& twin, RNG& other) {
    bool anyDifferent = false;
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t draw = generator.Next();
        EXPECT_EQ(draw, twin.Next());
        anyDifferent = anyDifferent || draw != other.Next();
    }
    EXPECT_TRUE(anyDifferent);
}

TEST(SeededRandomTest, EqualSeedsGiveEqualSequencesAndDifferentSeedsDiffer) {
    XXHashRNG first("reward_level_42");
    XXHashRNG second("reward_level_42");
    XXHashRNG other("reward_level_43");
    ExpectTwinsAndAStranger(first, second, other);
}

// Seed texts are hashed as UTF-16 units widened to little-endian 32-bit words.
TEST(SeededRandomTest, HashStringWidensUtf16UnitsToLittleEndianWords) {
    struct Case {
        std::string_view text;
        std::vector<std::uint8_t> bytes;
    };
    // The text comes in as UTF-8 and is decoded first: the two bytes of U+00E9 become one unit,
    // widened to four bytes, and "abc" is hashed as 12 bytes, not 3.
    const std::vector<Case> cases{
        {"", {}},
        {"abc", {0x61, 0, 0, 0, 0x62, 0, 0, 0, 0x63, 0, 0, 0}},
        {"\xC3\xA9", {0xE9, 0, 0, 0}},                               // U+00E9: one unit
        {"\xE2\x82\xAC", {0xAC, 0x20, 0, 0}},                        // U+20AC
        {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0, 0, 0x00, 0xDE, 0, 0}},  // U+1F600: a surrogate pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RNG::HashString(c.text), XXH32(c.bytes.data(), c.bytes.size(), 0));
    }
    EXPECT_EQ(RNG::HashString(""), 46'947'589u);
}

TEST(SeededRandomTest, IntegerSeedKeepsItsBitPattern) {
    const std::uint32_t seed = RNG::HashString("abc");
    XXHashRNG fromText("abc");
    // The seed passes through a signed type here; its 32 bits must survive that for the two
    // sequences to match.
    XXHashRNG fromBits(static_cast<std::int32_t>(seed));
    EXPECT_EQ(fromBits.hashObject().seed(), seed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fromText.Next(), fromBits.Next());
}

TEST(XXHashTest, IntegerShapesHashTheirLittleEndianWords) {
    const XXHash hash(-7);
    const std::array<std::int32_t, 3> words{1, -2, 0x01020304};
    // -2 becomes FE FF FF FF and 0x01020304 becomes 04 03 02 01. The shorter overloads below hash
    // the first 8 or 4 bytes of the same array.
    const std::array<std::uint8_t, 12> bytes{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1};
    const auto seed = static_cast<std::uint32_t>(-7);
    EXPECT_EQ(hash.GetHash(std::span<const std::int32_t>(words)), XXH32(bytes.data(), 12, seed));
    EXPECT_EQ(hash.GetHash(words[0], words[1], words[2]), XXH32(bytes.data(), 12, seed));
    EXPECT_EQ(hash.GetHash(words[0], words[1]), XXH32(bytes.data(), 8, seed));
    EXPECT_EQ(hash.GetHash(words[0]), XXH32(bytes.data(), 4, seed));
    EXPECT_EQ(hash.GetHash(std::span<const std::uint8_t>(bytes)), XXH32(bytes.data(), 12, seed));
    // This has the same bits as -2, so it must hash like the second word, which starts at byte 4.
    const std::array<std::uint32_t, 1> unsignedWord{0xFFFFFFFEu};
    EXPECT_EQ(hash.GetHash(std::span<const std::uint32_t>(unsignedWord)), XXH32(bytes.data() + 4, 4, seed));
}

TEST(XXHashTest, ValueAndRangeUseTheHashOfTheirInput) {
    const XXHash hash(12345);
    const std::uint32_t h = hash.GetHash(3, 4);
    EXPECT_EQ(hash.Value(3, 4), HashFunction::ValueOf(h));
    EXPECT_EQ(hash.Range(-10, 10, 3, 4), HashFunction::IntRangeOf(h, -10, 10));
    EXPECT_EQ(hash.Range(2.0f, 3.0f, 3, 4), HashFunction::FloatRangeOf(h, 2.0f, 3.0f));
}

TEST(HashArithmeticTest, ValueReachesExactlyOneAtTheTop) {
    struct Case {
        std::uint32_t h;
        float expected;
    };
    // Floats just below 2^32 are 256 apart. 4'294'967'167 rounds down to 2^32 - 256 and gives
    // 0.99999994, while one more is the halfway point and rounds up to 2^32, so the result is 1
    // and callers cannot count on a half-open range.
    const std::vector<Case> cases{
        {0u, 0.0f},          {0x80000000u, 0.5f}, {4'294'967'167u, 0.99999994f}, {4'294'967'168u, 1.0f},
        {0xFFFFFFFFu, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(HashFunction::ValueOf(c.h), c.expected);
    }
}

TEST(HashArithmeticTest, IntegerRangeWrapsAt32Bits) {
    struct Case {
        std::uint32_t h;
        std::int32_t min;
        std::int32_t max;
        std::int32_t expected;
    };
    // The rule is min plus the draw modulo the width: 17 % 5 = 2, and 2 - 2 = 0. For the whole int
    // range the width wraps to -1, a modulo by 1 leaves 0, and the result is min whatever the
    // draw.
    const std::vector<Case> cases{
        {17u, 0, 10, 7},
        {17u, -2, 3, 0},
        {4u, -2, 3, 2},
        // An empty range adds the raw draw to min, wrapping.
        {7u, 5, 5, 12},
        {0xFFFFFFFFu, 5, 5, 4},
        // max below min: a width of |max - min| above min.
        {7u, 10, 5, 12},
        // The whole int range: the width itself wraps negative.
        {0xFFFFFFFFu, -2147483647 - 1, 2147483647, -2147483647 - 1},
        {0x80000001u, 0, -2147483647 - 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " in [" << c.min << ", " << c.max << ")");
        EXPECT_EQ(HashFunction::IntRangeOf(c.h, c.min, c.max), c.expected);
    }
}

TEST(HashArithmeticTest, FloatRangeStaysSinglePrecision) {
    // (3 * h) * 2^-32 + 2 computed in float, not in double.
    const std::uint32_t h = 0x9E3779B9u;
    // The order of the steps matters, since each one rounds to float, and the comparison is exact.
    const float expected = ((3.0f * static_cast<float>(h)) * 2.3283064e-10f) + 2.0f;
    EXPECT_EQ(HashFunction::FloatRangeOf(h, 2.0f, 5.0f), expected);
    EXPECT_EQ(HashFunction::FloatRangeOf(0xFFFFFFFFu, 2.0f, 5.0f), 5.0f);
    EXPECT_EQ(HashFunction::FloatRangeOf(0u, 2.0f, 5.0f), 2.0f);
}

TEST(SeededRandomTest, EachDrawTakesExactlyOneRawDraw) {
    XXHashRNG reference("abc");
    const std::uint32_t r0 = reference.Next();
    const std::uint32_t r1 = reference.Next();
    const std::uint32_t r2 = reference.Next();

    XXHashRNG mixed("abc");
    // An empty range applies no modulo, so the whole raw draw shows, shifted by 5.
    EXPECT_EQ(mixed.Next(5, 5), static_cast<std::int32_t>(r0 + 5u));
    EXPECT_EQ(mixed.NextFloat(), HashFunction::ValueOf(r1));
    EXPECT_EQ(mixed.NextFloat(-1.0f, 1.0f), HashFunction::FloatRangeOf(r2, -1.0f, 1.0f));
    // Three draws of three kinds move the counter by three, so one kind can replace another
    // without shifting the draws that follow.
    EXPECT_EQ(mixed.state(), 3);
}

TEST(SystemRandomTest, TextSeedIsTheHashOfTheText) {
    Quillmoor::SystemRandom fromText("abc");
    Quillmoor::SystemRandom fromBits(static_cast<std::int32_t>(RNG::HashString("abc")));
    Quillmoor::SystemRandom other("abd");
    ExpectTwinsAndAStranger(fromText, fromBits, other);
}

}  // namespace
