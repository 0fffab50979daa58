#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

// The parts of a frame that must be drawn again: a few rectangles in window
// pixels. Rectangles that touch or overlap are joined, and past a handful
// they all become one, so drawing them never costs much more than drawing
// their union once.
class FrameDamage {
  public:
    static constexpr int kMostRectangles = 6;

    void Add(const SDL_Rect& rect);
    bool empty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }

  private:
    std::vector<SDL_Rect> rects_;
};

// Whether two rectangles share a pixel or lie side by side.
bool Touching(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace engine::sdl
