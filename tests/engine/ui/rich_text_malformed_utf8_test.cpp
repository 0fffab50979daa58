#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/rich_text_layout.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr float kSize = 40;
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The layout's text, pieces joined: what goes to the font library.
std::string LaidOutText(const std::string& bytes, int& characters) {
    const RichTextLayout layout = LayoutRichText(ParseRichText(bytes, kSize));
    std::string text;
    for (const PlacedText& piece : layout.texts) text += piece.text;
    characters = layout.characterCount;
    return text;
}

struct MalformedCase {
    const char* name;
    std::string bytes;
    std::string laidOut;
    int characters;
};

// Each byte that does not start a well-formed sequence becomes one U+FFFD;
// the bytes after it are read afresh, so nothing valid is swallowed.
TEST(RichTextMalformedUtf8, EveryBadByteBecomesOneReplacementAndNothingElseChanges) {
    const std::vector<MalformedCase> cases = {
        {"overlong NUL", "a\xC0\x80!", "a" + kR + kR + "!", 4},
        {"overlong slash in three bytes", "\xE0\x80\xAF", kR + kR + kR, 3},
        {"overlong in four bytes", "\xF0\x82\x82\xAC", kR + kR + kR + kR, 4},
        {"high surrogate", "x\xED\xA0\x80", "x" + kR + kR + kR, 4},
        {"low surrogate", "\xED\xBF\xBFy", kR + kR + kR + "y", 4},
        {"past U+10FFFF", "\xF4\x90\x80\x80", kR + kR + kR + kR, 4},
        {"lead byte past four", "\xF8\x88\x80\x80\x80", kR + kR + kR + kR + kR, 5},
        {"cut short at the end", "ab\xE2\x82", "ab" + kR + kR, 4},
        {"cut short by a plain byte", "\xE2\x82z", kR + kR + "z", 3},
        {"stray continuation", "\x80!", kR + "!", 2},
        {"largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", 1},
        {"euro and emoji stay", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80", 2},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        int characters = 0;
        EXPECT_EQ(LaidOutText(c.bytes, characters), c.laidOut);
        EXPECT_EQ(characters, c.characters);
        EXPECT_EQ(Utf8Length(c.bytes), static_cast<std::size_t>(c.characters));
    }
}

}  // namespace
}  // namespace engine
