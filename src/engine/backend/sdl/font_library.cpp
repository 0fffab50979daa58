// FontLibrary is declared with the renderer but measures with SDL_ttf, so its
// body lives with the rest of the SDL code.
#include "engine/render/font_library.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "build_settings.h"
#include "engine/backend/sdl/ttf_fonts.h"

namespace engine {

int FontLibrary::PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

float FontLibrary::MeasureWidth(std::string_view text, FontFace face, float size) {
    if (text.empty()) return 0;
    TTF_Font* font = sdl::TtfFonts::Get(face, PixelSize(size));
    if (font == nullptr) return 0;
    int width = 0;
    int height = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise to have.
    const std::string terminated(text);
    if (TTF_SizeUTF8(font, terminated.c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

FontMetrics FontLibrary::Metrics(FontFace face, float size) {
    TTF_Font* font = sdl::TtfFonts::Get(face, PixelSize(size));
    if (font == nullptr) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; it is negated here into a
    // distance.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

bool FontLibrary::HasGlyph(FontFace face, char32_t codepoint) {
    // Whether a font has a glyph does not depend on the size, so one fixed size serves for asking.
    TTF_Font* font = sdl::TtfFonts::Get(face, PixelSize(16));
    return font != nullptr && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

const char* FontLibrary::Path(FontFace face) {
    switch (face) {
        case FontFace::Main:
            return BuildSettings::kFontMain;
        case FontFace::Bold:
            return BuildSettings::kFontBold;
        case FontFace::Symbols:
            return BuildSettings::kFontSymbols;
    }
    return BuildSettings::kFontMain;
}

}  // namespace engine
