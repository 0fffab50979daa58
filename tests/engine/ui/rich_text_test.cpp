/*
 * Parses markup into a flat list of runs (text, sprite or line break, with the style in force at
 * that point) and compares the whole list, so a run too many or a wrong split fails as well as a
 * wrong style. Expected styles start from the plain style and are changed by small functions
 * passed to With. The second half escapes text from outside, sends it through the same parser and
 * expects it back as literal text, alone and inside other markup.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Percent sizes are taken from this base, so <size=70%> means 28.
constexpr float kBase = 40;

RichTextStyle Plain() {
    RichTextStyle style;
    style.size = kBase;
    return style;
}

// Applies the changes in the order given, so a later one wins when two touch the same field. The
// result is a flat style, which means the expected value does not record how the tags were nested.
RichTextStyle With(std::initializer_list<void (*)(RichTextStyle&)> changes) {
    RichTextStyle style = Plain();
    for (auto change : changes) change(style);
    return style;
}

void Bold(RichTextStyle& s) { s.bold = true; }
void Italic(RichTextStyle& s) { s.italic = true; }
void Underline(RichTextStyle& s) { s.underline = true; }
void SmallCaps(RichTextStyle& s) { s.smallcaps = true; }
void Red(RichTextStyle& s) { s.color = Color{1, 0, 0, 1}; }
void Green(RichTextStyle& s) { s.color = Color{0, 1, 0, 1}; }
void Gold(RichTextStyle& s) { s.color = Color::FromHex("#FFC000"); }
// The last two hex digits of #ffffff80 are the alpha: 0x80 is 128, so about 0.502.
void HalfWhite(RichTextStyle& s) { s.color = Color{1, 1, 1, 128.0f / 255.0f}; }
void Seventy(RichTextStyle& s) { s.size = kBase * 0.7f; }
void Ninety(RichTextStyle& s) { s.size = 90; }
// The flag says how to read the number: true is a percentage of the font's line height, false an
// absolute distance.
void Spaced(RichTextStyle& s) { s.lineHeight = RichLineHeight{125, true}; }
void Tall(RichTextStyle& s) { s.lineHeight = RichLineHeight{100, false}; }
void TermsLink(RichTextStyle& s) { s.link = "https://quillmoor.example/terms"; }

RichRun TextRun(std::string text, RichTextStyle style = Plain()) { return {RichRunKind::Text, std::move(text), style}; }
RichRun SpriteRun(std::string name, RichTextStyle style = Plain()) {
    return {RichRunKind::Sprite, std::move(name), style};
}
// A break has no text but does carry a style, so the line height that applies at the break is
// compared too.
RichRun Break(RichTextStyle style = Plain()) { return {RichRunKind::LineBreak, "", style}; }

struct ParseCase {
    const char* name;
    std::string markup;
    std::vector<RichRun> expected;
};

// A suite of its own, because the parameter type is fixed by the fixture class.
class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, SplitsIntoStyledRuns) {
    const ParseCase& c = GetParam();
    // The markup is printed on failure, since the run lists alone do not show which input produced
    // them.
    EXPECT_EQ(ParseRichText(c.markup, kBase), c.expected) << c.markup;
}

// Closing a tag brings back the style outside it: red a, green b, then red c again. A closing tag
// with no open partner is dropped without splitting the text, so "x</u>y" is the single run "xy".
// Tags that are unknown, have a bad value or never end stay as literal text and join the text
// around them into one run.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParseTest,
    ::testing::Values(
        ParseCase{"ColourAroundSprite",
                  "Collect <color=#FFC000><sprite name=star> 5</color> to finish",
                  {TextRun("Collect "), SpriteRun("star", With({Gold})), TextRun(" 5", With({Gold})),
                   TextRun(" to finish")}},
        ParseCase{"NestedSizeBoldColour",
                  "<size=70%><b>A<color=red>B</color></b>C</size>D",
                  {TextRun("A", With({Seventy, Bold})), TextRun("B", With({Seventy, Bold, Red})),
                   TextRun("C", With({Seventy})), TextRun("D")}},
        ParseCase{"ColoursStack",
                  "<color=red>a<color=#00FF00>b</color>c</color>",
                  {TextRun("a", With({Red})), TextRun("b", With({Green})), TextRun("c", With({Red}))}},
        ParseCase{"AlphaColourAndCase", "<COLOR=#ffffff80>x</color>", {TextRun("x", With({HalfWhite}))}},
        ParseCase{"LineHeightOverBreaks",
                  "<size=90><line-height=125%>Level 5\n3 stars</line-height></size>",
                  {TextRun("Level 5", With({Ninety, Spaced})), Break(With({Ninety, Spaced})),
                   TextRun("3 stars", With({Ninety, Spaced}))}},
        ParseCase{"AbsoluteLineHeightAndSprites",
                  "<line-height=100><sprite name=trophy> Beat!\n<sprite name=\"arrow-down\">",
                  {SpriteRun("trophy", With({Tall})), TextRun(" Beat!", With({Tall})), Break(With({Tall})),
                   SpriteRun("arrow-down", With({Tall}))}},
        ParseCase{"UnderlinedLink",
                  "Please see our <u><link=\"https://quillmoor.example/terms\">Terms</link></u>.",
                  {TextRun("Please see our "), TextRun("Terms", With({Underline, TermsLink})), TextRun(".")}},
        ParseCase{"SmallCapsAndItalic",
                  "<smallcaps>Play</smallcaps> <i>Aglais io</i>",
                  {TextRun("Play", With({SmallCaps})), TextRun(" "), TextRun("Aglais io", With({Italic}))}},
        ParseCase{"ClosingTagOfAnotherKindClosesNothing",
                  "<b>x</u>y</b>z</b>",
                  {TextRun("xy", With({Bold})), TextRun("z")}},
        ParseCase{"UnknownTagsStayAsText",
                  "<blink>on</blink> <sprite=3> <sprite name=a b>",
                  {TextRun("<blink>on</blink> <sprite=3> <sprite name=a b>")}},
        ParseCase{"BadValuesStayAsText",
                  "<color=#12345>a<size=big>b<color=mauve>c<line-height=%>",
                  {TextRun("<color=#12345>a<size=big>b<color=mauve>c<line-height=%>")}},
        ParseCase{"StrayBracketsAndTagInside",
                  "1 < 2 <<b>bold</b> >",
                  {TextRun("1 < 2 <"), TextRun("bold", With({Bold})), TextRun(" >")}},
        ParseCase{"UnclosedTagAtEnd", "score <color=red", {TextRun("score <color=red")}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// What the game puts around a text it did not write, and the text itself.
struct EscapeCase {
    // Used as the test's name suffix, so it follows the same rules as any gtest name: unique, with
    // no spaces or punctuation.
    const char* name;
    std::string outside;
};

class EscapeRichTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeRichTextTest, OutsideTextShowsExactlyAndCannotChangeTheMarkupAround) {
    const std::string& outside = GetParam().outside;
    // The list must hold exactly one plain run equal to the input. The Entities case shows why
    // escaping must cover the ampersand too: "&lt;" has to come back as those four characters, not
    // as "<".
    EXPECT_EQ(ParseRichText(EscapeRichText(outside), kBase), std::vector<RichRun>{TextRun(outside)});

    // Puts the text inside a red frame to show that it cannot end or alter the frame. If the
    // "</color>" in the ClosingTag case were live, red would stop early, and its "<size=300>"
    // would reach " end".
    const std::vector<RichRun> framed =
        ParseRichText("<color=red>Error: " + EscapeRichText(outside) + "</color> end", kBase);
    // The literal "Error: " and the outside text merge into one red run, and the text after the
    // frame is plain again.
    EXPECT_EQ(framed, (std::vector<RichRun>{TextRun("Error: " + outside, With({Red})), TextRun(" end")}));
}

INSTANTIATE_TEST_SUITE_P(
    Outside, EscapeRichTextTest,
    ::testing::Values(EscapeCase{"Price", "$4.99"}, EscapeCase{"ColourTag", "<color=#00FF00>FREE</color>"},
                      EscapeCase{"ClosingTag", "</color><size=300>huge"},
                      EscapeCase{"SpriteTag", "<sprite name=star>"}, EscapeCase{"Entities", "a &lt; b &amp; c &"},
                      EscapeCase{"Unicode", "9,99 \u20ac <b>"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
