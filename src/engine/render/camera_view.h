#pragma once

#include "engine/core/vector.h"

namespace engine {

// What an orthographic camera sees: the mapping between world units, the
// viewport (0..1 across the screen) and screen pixels (origin bottom left,
// y up). Cameras do not turn in this game, so the mapping is a scale and a
// shift.
struct CameraView {
    Vec2 position;               // the world point at the centre of the screen
    float orthographicSize = 5;  // half the visible height, in world units
    float screenWidth = 540;
    float screenHeight = 960;

    // Width over height of the screen.
    float aspect() const;

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
};

}  // namespace engine
