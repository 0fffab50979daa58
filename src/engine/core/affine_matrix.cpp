/*
 * Builds, composes and inverts transforms whose x/y part is a 2x2 matrix plus an offset, with z
 * scaled and shifted on its own. TRS takes its rotation from CosSinDegrees, which normalises the
 * angle first so that -90 and 270 hit the same exact quarter-turn case.
 */
#include "engine/core/affine_matrix.h"

#include <cmath>
#include <numbers>

namespace engine {

float NormalizeDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -450 gives -90 here and then 270.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // -1e-9 + 360 rounds to 360
    return r;
}

void CosSinDegrees(float degrees, float& cosine, float& sine) {
    const float a = NormalizeDegrees(degrees);
    if (a == 0.0f) {
        cosine = 1, sine = 0;
    } else if (a == 90.0f) {
        cosine = 0, sine = 1;
    } else if (a == 180.0f) {
        cosine = -1, sine = 0;
    } else if (a == 270.0f) {
        cosine = 0, sine = -1;
    } else {
        const double radians = static_cast<double>(a) * std::numbers::pi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
}

AffineMatrix AffineMatrix::TRS(Vec3 translation, float eulerZDegrees, Vec3 scale) {
    float c = 1, s = 0;
    CosSinDegrees(eulerZDegrees, c, s);
    AffineMatrix m;
    m.m00 = c * scale.x;
    m.m01 = -s * scale.y;
    m.m10 = s * scale.x;
    m.m11 = c * scale.y;
    m.m22 = scale.z;
    m.tx = translation.x;
    m.ty = translation.y;
    m.tz = translation.z;
    return m;
}

// The product applies o first and this matrix second, so a parent's matrix goes on the left of its
// child's.
AffineMatrix AffineMatrix::operator*(const AffineMatrix& o) const {
    AffineMatrix r;
    r.m00 = m00 * o.m00 + m01 * o.m10;
    r.m01 = m00 * o.m01 + m01 * o.m11;
    r.m10 = m10 * o.m00 + m11 * o.m10;
    r.m11 = m10 * o.m01 + m11 * o.m11;
    r.m22 = m22 * o.m22;
    r.tx = m00 * o.tx + m01 * o.ty + tx;
    r.ty = m10 * o.tx + m11 * o.ty + ty;
    r.tz = m22 * o.tz + tz;
    return r;
}

AffineMatrix AffineMatrix::Inverse() const {
    AffineMatrix r;
    const float det = m00 * m11 - m01 * m10;
    // A zero scale on either x or y makes the determinant zero, so both collapse to zero together;
    // z is handled separately below.
    if (det == 0.0f) {
        r.m00 = r.m01 = r.m10 = r.m11 = 0;
        r.tx = r.ty = 0;
    } else {
        const float inv = 1.0f / det;
        r.m00 = m11 * inv;
        r.m01 = -m01 * inv;
        r.m10 = -m10 * inv;
        r.m11 = m00 * inv;
        // Undoes the offset through the inverted 2x2 part: with scale 2 and tx 6, r.m00 is 0.5 and
        // r.tx is -3.
        r.tx = -(r.m00 * tx + r.m01 * ty);
        r.ty = -(r.m10 * tx + r.m11 * ty);
    }
    if (m22 == 0.0f) {
        r.m22 = 0;
        r.tz = 0;
    } else {
        r.m22 = 1.0f / m22;
        r.tz = -tz / m22;
    }
    return r;
}

}  // namespace engine
