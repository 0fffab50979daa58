/*
 * Holds and releases the pointer and reads the aiming laser's sprites: how many beams show, and
 * how the alpha of the beam, frame and ring changes from frame to frame.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "shots_fixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;
using shot_testing::ShotTest;

class LaserTest : public ShotTest {
  protected:
    int EnabledBeams() {
        int n = 0;
        for (const auto& [number, beam] : gs().laser.beams) n += sprite(beam.Get())->enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(LaserTest, TheBeamGrowsFromNothingAndReflectsAtEveryWall) {
    gs().laserMode = true;
    // The aim rises 1.2 over 4 across, a slope of 0.3, so the path climbs little between one side
    // wall and the next.
    const engine::Vec3 aim = shooter() + engine::Vec3{4, 1.2f, 0};
    Pointer(Kind::Down, aim);
    game.Step();
    EXPECT_EQ(EnabledBeams(), 0) << "no length on the first held frame";
    EXPECT_NEAR(gs().laser.ball.Get()->transform()->position().y, shooter().y, 1e-4f);
    game.Step(3);
    EXPECT_LE(gs().laser.lastlength, 6);
    game.Step(60);
    EXPECT_GE(EnabledBeams(), 4) << "a flat path meets the side walls again and again";
}

TEST_F(LaserTest, TheBeamFadesWhenReleasedAndTheFrameFollowsLaserMode) {
    gs().laserMode = true;
    const engine::Vec3 aim = shooter() + engine::Vec3{0, 3, 0};
    Pointer(Kind::Down, aim);
    game.Step(10);
    EXPECT_GT(sprite(gs().laser.frame.Get())->color().a, 0.2f);
    engine::GameObject* beam = gs().laser.beams.at(1).Get();
    EXPECT_NEAR(sprite(beam)->color().a, 0.8f, 1e-4f);
    Pointer(Kind::Up, aim);
    game.Step(20);
    EXPECT_LT(sprite(beam)->color().a, 0.8f * 0.5f);
    // Read while laser mode is still on, as the level the frame must then drop below.
    const float frameAlpha = sprite(gs().laser.frame.Get())->color().a;
    gs().laserMode = false;
    game.Step(20);
    EXPECT_LT(sprite(gs().laser.frame.Get())->color().a, frameAlpha);
}

TEST_F(LaserTest, TheRingFadesWhileAShotFlies) {
    gs().laserMode = true;
    game.Step(60);
    const float ready = sprite(gs().laser.glow.Get())->color().a;
    // Each frame closes 3 % of the gap to 0.3, about 0.253 here. The shot below has no speed and
    // stays in flight, so one step takes the ring to about 0.233, a drop twice the tolerance.
    EXPECT_NEAR(ready, 0.3f * (1 - std::pow(0.97f, 61.0f)), 0.01f);
    play->addBulletBubble(6, 8, 0, 0, 1, true);
    game.Step();
    EXPECT_NEAR(sprite(gs().laser.glow.Get())->color().a, ready * 0.92f, 0.01f);
}

}  // namespace
