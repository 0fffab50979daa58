#pragma once

#include "engine/core/vector.h"

namespace engine {

// The local-to-world map of a transform: a 2D affine map in x/y (rotation
// about z, scale, shear from non-uniform parents) with z carried separately,
// since nothing in the game rotates out of the screen plane.
//   x' = m00 x + m01 y + tx,  y' = m10 x + m11 y + ty,  z' = m22 z + tz
struct AffineMatrix {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, m22 = 1;
    float tx = 0, ty = 0, tz = 0;

    static AffineMatrix Identity() { return {}; }
    // Translate * rotate(z, degrees) * scale.
    static AffineMatrix TRS(Vec3 translation, float eulerZDegrees, Vec3 scale);

    Vec3 MultiplyPoint(Vec3 p) const {
        return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty, m22 * p.z + tz};
    }
    Vec3 MultiplyVector(Vec3 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y, m22 * v.z}; }
    Vec3 translation() const { return {tx, ty, tz}; }

    // A degenerate axis (zero scale) maps to zero instead of NaN.
    AffineMatrix Inverse() const;

    AffineMatrix operator*(const AffineMatrix& o) const;
    bool operator==(const AffineMatrix&) const = default;
};

// Cosine and sine of an angle in degrees, exact at multiples of 90 so that
// quarter turns do not leave 1e-8 crumbs in positions.
void CosSinDegrees(float degrees, float& cosine, float& sine);

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace engine
