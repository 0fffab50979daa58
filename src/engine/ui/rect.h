/*
 * Small constexpr helpers for two-dimensional layout: picking one axis of a vector, so that layout
 * code can be written once for both axes, and a rectangle kept as corner plus size.
 */
#pragma once

#include "engine/core/vector.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

constexpr float Along(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
// The conditional yields a reference to the chosen member, so the assignment writes into v.
constexpr void SetAlong(Vec2& v, Axis axis, float value) { (axis == Axis::Horizontal ? v.x : v.y) = value; }
// Component-wise product.
constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// An axis-aligned rectangle: (x, y) is its bottom-left corner, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

    // The corners are not sorted: a max below min gives a negative size, and Contains is then
    // false for every point.
    static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
