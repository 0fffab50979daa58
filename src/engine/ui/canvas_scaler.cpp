/*
 * Turns screen and reference sizes into one scale, or 1 when a size is not positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Width ratio 2 and height ratio 0.5 have logs 1 and -1; a match of 0.5 blends them to 0, so
    // the scale is 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
