/*
 * Drives the aim line through pointer events and frame steps, then reads the arrow's scale and
 * colour and the long line's beams, ball and length. Sprite scales are four times the length in
 * world units, so the expectations multiply or divide by 4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/aimline_component.h"
#include "engine/render/sprite_renderer.h"
#include "shots_fixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;
using shot_testing::ShotTest;

class AimLineTest : public ShotTest {
  protected:
    engine::GameObject* arrow() { return gs().aimline.Get(); }
    // Leaves the pointer down, so a test that needs the release sends Up itself.
    void Hold(engine::Vec3 at, int frames) {
        Pointer(Kind::Down, at);
        game.Step(frames);
    }
    int EnabledBeams() {
        int n = 0;
        for (const auto& [number, beam] : gs().longAimLine.beams) n += sprite(beam.Get())->enabled() ? 1 : 0;
        return n;
    }
};

TEST_F(AimLineTest, TheArrowTakesTheFrontBubblesColourAndIsCappedShortOfTheWall) {
    struct Case {
        engine::Vec3 offset;
        float expectedLength;
    };
    const float wall = 6.92f;
    const engine::Vec3 far{5, 1, 0};
    const float d = std::hypot(far.x, far.y);
    // Straight up, the length is 3 + 2 = 5, a scale of 20. The far case is capped by the wall:
    // 5.099 / 5.001 * 6.92 - 0.6 is about 6.46, a scale of about 25.8.
    for (const Case c : {Case{{0, 3, 0}, 3 + 2}, Case{far, d / (far.x + 0.001f) * wall - 0.6f}}) {
        Hold(shooter() + c.offset, 60);
        EXPECT_NEAR(arrow()->transform()->localScale().x, c.expectedLength * 4, 0.05f);
        const engine::Color want = play->GetBubbleRGB(1);
        const engine::Color got = sprite(arrow())->color();
        EXPECT_NEAR(got.r, want.r, 0.01f);
        EXPECT_NEAR(got.b, want.b, 0.01f);
        EXPECT_NEAR(got.a, 1, 0.01f);
        // Released next to the shooter, where nothing fires.
        Pointer(Kind::Up, shooter() + engine::Vec3{0.1f, 0.1f, 0});
        // Both cases share one game, so the first hold has to end before the next begins.
        game.Step(200);
    }
}

TEST_F(AimLineTest, TheArrowRegrowsFromNothingAndFadesOutOnRelease) {
    Hold(shooter() + engine::Vec3{0, 3, 0}, 1);
    // 20 is the full scale for this aim, (3 + 2) * 4.
    EXPECT_LT(arrow()->transform()->localScale().x, 20 * 0.5f) << "it grows in over 0.3 s";
    game.Step(30);
    EXPECT_NEAR(arrow()->transform()->localScale().x, 20, 0.05f);
    Pointer(Kind::Up, shooter() + engine::Vec3{0, 3, 0});
    game.Step(30);
    EXPECT_LT(sprite(arrow())->color().a, 0.05f);
    EXPECT_FALSE(arrow()->GetComponent<PlayManager::aimlineComponent>()->above);
}

TEST_F(AimLineTest, TheLongLineReflectsOnceAndMarksTheWallWithItsBall) {
    gs().isLongAimlineEnabled = true;
    Hold(shooter() + engine::Vec3{-3, 3, 0}, 2);
    // One beam runs to the wall and the other on from it.
    EXPECT_EQ(EnabledBeams(), 2);
    engine::GameObject* ball = gs().longAimLine.ball.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(sprite(ball)->enabled());
    EXPECT_NEAR(ball->transform()->position().x, gs().borderLeft, 0.01f);
    // The run-on after the wall is five steps, less the arrow head's room.
    const float runOn = gs().longAimLine.beams.at(2).Get()->transform()->localScale().x / 4;
    // 5 * 0.44 - 0.875 is 1.325, so lengths from 0.875 to 1.775 pass.
    EXPECT_NEAR(runOn, 5 * 0.44f - 0.875f, 0.45f);
}

TEST_F(AimLineTest, TheLongLineRetractsFastAndGrowsTwoStepsAFrame) {
    gs().isLongAimlineEnabled = true;
    // The column has to stand before the hold, since the first length is measured against it.
    Column(-1, 2, 2, 4);
    Hold(shooter() + engine::Vec3{0.2f, 3, 0}, 2);
    const int toCluster = gs().longAimLine.lastlength;
    EXPECT_LT(toCluster, 20) << "it stops at the column on the first frame";
    Pointer(Kind::Move, shooter() + engine::Vec3{3, 3, 0});
    game.Step();
    const int grown = gs().longAimLine.lastlength;
    // Only growth is bounded here; a shorter line would pass too.
    EXPECT_LE(grown, toCluster + 2);
    game.Step();
    EXPECT_LE(gs().longAimLine.lastlength, grown + 2);
}

TEST_F(AimLineTest, TheContactPointIsBisectedBetweenAFreeAndATouchingPoint) {
    play->setGrid(3, 3, 2);
    const engine::Vec3 c = play->grid2global(3, 3);
    const engine::Vec2 p = play->binarySearch(c.x - 2, c.y, c.x, c.y);
    // The search runs over a span of 2 that ends at the bubble's centre. Five halvings leave 2 /
    // 32 = 0.0625, which is the tolerance.
    EXPECT_NEAR(c.x - p.x, 0.704f, 2.0f / 32);
}

}  // namespace
