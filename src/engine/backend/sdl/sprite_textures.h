#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace engine::sdl {

// Sprites rasterised for one renderer, cached by name, pixel size and
// greyscale. Sizes come in steps of an eighth of an octave, so a scale tween
// reuses a handful of rasters instead of making one per frame.
class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A texture of the sprite at least as large as the pixel size asked, or
    // nullptr for a missing sprite (draw the placeholder instead).
    SDL_Texture* Get(const std::string& name, float screenWidth, float screenHeight, bool greyscale);

    // Whether a texture from Get has no transparent pixel at all.
    bool IsOpaque(SDL_Texture* texture) const { return opaque_.contains(texture); }

    // The raster size for a sprite of natural size (w, h) shown at (sw, sh)
    // pixels: the smallest step of 2^(1/8) times the natural size that covers
    // it, at most kLargestSide a side.
    static std::pair<int, int> RasterSize(float naturalWidth, float naturalHeight, float screenWidth,
                                          float screenHeight);
    static constexpr int kLargestSide = 4096;

  private:
    SDL_Texture* Rasterise(const std::string& name, int width, int height, bool greyscale);

    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int, bool>, SDL_Texture*> textures_;
    std::set<SDL_Texture*> opaque_;
};

}  // namespace engine::sdl
