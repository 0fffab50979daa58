#pragma once

#include <SDL_ttf.h>

#include "engine/render/font_library.h"

namespace engine::sdl {

// The opened TTF fonts, one per face and whole pixel size, shared by text
// measurement and text drawing so both see the same glyphs.
class TtfFonts {
  public:
    // Opens on first use; nullptr when the file cannot be opened (logged once per face).
    static TTF_Font* Get(FontFace face, int pixelSize);
};

}  // namespace engine::sdl
