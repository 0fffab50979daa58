/*
 * Checks the star shown on a win: its template's look, its growth and fading frame by frame, and
 * its removal. The fixture places one star and stores its handle in the play state, which is where
 * the effect finds it; the tests then alternate effect and engine step and read the sprite. A
 * second fixture repeats the first frame at 30 Hz to check the scaling by refresh rate.
 */
#include <cmath>

#include "board/board_effect_templates.h"
#include "board_fixture.h"
#include "engine/core/templates.h"

namespace {

class WinningStarTest : public board_testing::BoardTest {
  protected:
    // The refresh rate is a parameter so that a derived fixture can slow the game down. The
    // templates must be registered before one can be instantiated.
    explicit WinningStarTest(int refreshRate = 60) : BoardTest(refreshRate) {
        BoardEffectTemplates::RegisterAll();
        whirl = engine::Templates::Instantiate(BoardEffectTemplates::winningStar, {0, 2.048f, 0}, nullptr);
        gs().whirl = whirl->handle();
    }

    // One level frame's worth of the effect, then the frame's end.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            play->handleWinningStarEffect();
            game.Step();
        }
    }

    engine::GameObject* whirl = nullptr;
};

TEST_F(WinningStarTest, TheTemplateIsAWhiteStarTwoPointFourUnitsWide) {
    EXPECT_EQ(sprite(whirl)->sprite(), BoardEffectTemplates::winningStarSprite);
    EXPECT_NEAR(width(whirl), 2.4f, 1e-3f);
    const engine::Color c = sprite(whirl)->color();
    // A sum of 4 stands for full red, green, blue and alpha, which is opaque white.
    EXPECT_EQ(c.r + c.g + c.b + c.a, 4);
}

// Each frame multiplies the scale by 1.1 and turns a colour channel c into 0.96c - 0.005. From 1
// that gives 0.955, then about 0.054 after 45 frames and 0.047 after 46. Falling below 0.05 does
// not remove the star at once; the next frame does.
TEST_F(WinningStarTest, GrowsAndFadesEachFrameUntilItIsFaintThenGoes) {
    const GameObjectHandle handle = whirl->handle();
    const float startScale = whirl->transform()->localScale().x;
    Frames(1);
    EXPECT_NEAR(whirl->transform()->localScale().x, startScale * 1.1f, 1e-5f);
    EXPECT_NEAR(sprite(whirl)->color().a, 0.96f - 0.005f, 1e-6f);
    EXPECT_NEAR(sprite(whirl)->color().g, 0.96f - 0.005f, 1e-6f) << "it darkens as it fades";

    Frames(44);
    EXPECT_GT(sprite(whirl)->color().a, 0.05f) << "45 frames";
    Frames(1);
    EXPECT_LT(sprite(whirl)->color().a, 0.05f) << "46 frames";
    EXPECT_NEAR(whirl->transform()->localScale().x, startScale * std::pow(1.1f, 46.0f), startScale * 1e-2f);
    ASSERT_TRUE(handle.Get() != nullptr);
    Frames(1);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed on the 47th frame";
    EXPECT_FALSE(gs().whirl);
    Frames(3);
    EXPECT_FALSE(gs().whirl) << "a gone star is left alone";
}

TEST_F(WinningStarTest, NoStarNoEffect) {
    gs().whirl = {};
    Frames(2);
    EXPECT_EQ(sprite(whirl)->color().a, 1) << "only the star in the play state is animated";
}

class WinningStarAt30Test : public WinningStarTest {
  protected:
    WinningStarAt30Test() : WinningStarTest(30) {}
};

TEST_F(WinningStarAt30Test, EachFrameCoversTwoNominalFrames) {
    const float startScale = whirl->transform()->localScale().x;
    Frames(1);
    // Two nominal frames in one: 1.1 squared is 1.21 and 0.96 squared is 0.9216. The subtraction
    // is simply doubled to 0.01, giving 0.9116, where two separate steps would give 0.9118.
    EXPECT_NEAR(whirl->transform()->localScale().x, startScale * 1.21f, 1e-5f);
    EXPECT_NEAR(sprite(whirl)->color().a, 0.9216f - 0.01f, 1e-5f);
}

}  // namespace
