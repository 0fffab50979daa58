/*
 * Renders a text run once per text, face and pixel size, then serves it from a cache of recently
 * used runs.
 */
#include "engine/backend/sdl/text_textures.h"

#include <fmt/format.h>

#include "engine/backend/sdl/ttf_fonts.h"
#include "engine/core/log.h"

namespace engine::sdl {

TextTextures::Run TextTextures::Get(const std::string& text, FontFace face, int pixelSize) {
    if (text.empty()) return {};
    const auto key = std::make_tuple(text, face, pixelSize);
    if (const Run* found = runs_.Find(key)) return *found;
    TTF_Font* font = TtfFonts::Get(face, pixelSize);
    // Nothing is kept here, so the font is asked for again next time.
    if (font == nullptr) return {};

    Run run;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
        run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        run.width = surface->w;
        run.height = surface->h;
        // The ascent belongs to the font, not to these letters, so runs in the same font share a
        // baseline.
        run.ascent = TTF_FontAscent(font);
        SDL_FreeSurface(surface);
    }
    // Covers both failures: no surface, or a surface that could not be uploaded.
    if (run.texture == nullptr) {
        Log::Error(fmt::format("Cannot draw text \"{}\": {}", text, SDL_GetError()));
    } else {
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
    }
    // A failure is kept like a success, so it is reported once.
    return runs_.Keep(key, run);
}

}  // namespace engine::sdl
