/*
 * Checks how Color reads hex text and blends two colours, comparing floats exactly.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

TEST(ColorTest, ReadsEveryHexForm) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Short forms double each digit, so 8 becomes 0x88 = 136. "#ff80" has four digits and is
    // therefore red f, green f, blue 8, alpha 0, not a cut-off six-digit colour.
    const std::vector<Case> cases = {
        {"#FF8000", Color{1, 128.0f / 255, 0, 1}},
        {"ff8000", Color{1, 128.0f / 255, 0, 1}},
        {"#ff800080", Color{1, 128.0f / 255, 0, 128.0f / 255}},
        {"#f80", Color{1, 136.0f / 255, 0, 1}},
        {"#f808", Color{1, 136.0f / 255, 0, 136.0f / 255}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#ff80", Color{1, 1, 136.0f / 255, 0}},
        {"#ff800", std::nullopt},
        {"#gg8000", std::nullopt},
        {"red", std::nullopt},
        {"##ff8000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Color::FromHex(c.text), c.expected);
    }
}

TEST(ColorTest, LerpClampsItsFactor) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, 0.25f, 1};
    // These values are exact in binary, so plain equality works here.
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(Color::Lerp(from, to, -1), from);
    EXPECT_EQ(Color::Lerp(from, to, 2), to);
}

}  // namespace
}  // namespace engine
