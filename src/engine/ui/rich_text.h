#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

// A line height set by markup: in canvas units, or a percentage of the
// font's own line height.
struct RichLineHeight {
    float value = 0;
    bool percent = false;

    bool operator==(const RichLineHeight&) const = default;
};

// The style in force for one run of rich text.
struct RichTextStyle {
    std::optional<Color> color;  // none: the text element's own colour
    float size = 0;              // font size in canvas units
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool smallcaps = false;
    std::optional<RichLineHeight> lineHeight;
    std::string link;  // empty: not part of a link

    bool operator==(const RichTextStyle&) const = default;
};

enum class RichRunKind { Text, Sprite, LineBreak };

// Text: `text` holds the characters. Sprite: `text` holds the sprite name.
struct RichRun {
    RichRunKind kind = RichRunKind::Text;
    std::string text;
    RichTextStyle style;

    bool operator==(const RichRun&) const = default;
};

// Splits markup into styled runs. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <size=N>, <size=N%>, <b>, <i>, <u>, <smallcaps>,
// <line-height=N>, <line-height=N%>, <link=id>, <sprite name=X>, each with
// its closing tag, nested freely. A tag that is not one of these, or has a
// value that does not read, stays in the text as written. "&lt;" and "&amp;"
// read as '<' and '&' (what EscapeRichText writes). `baseSize` is the size
// of the element, the reference for percentages.
std::vector<RichRun> ParseRichText(std::string_view markup, float baseSize);

// Makes text the game did not write (prices, remote values, error messages)
// show exactly as it is inside rich text: no character of it can open a tag.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
