#pragma once

namespace engine::sdl {

// A window's size in points (what the mouse reports) and in pixels (what the
// renderer draws); they differ on a high-DPI screen.
struct WindowScale {
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
};

struct PixelPoint {
    float x = 0;
    float y = 0;
};

// The drawable pixel under a position given in window points, so a tap lands
// on what is drawn there; unscaled while either size is unknown (zero).
PixelPoint PointsToPixels(float x, float y, const WindowScale& scale);

}  // namespace engine::sdl
