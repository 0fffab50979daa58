/*
 * Maps points between world units and pixels by way of the viewport: the screen conversions wrap
 * the viewport ones, which span twice orthographicSize in height and that times aspect() in width.
 */
#include "engine/render/camera_view.h"

namespace engine {

float CameraView::aspect() const {
    return screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
}

Vec2 CameraView::WorldToViewport(Vec2 world) const {
    const float height = 2 * orthographicSize;
    const float width = height * aspect();
    // With size 5, 10 units of height are visible, so a point 5 above position gives y = 1.
    return {(world.x - position.x) / width + 0.5f, (world.y - position.y) / height + 0.5f};
}

Vec2 CameraView::ViewportToWorld(Vec2 viewport) const {
    const float height = 2 * orthographicSize;
    const float width = height * aspect();
    return {position.x + (viewport.x - 0.5f) * width, position.y + (viewport.y - 0.5f) * height};
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const Vec2 viewport = WorldToViewport(world);
    return {viewport.x * screenWidth, viewport.y * screenHeight};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    // A screen without extent divides by 1 instead of zero.
    const float width = screenWidth > 0 ? screenWidth : 1.0f;
    const float height = screenHeight > 0 ? screenHeight : 1.0f;
    return ViewportToWorld({screen.x / width, screen.y / height});
}

float CameraView::PixelsPerUnit() const {
    return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 0.0f;
}

}  // namespace engine
