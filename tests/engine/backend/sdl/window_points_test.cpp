/*
 * Checks that PointsToPixels scales each axis by drawable pixels over window points, and leaves a
 * point alone while either size is zero.
 */
#include "engine/backend/sdl/window_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::sdl {
namespace {

// A tap in window points lands on the pixel drawn under it, at any scale.
TEST(WindowPoints, MapToTheDrawablePixelsUnderThem) {
    struct Case {
        const char* name;
        float x, y;
        WindowScale scale;
        float pixelX, pixelY;
    };
    // A scale lists the window's width and height, then the drawable's. {400, 300, 800, 450} gives
    // 800 / 400 = 2 across and 450 / 300 = 1.5 down, so (100, 100) becomes (200, 150).
    const std::vector<Case> cases = {
        {"same size", 100, 200, {540, 960, 540, 960}, 100, 200},
        {"scale 2", 100, 200, {540, 960, 1080, 1920}, 200, 400},
        {"scale 2, far corner", 540, 960, {540, 960, 1080, 1920}, 1080, 1920},
        {"scale 1.5", 10, 20, {540, 960, 810, 1440}, 15, 30},
        {"each axis its own", 100, 100, {400, 300, 800, 450}, 200, 150},
        {"size not known yet", 7, 9, {0, 0, 1080, 1920}, 7, 9},
        {"no pixels yet", 7, 9, {540, 960, 0, 0}, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelPoint pixel = PointsToPixels(c.x, c.y, c.scale);
        EXPECT_FLOAT_EQ(pixel.x, c.pixelX);
        EXPECT_FLOAT_EQ(pixel.y, c.pixelY);
    }
}

}  // namespace
}  // namespace engine::sdl
