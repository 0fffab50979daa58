/*
 * Maps a tween's linear progress to eased progress. The short EaseValue fills in the default
 * parameter and calls the long one, which pins both ends and then picks the curve. Curves with
 * more than one use sit in helpers: powers, elastic swings and the bounce. Results may leave 0..1
 * in the Back and Elastic curves, so callers must not take the range for granted.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas of the same steepness, each lower than the last. As n equals d squared, the first
// reaches exactly 1 at t = 1/d. The offsets make the others join at 1 too: at t = 2/d the second
// gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift that makes the swing start at rest; an amplitude below 1 could not reach the end value.
void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        shift = period / 4.0f;
    } else {
        // This shift makes amplitude * sin(shift * 2 pi / period) equal 1, so OutElastic starts at
        // -1 + 1 = 0. The argument of asin must not exceed 1, which is why smaller amplitudes are
        // raised first.
        shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
}

float InElastic(float t, float amplitude, float period) {
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    const float u = t - 1.0f;
    // At t near 0 the factor is still about 0.001, not zero; the exact start comes from EaseValue.
    return -(amplitude * std::exp2(10.0f * u) * std::sin((u - shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    // With amplitude 1 and period 0.3, t = 0.15 gives about 0.354 * 1 + 1 = 1.354, well past the
    // end, before the swing dies down.
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    float shift = 0.0f;
    ElasticShape(amplitude, period, shift);
    // u runs from -1 to 1, so the period is measured on a scale twice as long as t. At u = 0 the
    // wave is -1 and both branches give 0.5, so the halves join.
    const float u = 2.0f * t - 1.0f;
    const float wave = amplitude * std::sin((u - shift) * kTwoPi / period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

float Power(float t, int power) {
    float value = 1.0f;
    for (int i = 0; i < power; ++i) value *= t;
    return value;
}

float InPower(float t, int power) {
    return Power(t, power);
}
// The power curve turned around: it starts fast and slows down, so t = 0.25 squared gives 1 -
// 0.5625 = 0.4375.
float OutPower(float t, int power) {
    return 1.0f - Power(1.0f - t, power);
}
// Each half runs the power curve over half the time and half the height; both give 0.5 in the
// middle.
float InOutPower(float t, int power) {
    if (t < 0.5f) return 0.5f * Power(2.0f * t, power);
    return 1.0f - 0.5f * Power(2.0f - 2.0f * t, power);
}

}  // namespace

float DefaultEaseParameter(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return kDefaultOvershoot;
        default:
            // Only the Elastic eases read this value; the remaining ones ignore it.
            return kDefaultElasticAmplitude;
    }
}

float EaseValue(Ease ease, float t) {
    return EaseValue(ease, t, DefaultEaseParameter(ease));
}

// The first test is a negated comparison so that a NaN progress gives 0 instead of spreading into
// the tweened value.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends are exact for every curve, so a finished tween lands precisely on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Just above t = 0 this is about 0.001, so the curve makes a tiny jump from the pinned
            // 0.
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc:
            // The ends have returned already, so t is below 1 and the root never sees a negative
            // number.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 by default; the dip is deepest
            // near t = 0.42, at about -0.1. An overshoot of 0 leaves plain t cubed.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the swing as well. With the default s,
            // k is about 2.595 and a half dips by about 0.2 before scaling, so the visible swing
            // stays near 0.1.
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, period > 0.0f ? period : kDefaultElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, s, period > 0.0f ? period : kDefaultElasticPeriod);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period > 0.0f ? period : kDefaultElasticPeriod * 1.5f);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The first half is the mirrored bounce and the second the plain one, each squeezed
            // into half the time and height; they meet at 0.5.
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
