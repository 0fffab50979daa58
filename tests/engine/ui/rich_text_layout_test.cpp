/*
 * Lays out short marked-up texts and compares line breaks, widths, baselines and sprite boxes with
 * values asked from the same font library, so the expected numbers follow the font instead of
 * being written down. Texts run through the parser first and then through the layout, which hands
 * back lines, text pieces that name their line by index, and sprites. The wrap tests derive their
 * width limit from a sample text that must just fit. Vertical positions count from the top of the
 * block, so baselines are negative.
 */
#include "engine/ui/rich_text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/font_library.h"

namespace engine {
namespace {

constexpr float kSize = 40;

// The defaults match the base size that Lay gives the parser, so an unstyled text and its expected
// width are measured alike.
float Width(const std::string& text, FontFace face = FontFace::Main, float size = kSize) {
    return FontLibrary::MeasureWidth(text, face, size);
}

// The text of each line, pieces joined in order.
std::vector<std::string> LineTexts(const RichTextLayout& layout) {
    // Sized by the layout's own line count, so a line that holds no text gives an empty string and
    // the indices still match layout.lines.
    std::vector<std::string> lines(layout.lines.size());
    for (const PlacedText& piece : layout.texts) lines[static_cast<std::size_t>(piece.line)] += piece.text;
    return lines;
}

RichTextLayout Lay(const std::string& markup, float maxWidth = kNoWrap) {
    return LayoutRichText(ParseRichText(markup, kSize), maxWidth);
}

struct WrapCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string markup;
    // The wrap width: the width of this text plus a little.
    std::string fitting;
    std::vector<std::string> lines;
};

class RichTextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(RichTextWrapTest, BreaksWhereTheFontSaysTheLineIsFull) {
    const WrapCase& c = GetParam();
    // The extra half unit absorbs rounding, so the sample text itself fits.
    const float maxWidth = Width(c.fitting) + 0.5f;
    const RichTextLayout layout = Lay(c.markup, maxWidth);
    // The blank at a wrap belongs to neither line: "Pass new levels to win" gives "Pass new
    // levels" and "to win". A blank after a hard break is kept.
    EXPECT_EQ(LineTexts(layout), c.lines);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, maxWidth + 0.01f) << "line " << i;
    }
}

