/*
 * Gives ValueTween its three operations for each value type: Lerp for a step, Offset for relative
 * ends and Snap for whole numbers. The vector versions work per component through the float ones,
 * and a new value type needs all three.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace engine::detail {

// The arithmetic a value tween needs of its value type. Lerp is not clamped: overshooting eases
// carry the value past its end (colours excepted, whose channels stay in 0..1).
inline float Lerp(float a, float b, float t) {
    // From 10 to 20 at t 1.2 this gives 22.
    return a + (b - a) * t;
}
inline float Offset(float a, float by) {
    return a + by;
}
inline float Snap(float value) {
    return std::round(value);
}

inline int Lerp(int a, int b, float t) {
    // Rounds the distance covered, halves away from zero: 0 to 5 at 0.5 gives 3, while 5 to 0
    // gives 2.
    return a + static_cast<int>(std::lround(static_cast<double>(b - a) * static_cast<double>(t)));
}
inline int Offset(int a, int by) {
    return a + by;
}
inline int Snap(int value) {
    return value;
}

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec2 Offset(Vec2 a, Vec2 by) {
    return a + by;
}
inline Vec2 Snap(Vec2 v) {
    return {Snap(v.x), Snap(v.y)};
}

inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Vec3 Offset(Vec3 a, Vec3 by) {
    return a + by;
}
inline Vec3 Snap(Vec3 v) {
    return {Snap(v.x), Snap(v.y), Snap(v.z)};
}

inline float Channel(float a, float b, float t) {
    // From 0.2 to 1 at t 1.25 the raw value is 1.2, held at 1.
    return std::clamp(Lerp(a, b, t), 0.0f, 1.0f);
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t), Channel(a.a, b.a, t)};
}
inline Color Offset(const Color& a, const Color& by) {
    return {std::clamp(a.r + by.r, 0.0f, 1.0f), std::clamp(a.g + by.g, 0.0f, 1.0f),
            std::clamp(a.b + by.b, 0.0f, 1.0f), std::clamp(a.a + by.a, 0.0f, 1.0f)};
}
inline Color Snap(const Color& c) {
    // Rounding would push every channel to 0 or 1, so colours ignore snapping.
    return c;
}

}  // namespace engine::detail
