/*
 * Plans the start position and duration of one rightward crossing, scaled to the camera's view.
 */
#include "frame/ambient_drift.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"

float AmbientDrift::HalfViewWidth() {
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->orthographicSize() * camera->aspect() : 0.0f;
}

AmbientDrift AmbientDrift::Plan(float halfViewWidth, float fullSeconds, bool isFirstTime) {
    const float w = halfViewWidth;
    AmbientDrift drift{-2 * w, fullSeconds};
    if (isFirstTime && w > 0) {
        drift.startX = engine::Random::Range(-2 * w, 2 * w);
        // With w = 5 and startX = 5, 5 of 20 units remain, so 40 s becomes 10 s.
        drift.duration *= (2 * w - drift.startX) / (4 * w);
    }
    return drift;
}
