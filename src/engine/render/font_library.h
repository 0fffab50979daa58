#pragma once

#include <string_view>

namespace engine {

// The three typefaces the game draws with.
enum class FontFace {
    Main,     // the regular text face
    Bold,     // its bold cut
    Symbols,  // a face with the symbols the main face lacks
};

// Vertical facts of a face at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0;      // baseline up to the top of the tallest glyphs
    float descent = 0;     // baseline down to the lowest glyphs (positive)
    float lineHeight = 0;  // baseline to baseline of two lines
};

// Text measurement for layout. It needs no window and no renderer, so the UI
// lays text out the same way in headless runs and tests as on screen; the
// drawing backend opens the same fonts at the same sizes, so measured and
// drawn widths agree.
class FontLibrary {
  public:
    // Sizes are rounded to whole pixels, at least 1, exactly as drawing does.
    static int PixelSize(float size);

    // Width in pixels of one line of UTF-8 text (kerning included). 0 for
    // empty text, or when the face cannot be opened (logged once).
    static float MeasureWidth(std::string_view text, FontFace face, float size);
    static FontMetrics Metrics(FontFace face, float size);
    // Whether the face has a glyph for the code point, so rich text can fall
    // back to the symbols face.
    static bool HasGlyph(FontFace face, char32_t codepoint);

    // The font file of a face.
    static const char* Path(FontFace face);
};

}  // namespace engine
