#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/ui/rich_text.h"

namespace engine {

// Positions are in canvas units from the top-left corner of the text block,
// y up (so baselines are negative); x is from the start of the element's
// line, before alignment.

// A piece of one line in one face and size.
struct PlacedText {
    std::string text;  // UTF-8, smallcaps already in capitals
    FontFace face = FontFace::Main;
    float size = 0;
    RichTextStyle style;
    int line = 0;
    float x = 0;
    float width = 0;
    int firstCharacter = 0;  // index among the text's characters
    int characterCount = 0;
};

// An inline sprite: it stands on the line from the descent to the ascent.
struct PlacedSprite {
    std::string sprite;
    RichTextStyle style;
    int line = 0;
    float x = 0;
    float width = 0;
    float height = 0;
    int character = 0;
};

struct RichTextLine {
    float baseline = 0;  // negative: below the block's top
    float ascent = 0;
    float descent = 0;
    float width = 0;  // trailing spaces left out
};

struct RichTextLayout {
    std::vector<PlacedText> texts;
    std::vector<PlacedSprite> sprites;
    std::vector<RichTextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // top of the first line to the descent of the last
    int characterCount = 0;
};

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// Breaks lines at '\n' and, when a line would be wider than `maxWidth`, at
// the last space before it; a single word wider than that is broken between
// characters. Widths come from the font library at the run's size, so a
// layout does not depend on the screen.
RichTextLayout LayoutRichText(const std::vector<RichRun>& runs, float maxWidth = kNoWrap);

// The offset of each character of a placed piece from its x, and its width,
// for drawing characters one by one (a character scaled on its own).
struct CharacterSpan {
    std::string text;
    float offset = 0;
    float width = 0;
};
std::vector<CharacterSpan> SplitCharacters(const PlacedText& piece);

}  // namespace engine
