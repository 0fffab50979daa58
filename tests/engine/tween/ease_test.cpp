#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsKnownMidpoint) {
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710677f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_FLOAT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, ProgressOutsideTheTweenIsClamped) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 1.5f), 1.0f);
}

TEST(EaseTest, BackOvershootAndElasticAmplitudeShapeTheCurve) {
    // OutBack at the midpoint is 7/8 + s/8.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.5f), 0.9375f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);  // no overshoot: a cubic
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.5f), 0.0625f, 1e-6f);

    // The default OutBack swings about 10 % past the end, with overshoot 1 under 10 %.
    float peakDefault = 0.0f;
    float peakOne = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        peakDefault = std::max(peakDefault, EaseValue(Ease::OutBack, t));
        peakOne = std::max(peakOne, EaseValue(Ease::OutBack, t, 1.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 0.001f);
    EXPECT_LT(peakOne, peakDefault);
    EXPECT_GT(peakOne, 1.0f);

    // OutElastic: an amplitude of 2 shifts the swing (the wave is at -1/2 instead of +1/2) and doubles it.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 1.0f), 1.015625f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 2.0f), 0.96875f, 1e-5f);
    // An amplitude below 1 cannot reach the end value and is taken as 1.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 0.25f), 1.015625f, 1e-5f);
    // A longer period: one swing over 0.5 at the midpoint gives sin(2π(0.5 - 0.125)/0.5) = -1.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 1.0f, 0.5f), 1.0f - 0.03125f, 1e-5f);
}

TEST(EaseTest, DefaultParameterIsTheBackOvershootOnlyForBackEases) {
    EXPECT_FLOAT_EQ(DefaultEaseParameter(Ease::InOutBack), kDefaultOvershoot);
    EXPECT_FLOAT_EQ(DefaultEaseParameter(Ease::OutElastic), 1.0f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
