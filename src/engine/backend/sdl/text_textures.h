#pragma once

#include <SDL.h>

#include <string>
#include <tuple>

#include "engine/backend/sdl/recent_textures.h"
#include "engine/render/font_library.h"

namespace engine::sdl {

// White text runs rendered for one renderer (colour is applied when drawn),
// kept while they are drawn and dropped once unused for a while.
class TextTextures {
  public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;  // texture top to baseline
    };

    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer), runs_(kFramesKept) {}

    // Empty run (no texture) for empty text or when the font is unavailable.
    Run Get(const std::string& text, FontFace face, int pixelSize);
    // Ends a frame: forgets runs not drawn for kFramesKept frames.
    void EndFrame() { runs_.EndFrame(); }

    static constexpr long long kFramesKept = 120;

  private:
    SDL_Renderer* renderer_;
    RecentTextures<std::tuple<std::string, FontFace, int>, Run> runs_;
};

}  // namespace engine::sdl