// In the colour case the limit holds "Earn +50". The run "+5" would fit on the first line, but the
// word is "+500" across two runs, so it has to move down whole instead of leaving "00" behind.
INSTANTIATE_TEST_SUITE_P(
    Words, RichTextWrapTest,
    ::testing::Values(
        WrapCase{"AtSpaces", "Pass new levels to win", "Pass new levels", {"Pass new levels", "to win"}},
        WrapCase{"ExactFitDoesNotWrap", "Pass new levels", "Pass new levels", {"Pass new levels"}},
        WrapCase{"HardBreakKeepsLeadingSpace", "Daily\n You can play", " You can play", {"Daily", " You can play"}},
        WrapCase{"ColourChangeInsideAWordIsNoBreak", "Earn <color=#FFF481>+5</color>00", "Earn +50",
                 {"Earn", "+500"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(RichTextLayoutTest, AWordWiderThanTheLineBreaksBetweenCharacters) {
    const std::string word = "Pomberlypomberly";
    const float maxWidth = Width("Pomber") + 0.5f;
    const std::vector<std::string> lines = LineTexts(Lay("a " + word, maxWidth));
    // One line for "a" and at least two for the word, which has 16 characters against a limit of
    // about six. Stopping here also protects the indexing below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a");
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_LE(Width(lines[i]), maxWidth) << lines[i];
        // Each full line takes as many characters as fit.
        if (i + 1 < lines.size()) {
            // Adding the next line's first character must overflow, otherwise the break came too
            // early. The last line has no successor and is exempt. Taking one byte as one
            // character works because the word is plain ASCII.
            EXPECT_GT(Width(lines[i] + lines[i + 1].substr(0, 1)), maxWidth) << lines[i];
        }
    }
    // Nothing is lost at the breaks and no hyphen is put in.
    EXPECT_EQ(joined, word);
}

TEST(RichTextLayoutTest, WidthsComeFromTheFontLibrary) {
    const RichTextLayout line = Lay("Collect stars");
    ASSERT_EQ(line.lines.size(), 1u);
    EXPECT_NEAR(line.width, Width("Collect stars"), 1.0f);

    // Bold runs measure in the bold face; small capitals are capitals at 80 %.
    const RichTextLayout bold = Lay("<b>Collect</b>");
    EXPECT_NEAR(bold.width, Width("Collect", FontFace::Bold), 0.01f);
    const RichTextLayout caps = Lay("<smallcaps>Play</smallcaps>");
    // The capital stays at full size and the small letters become a second piece: "P" at 40 and
    // "LAY" at 40 * 0.8 = 32.
    ASSERT_EQ(caps.texts.size(), 2u);
    EXPECT_EQ(caps.texts[0].text + caps.texts[1].text, "PLAY");
    EXPECT_EQ(caps.texts[1].size, kSize * 0.8f);
    EXPECT_NEAR(caps.width, Width("P") + Width("LAY", FontFace::Main, kSize * 0.8f), 0.01f);
}

TEST(RichTextLayoutTest, LineSpacingFollowsTheFontOrTheMarkup) {
    const FontMetrics metrics = FontLibrary::Metrics(FontFace::Main, kSize);
    const RichTextLayout plain = Lay("one\ntwo\nthree");
    ASSERT_EQ(plain.lines.size(), 3u);
    EXPECT_FLOAT_EQ(plain.lines[0].baseline, -metrics.ascent);
    EXPECT_FLOAT_EQ(plain.lines[1].baseline - plain.lines[2].baseline, metrics.lineHeight);
    // Three lines have two gaps between baselines, so the height is the first ascent, two line
    // heights and the last descent. Descent is a positive amount here.
    EXPECT_FLOAT_EQ(plain.height, metrics.ascent + 2 * metrics.lineHeight + metrics.descent);

    const RichTextLayout absolute = Lay("<line-height=100>one\ntwo");
    // A plain number is the distance between baselines in layout units, whatever the font says.
    // With a percent sign it scales the font's own line height instead.
    EXPECT_FLOAT_EQ(absolute.lines[0].baseline - absolute.lines[1].baseline, 100);
    const RichTextLayout percent = Lay("<line-height=150%>one\ntwo");
    EXPECT_FLOAT_EQ(percent.lines[0].baseline - percent.lines[1].baseline, metrics.lineHeight * 1.5f);

    // A bigger first line pushes its baseline down by its own ascent.
    const RichTextLayout big = Lay("<size=80>Big</size>\nsmall");
    EXPECT_FLOAT_EQ(big.lines[0].baseline, -FontLibrary::Metrics(FontFace::Main, 80).ascent);
}

TEST(RichTextLayoutTest, InlineSpritesTakeARoomAndCountAsOneCharacter) {
    Log::SetStderrEnabled(false);  // the sprite files are not needed for layout
    const FontMetrics metrics = FontLibrary::Metrics(FontFace::Main, kSize);
    const RichTextLayout layout = Lay("<sprite name=ui-test-missing> 5\nab");
    ASSERT_EQ(layout.sprites.size(), 1u);
    const PlacedSprite& sprite = layout.sprites[0];
    // The sprite is as tall as the text around it, from ascent to descent.
    EXPECT_FLOAT_EQ(sprite.height, metrics.ascent + metrics.descent);
    EXPECT_FLOAT_EQ(sprite.width, sprite.height);  // a missing sprite is a square placeholder
    ASSERT_FALSE(layout.texts.empty());
    EXPECT_FLOAT_EQ(layout.texts[0].x, sprite.width);
    // The sprite holds index 0, so the piece " 5" starts at 1 and the second line's "ab" takes 3
    // and 4.
    EXPECT_EQ(layout.texts[0].firstCharacter, 1);
    // Sprite, blank, 5, then a and b: the line break is not a character.
    EXPECT_EQ(layout.characterCount, 5);
    Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace engine
