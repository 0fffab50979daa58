#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

constexpr float kStep = 0.05f;

// A value the tween writes, sampled after every frame.
class ShapedTweenTest : public ::testing::Test {
  protected:
    void TearDown() override { Random::Reset(); }

    std::function<Vec3()> Get() {
        return [this] { return value; };
    }
    std::function<void(Vec3)> Set() {
        return [this](Vec3 v) { value = v; };
    }
    // Plays the tween to its end, keeping every sample.
    std::vector<Vec3> Play(Tween tween) {
        tween.SetEase(Ease::Linear);
        std::vector<Vec3> samples;
        while (tween.IsActive()) {
            tweens.Update(kStep, kStep);
            samples.push_back(value);
        }
        return samples;
    }
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    TweenManager tweens;
    Vec3 value{1.0f, 1.0f, 1.0f};
};

struct PunchCase {
    const char* name;
    float seconds;
    int vibrato;
    float elasticity;
    std::vector<std::pair<int, float>> framesAndX;  // x of the scale after that frame
};

TEST_F(ShapedTweenTest, PunchSwingsOutByItsStrengthAndComesBackWeaker) {
    const std::vector<PunchCase> cases = {
        // One swing over 0.2 s: full strength a quarter in, half strength to the other side at three
        // quarters.
        {"one swing, full elasticity", 0.2f, 1, 1.0f, {{1, 1.1f}, {2, 1.0f}, {3, 0.95f}, {4, 1.0f}}},
        {"no elasticity stays on the punch side", 0.2f, 1, 0.0f, {{1, 1.1f}, {3, 1.0f}, {4, 1.0f}}},
        // 5 swings per second over 0.8 s: 8 half waves of 0.1 s, each 1/8 weaker, peaking mid-way.
        {"vibrato per second", 0.8f, 5, 1.0f, {{1, 1.1f}, {3, 0.9125f}, {5, 1.075f}, {15, 0.9875f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = Vec3{1.0f, 1.0f, 1.0f};
        const auto samples =
            Play(tweens.Punch(Get(), Set(), Vec3{0.1f, 0.1f, 0.1f}, c.seconds, c.vibrato, c.elasticity));
        for (const auto& [frame, x] : c.framesAndX) {
            ASSERT_LE(static_cast<std::size_t>(frame), samples.size());
            EXPECT_NEAR(samples[frame - 1].x, x, 1e-4f) << "frame " << frame;
            EXPECT_FLOAT_EQ(samples[frame - 1].x, samples[frame - 1].y);
        }
        ExpectNear(samples.back(), Vec3{1.0f, 1.0f, 1.0f});
    }
}

TEST_F(ShapedTweenTest, ShakeWithoutRandomnessGoesBackAndForthAlongItsStrength) {
    value = Vec3{};
    // One jump per second over 4 s: offsets +s, -s, +s at 1, 2 and 3 s, back home at 4 s.
    const auto samples = Play(tweens.Shake(Get(), Set(), 4.0f, Vec3{0.0f, 2.5f, 0.0f}, 1, 0.0f, false));
    ASSERT_EQ(samples.size(), 80u);
    ExpectNear(samples[19], Vec3{0.0f, 2.5f, 0.0f});
    ExpectNear(samples[29], Vec3{0.0f, 0.0f, 0.0f});
    ExpectNear(samples[39], Vec3{0.0f, -2.5f, 0.0f});
    ExpectNear(samples[59], Vec3{0.0f, 2.5f, 0.0f});
    ExpectNear(samples.back(), Vec3{});
}

TEST_F(ShapedTweenTest, RandomShakeStaysWithinItsStrengthFadesAndEndsAtTheStart) {
    Random::InitState(7);
    value = Vec3{5.0f, 5.0f, 1.0f};
    // 20 jumps per second over 1 s; offsets are read at the segment boundaries (every 0.05 s).
    const auto samples = Play(tweens.Shake(Get(), Set(), 1.0f, Vec3{0.3f, 0.1f, 0.0f}, 20, 90.0f, true));
    ASSERT_EQ(samples.size(), 20u);
    Vec2 previous;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vec3 offset = samples[i] - Vec3{5.0f, 5.0f, 1.0f};
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        // On the ellipse of the strength, shrunk by the fade-out.
        const Vec2 direction{offset.x / 0.3f, offset.y / 0.1f};
        EXPECT_NEAR(direction.Length(), 1.0f - static_cast<float>(i + 1) / 20.0f, 1e-3f) << "jump " << i + 1;
        // Each jump heads back across the start, straying at most 90 degrees from straight back.
        if (i > 0) {
            EXPECT_LE(Vec2::Dot(direction.Normalized(), previous.Normalized()), 1e-4f) << "jump " << i + 1;
        }
        previous = direction;
    }
    ExpectNear(samples.back(), Vec3{5.0f, 5.0f, 1.0f});
}

TEST_F(ShapedTweenTest, JumpHopsOverTheStraightLineAndLands) {
    value = Vec3{};
    const auto samples = Play(tweens.Jump(Get(), Set(), Vec3{4.0f, 2.0f, 0.0f}, 600.0f, 2, 0.4f));
    ASSERT_EQ(samples.size(), 8u);
    ExpectNear(samples[1], Vec3{1.0f, 0.5f + 600.0f, 0.0f});  // top of the first hop
    ExpectNear(samples[3], Vec3{2.0f, 1.0f, 0.0f});           // touches down between hops
    ExpectNear(samples[5], Vec3{3.0f, 1.5f + 600.0f, 0.0f});
    ExpectNear(samples.back(), Vec3{4.0f, 2.0f, 0.0f});
}

TEST_F(ShapedTweenTest, PathRunsThroughItsPointsAtAnEvenSpeed) {
    value = Vec3{};
    // 3 along x, then 4 along y: 7 units in 0.7 s, one unit per 0.1 s.
    const auto samples =
        Play(tweens.Path(Get(), Set(), {Vec3{3.0f, 0.0f, 0.0f}, Vec3{3.0f, 4.0f, 0.0f}}, 0.7f));
    ASSERT_EQ(samples.size(), 14u);
    ExpectNear(samples[1], Vec3{1.0f, 0.0f, 0.0f});
    ExpectNear(samples[5], Vec3{3.0f, 0.0f, 0.0f});
    ExpectNear(samples[9], Vec3{3.0f, 2.0f, 0.0f});
    ExpectNear(samples.back(), Vec3{3.0f, 4.0f, 0.0f});
}

}  // namespace
}  // namespace engine
