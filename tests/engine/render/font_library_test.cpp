#include "engine/render/font_library.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Measurement runs with no window and no video, as headless layout does.
TEST(FontLibraryTest, WidthsFollowTextSizeAndFace) {
    EXPECT_EQ(FontLibrary::MeasureWidth("", FontFace::Main, 20), 0);
    const float word = FontLibrary::MeasureWidth("bubble", FontFace::Main, 20);
    EXPECT_GT(word, 0);
    EXPECT_GT(FontLibrary::MeasureWidth("bubbles", FontFace::Main, 20), word);
    EXPECT_NEAR(FontLibrary::MeasureWidth("bubble", FontFace::Main, 40), 2 * word, 0.15f * word);
    // Sizes round to whole pixels, for measuring as for drawing.
    EXPECT_EQ(FontLibrary::MeasureWidth("bubble", FontFace::Main, 20.4f), word);
    EXPECT_EQ(FontLibrary::PixelSize(0.2f), 1);
}

TEST(FontLibraryTest, MetricsAndGlyphCoverage) {
    const FontMetrics metrics = FontLibrary::Metrics(FontFace::Main, 32);
    EXPECT_GT(metrics.ascent, 16);
    EXPECT_GT(metrics.descent, 0);
    EXPECT_GE(metrics.lineHeight, metrics.ascent + metrics.descent - 1);
    EXPECT_TRUE(FontLibrary::HasGlyph(FontFace::Main, U'A'));
    EXPECT_TRUE(FontLibrary::HasGlyph(FontFace::Symbols, U'\u2605'));
    EXPECT_FALSE(FontLibrary::HasGlyph(FontFace::Main, U'\u2605'));
}

}  // namespace
}  // namespace engine
