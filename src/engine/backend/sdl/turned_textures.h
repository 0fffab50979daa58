#pragma once

#include <SDL.h>

#include <tuple>

#include "engine/backend/sdl/recent_textures.h"

namespace engine::sdl {

// For SDL's software renderer, which scales and turns a sprite anew on every
// copy: copies of sprite rasters already scaled to the size they are drawn
// and turned by a whole degree, on a transparent ground the size of their
// turned bounds. Drawing one is a plain blend, and a board turning slowly
// makes a handful of them a frame. Copies not drawn for a while are dropped.
class TurnedTextures {
  public:
    explicit TurnedTextures(SDL_Renderer* renderer) : renderer_(renderer), copies_(kFramesKept) {}

    // The copy holds the sprite as the renderer draws it at (margin, margin):
    // drawn at (x - margin, y - margin) it gives the pixels a copy straight
    // to (x, y) would.
    struct Turned {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int margin = 0;
        // Asked for once only so far: nothing made yet.
        bool seenOnce = false;
        // The part of the copy that is not fully transparent: the only part to draw.
        SDL_Rect visible{0, 0, 0, 0};
    };

    // source drawn width x height pixels, turned clockwise on screen by
    // degrees (a whole number, 0 to 359) and flipped. Source textures must
    // live as long as this cache (sprite rasters do). A copy is made the
    // second time it is asked for: what is drawn only once (a spark turning
    // and shrinking every frame) is drawn as it is. No texture then, or when
    // the renderer cannot draw into textures.
    Turned Get(SDL_Texture* source, int width, int height, int degrees, SDL_RendererFlip flip);
    // Ends a frame: drops copies not drawn for kFramesKept frames.
    void EndFrame() { copies_.EndFrame(); }

    static constexpr long long kFramesKept = 30;

  private:
    Turned Make(SDL_Texture* source, int width, int height, int degrees, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    RecentTextures<std::tuple<SDL_Texture*, int, int, int, int>, Turned> copies_;
};

}  // namespace engine::sdl
