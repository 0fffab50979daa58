/*
 * Builds the outline of a partly swept unit square as a triangle fan. The origin gives a start
 * angle, counted counterclockwise from the right, and the amount gives the sweep. Corners inside
 * the sweep are sorted by their distance along it, and EdgePoint turns each angle into a point on
 * the border.
 */
#include "engine/render/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return 270;
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
    }
    return 270;
}

// Where a ray from the centre at this angle leaves the square.
Vec2 EdgePoint(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The nearer side stops the ray: at 45 degrees both reaches are about 0.707, which lands on
    // the corner (1, 1). The small limit avoids dividing by zero when the ray runs along an axis.
    const float reach = std::min(std::abs(c) > 1e-6f ? 0.5f / std::abs(c) : 1e6f,
                                 std::abs(s) > 1e-6f ? 0.5f / std::abs(s) : 1e6f);
    return {std::clamp(0.5f + c * reach, 0.0f, 1.0f), std::clamp(0.5f + s * reach, 0.0f, 1.0f)};
}

float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

std::vector<Vec2> RadialFillFan(const RadialFill& fill) {
    const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * 360.0f;
    if (sweep <= 0) return {};
    const float start = StartAngle(fill.origin);
    const float direction = fill.clockwise ? -1.0f : 1.0f;

    // Corners lie at 45, 135, 225 and 315 degrees; keep those the sweep
    // passes, in the order it reaches them.
    std::vector<float> cornersPassed;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Clockwise from the bottom (270), the corner at 225 lies 45 along and the one at 135 lies
        // 135 along. An amount of 0.5 sweeps 180, keeps these two and ends at the top.
        const float along = Wrap((corner - start) * direction);
        if (along > 0 && along < sweep) cornersPassed.push_back(along);
    }
    std::sort(cornersPassed.begin(), cornersPassed.end());

    std::vector<Vec2> fan{Vec2{0.5f, 0.5f}, EdgePoint(start)};
    for (float along : cornersPassed) fan.push_back(EdgePoint(start + direction * along));
    fan.push_back(EdgePoint(start + direction * sweep));
    return fan;
}

}  // namespace engine
