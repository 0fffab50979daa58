#pragma once

namespace engine {

// Easing curves: map the linear progress of a tween (0..1) to the progress of its value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that never set one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases swing past their ends (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticAmplitude = 1.0f;
// Period of one elastic swing as a fraction of the tween (In and Out; InOut uses 1.5 times it).
inline constexpr float kDefaultElasticPeriod = 0.3f;

// The eased progress at t (clamped to 0..1) with the default overshoot, amplitude and period.
float EaseValue(Ease ease, float t);
// overshootOrAmplitude is the overshoot of the Back eases and the amplitude of the Elastic eases
// (ignored by the others); a period of 0 or less picks the default.
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);

// The default overshoot or amplitude of an ease (1.70158 for Back, 1 otherwise).
float DefaultEaseParameter(Ease ease);

}  // namespace engine
