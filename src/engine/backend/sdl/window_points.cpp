/*
 * Scales window positions to drawable pixels one axis at a time: on a window 800 points and 1600
 * pixels wide, x = 100 becomes 200.
 */
#include "engine/backend/sdl/window_points.h"

namespace engine::sdl {
namespace {

float Scaled(float points, int pointsAcross, int pixelsAcross) {
    if (pointsAcross <= 0 || pixelsAcross <= 0) return points;
    return points * static_cast<float>(pixelsAcross) / static_cast<float>(pointsAcross);
}

}  // namespace

PixelPoint PointsToPixels(float x, float y, const WindowScale& scale) {
    return {Scaled(x, scale.pointsWide, scale.pixelsWide), Scaled(y, scale.pointsHigh, scale.pixelsHigh)};
}

}  // namespace engine::sdl
