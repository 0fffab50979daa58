/*
 * Small geometry functions for curves, directions, perspective framing and finding an object by
 * name. The camera methods share one slope, the tangent of half the vertical view angle: two turn
 * a distance into the visible half size, and two invert that to get the distance at which an
 * object just fits. Angles go in and come out in degrees.
 */
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "frame/helper.h"

namespace {

// tan of half the vertical field of view.
float HalfViewSlope(float fieldOfView) {
    return std::tan(fieldOfView * std::numbers::pi_v<float> / 180.0f * 0.5f);
}

// Quadratic Bezier weights, which add up to 1 when u is 1 - t: at t = 0.5 they are 0.25, 0.5 and
// 0.25. Nothing clamps t, so values outside 0 to 1 run past the end points.
float BezierCoordinate(float u, float t, float a, float b, float c) {
    return (u * u) * a + ((u + u) * t) * b + (t * t) * c;
}

}  // namespace

engine::Vec3 Helper::EvaluateBezier(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
    const float u = 1.0f - t;
    return {BezierCoordinate(u, t, p0.x, p1.x, p2.x), BezierCoordinate(u, t, p0.y, p1.y, p2.y),
            BezierCoordinate(u, t, p0.z, p1.z, p2.z)};
}

float Helper::getDirection(float x1, float y1, float x2, float y2) {
    // Degrees from the positive x axis, between -180 and 180; from (0, 0) to (0, 1) it is 90.
    return std::atan2(y2 - y1, x2 - x1) * 0.5f / std::numbers::pi_v<float> * 360.0f;
}

engine::GameObject* Helper::FindInChildren(engine::GameObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    const engine::GameObject* found = nullptr;
    object->VisitSubtree(false, [&](const engine::GameObject* candidate) {
        if (candidate->name() == name) found = candidate;
        // Returns true only while nothing has matched; without a match, found stays null and so
        // does the result.
        return found == nullptr;
    });
    // The visitor hands out const objects of the very tree we were given as mutable.
    return const_cast<engine::GameObject*>(found);
}

float Helper::GetPerspectiveCameraHalfHeight(float fieldOfView, float distanceFromCamera) {
    return HalfViewSlope(fieldOfView) * distanceFromCamera;
}

float Helper::GetPerspectiveCameraHalfWidth(float fieldOfView, float aspect, float distanceFromCamera) {
    return aspect * HalfViewSlope(fieldOfView) * distanceFromCamera;
}

float Helper::GetDistanceFromCameraThatFitsObjectHorizontally(float fieldOfView, float aspect,
                                                              float objectWidth) {
    // Inverts GetPerspectiveCameraHalfWidth: a 90 degree field has slope 1, so width 10 at aspect
    // 0.5 gives 5 / 0.5 = 10. Aspect and field of view must not be zero, as both end up as
    // divisors.
    return objectWidth * 0.5f / aspect / HalfViewSlope(fieldOfView);
}

float Helper::GetDistanceFromCameraThatFitsObjectVertically(float fieldOfView, float objectHeight) {
    return objectHeight * 0.5f / HalfViewSlope(fieldOfView);
}
