/*
 * Throws effects such as popped colours, rocks and peeled layers and steps them with updateEffects
 * to check growth, fall, fading and removal. throwEffect files each one under a rising
 * effectCounter, and updateEffects moves and fades the entries and drops those that are faded, off
 * screen or destroyed. Popped colours first grow in place and begin to fall once shrinking is set.
 * The same pass shakes the camera after a flash. Several tests change the refresh rate, because
 * some steps count real frames and others sixtieths of a second.
 */
#include <cmath>
#include <vector>

#include "board/board_sprites.h"
#include "board_fixture.h"

namespace {

using board_testing::BoardTest;
using BN = PlayManager::BN;

// Frames until the effect leaves the table, with gravity off so only the
// fading ends it.
int FramesToLive(PlayManager& play, engine::GameObject* effect) {
    play.GS->yGravity = 0;
    // The counter holds the key of the latest throw, so this must be called before another effect
    // is thrown.
    const int key = play.GS->effectCounter;
    for (int frame = 1; frame < 1000; ++frame) {
        play.updateEffects();
        if (!play.GS->effects.contains(key)) return frame;
    }
    (void)effect;
    // Returned when the effect outlives 999 passes, a value that matches none of the expected
    // counts.
    return -1;
}

// One row of the lifetime table; falling sets shrinking by hand, which skips the growth of a
// popped colour.
struct LifetimeCase {
    const char* name;
    int refreshRate;
    int num;
    bool falling;
    int frames;
};

TEST_F(BoardTest, EffectsFadeOutWithinTheirLifetimes) {
    // The counts fit an alpha going from 1 to below 0.03. A falling colour keeps 0.98 per sixtieth
    // of a second, which takes 174 steps; a heavy effect keeps 0.98 twice, which takes 87. At 30
    // Hz a frame covers two steps, so the counts halve and round up to 87 and 44.
    const std::vector<LifetimeCase> cases{
        {"falling colour at 60", 60, BN::Bubble3, true, 174}, {"falling colour at 30", 30, BN::Bubble3, true, 87},
        {"heavy at 60", 60, BN::Rock, false, 87},             {"heavy at 30", 30, BN::Rock, false, 44},
    };
    for (const LifetimeCase& c : cases) {
        engine::Display::SetRefreshRate(c.refreshRate);
        engine::GameObject* effect = play->throwEffect(0, 0, c.num, 0.0f, 0.0f);
        record(effect)->shrinking = c.falling;
        EXPECT_EQ(FramesToLive(*play, effect), c.frames) << c.name;
    }
}

TEST_F(BoardTest, EffectsBelowTheScreenAreRemoved) {
    // Starts at -16.99 and moves down by about 0.02, so a single pass carries it past -17.
    const GameObjectHandle effect = play->throwEffect(0, -16.99f, BN::Rock, 0.0f, -0.02f)->handle();
    const int key = gs().effectCounter;
    play->updateEffects();
    EXPECT_FALSE(gs().effects.contains(key));
    game.Step();
    EXPECT_FALSE(effect);
}

TEST_F(BoardTest, PoppingColourGrowsInPlaceThenFalls) {
    engine::GameObject* effect = play->throwEffect(1, 2, BN::Bubble2, 0.0f, 0.0f);
    const float startScale = effect->transform()->localScale().x;
    play->updateEffects();
    // Each growing pass multiplies the scale by 1.15 and leaves the position alone, even with
    // gravity on.
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, startScale * 1.15f);
    EXPECT_EQ(effect->transform()->position(), (engine::Vec3{1, 2, 0}));
    while (!record(effect)->shrinking) play->updateEffects();
    // Growth ends on a width of 1.12. Steps of 1.15 would hardly land there by themselves, so the
    // last one has to be cut to fit.
    EXPECT_NEAR(width(effect), 1.12f, 1e-4f);
}

// Both effects start with the same velocity, so the rock shows the common damping and the ice the
// extra loss of a layer: 0.2 becomes 0.198 for the rock and 0.099 for the ice.
TEST_F(BoardTest, PeeledLayersHalveTheirSpeedAndFadeFaster) {
    gs().yGravity = 0;
    engine::GameObject* layer = play->throwEffect(0, 0, BN::Ice, 0.2f, 0.4f);
    engine::GameObject* rock = play->throwEffect(0, 0, BN::Rock, 0.2f, 0.4f);
    play->updateEffects();
    EXPECT_FLOAT_EQ(record(layer)->xv, 0.2f * 0.99f * 0.5f);
    EXPECT_FLOAT_EQ(record(rock)->xv, 0.2f * 0.99f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(rock), 0.98f * 0.98f);
    // The layer fades by a further 0.9 twice, leaving about 0.778 where the rock keeps about
    // 0.960.
    EXPECT_NEAR(PlayManager::getAlpha(layer), 0.98f * 0.98f * 0.9f * 0.9f, 1e-6f);
}

TEST_F(BoardTest, FallingColourGravityCountsPerRealFrameHeavyPerNominalFrame) {
    for (int rate : {30, 60}) {
        engine::Display::SetRefreshRate(rate);
        engine::GameObject* colour = play->throwEffect(0, 0, BN::Bubble1, 0.0f, 0.0f);
        record(colour)->shrinking = true;
        engine::GameObject* heavy = play->throwEffect(0, 0, BN::Bomb, 0.0f, 0.0f);
        play->updateEffects();
        // The gain per pass is the same at both rates, so over one second at 30 Hz a falling
        // colour picks up half the speed it would at 60 Hz.
        EXPECT_FLOAT_EQ(record(colour)->yv, gs().yGravity) << rate;
        // The factor makes up for longer frames, so heavy effects gain the same speed per second
        // at either rate.
        EXPECT_FLOAT_EQ(record(heavy)->yv, gs().yGravity * PlayManager::fpsFactor()) << rate;
    }
}

TEST_F(BoardTest, ThrownEffectsTakeTheirObjectAndVelocity) {
    engine::GameObject* glowBall = play->throwEffect(3, 4, BN::JewelColour);
    EXPECT_EQ(sprite(glowBall)->sprite(), BoardSprites::starGlowBall);
    EXPECT_EQ(glowBall->transform()->localScale().x, 1);

    engine::GameObject* reused = play->getNewBubbleObject(BN::WoodStrength1, std::nullopt, 3);
    const float scale = reused->transform()->localScale().x;
    const int children = reused->transform()->childCount();
    // A passed object is taken over instead of making a new one: it comes back with its children,
    // is scaled by 0.85, gets the new kind number and moves under the effect group.
    EXPECT_EQ(play->throwEffect(1, 1, BN::Ice, std::nullopt, std::nullopt, reused), reused);
    EXPECT_FLOAT_EQ(reused->transform()->localScale().x, scale * 0.85f);
    EXPECT_EQ(reused->transform()->childCount(), children);
    EXPECT_EQ(record(reused)->num, BN::Ice);
    EXPECT_EQ(reused->transform()->parent(), gs().effectGroup.Get()->transform());
    // No velocity was given here, so one is chosen inside these limits; the spin is chosen
    // likewise.
    EXPECT_LE(std::fabs(record(reused)->xv), 0.1f);
    EXPECT_LE(std::fabs(record(reused)->rotationSpeed), 5);

    engine::GameObject* fresh = play->throwEffect(0, 0, BN::Bubble5, 0.3f, -0.3f);
    EXPECT_EQ(sprite(fresh)->sortingOrder(), 3);
    // A given velocity is normally taken unchanged.
    EXPECT_FLOAT_EQ(record(fresh)->yv, -0.3f);
    engine::GameObject* splash = play->throwEffect(0, 0, 11, 1.0f, 1.0f);
    // Kind 11 scales the given velocity instead: 1 becomes 0.7 * 0.02 = 0.014, and the vertical
    // part loses another 0.06, ending at -0.046.
    EXPECT_FLOAT_EQ(record(splash)->xv, 0.7f * 0.02f);
    EXPECT_FLOAT_EQ(record(splash)->yv, 0.7f * 0.02f - 0.06f);
}

TEST_F(BoardTest, EffectsDestroyedElsewhereLeaveTheTable) {
    engine::GameObject* effect = play->throwEffect(0, 0, BN::Rock);
    const int key = gs().effectCounter;
    // Destroyed without going through the table, whose entry then holds a dead handle until the
    // next pass drops it.
    engine::Object::Destroy(effect);
    game.Step();
    play->updateEffects();
    EXPECT_FALSE(gs().effects.contains(key));
}

TEST_F(BoardTest, CameraShakesAfterAWhiteFlashThenComesBack) {
    engine::Transform* camera = engine::Camera::main()->transform();
    gs().frameCounter = 100;
    gs().previousflash = 90;
    play->updateEffects();
    // Ten frames after the flash the swing has decayed by exp(-0.25), to about 0.78 of its full
    // size, which gives an offset near 0.0114.
    const float expected = std::cos(2.0f * 100) * 1.2f * std::exp(10 / -40.0f) * 0.02f * 1.25f;
    EXPECT_FLOAT_EQ(camera->position().y, expected);
    // The shake must leave the camera's depth alone.
    EXPECT_EQ(camera->position().z, -10);
    gs().frameCounter = 130;
    play->updateEffects();
    // Forty frames after the flash the decay alone would still leave exp(-1), about 0.37 of the
    // swing, so an exact 0 shows that the shake has been ended and the camera put back.
    EXPECT_EQ(camera->position().y, 0);
}

TEST_F(BoardTest, EdgeGlowLightsNearTheWallsOnly) {
    engine::GameObject* bubble = play->setGrid(8, 0, BN::Bubble1);
    engine::SpriteRenderer* glow = sprite(record(bubble)->glowEffect.Get());
    const engine::Vec3 g = group()->transform()->position();
    // Inside the free circle the glow is left as it was.
    play->handleGlowEffect(bubble, g.x + 7, g.y);
    EXPECT_FALSE(glow->enabled());
    EXPECT_EQ(gs().dangeballs, 0);
    // Close to the right wall it lights, weighted by the distance left.
    gs().frameCounter = 30;
    play->handleGlowEffect(bubble, 7.3f, g.y);
    EXPECT_TRUE(glow->enabled());
    EXPECT_EQ(gs().dangeballs, 1);
    const float m = 7.68f - 7.3f;
    // Frame 30 puts the sine at its peak of 1, so the pulse is 2. With 0.38 left to the wall the
    // weight is 4.02 / 4.4, about 0.914, and the alpha comes to about 0.457.
    const float pulse = std::sin(2 * 3.14159265f * 0.5f * 30 / 60) * 0.5f + 1.5f;
    EXPECT_NEAR(glow->color().a, (4.4f - m) / 4.4f * 0.5f * pulse * 0.5f, 1e-5f);
    // Never while the board is still zooming in.
    group()->transform()->SetLocalScale({0.9f, 0.9f, 1});
    // The same spot that lit a moment ago, so the board's scale of 0.9 is what turns the glow off.
    play->handleGlowEffect(bubble, 7.3f, g.y);
    EXPECT_FALSE(glow->enabled());
}

TEST_F(BoardTest, EasingCoversTheSameGroundPerSecondAtAnyRate) {
    // At 60 Hz one call covers the given share of the remaining way: 0.2 of 10 is 2.
    EXPECT_FLOAT_EQ(PlayManager::fadeTo(0.0f, 10.0f, 0.2f), 2);
    // A share of 1 lands exactly on the target and a share of 0 does not move at all, so neither
    // end may pick up rounding.
    EXPECT_EQ(PlayManager::fadeTo(3.0f, 10.0f, 1.0f), 10);
    EXPECT_EQ(PlayManager::fadeTo(3.0f, 10.0f, 0.0f), 3);
    engine::Display::SetRefreshRate(30);
    // One frame at 30 Hz must equal two at 60 Hz: 0 to 2, then 0.2 of the remaining 8, which gives
    // 3.6. Simply doubling the share would give 4.
    EXPECT_FLOAT_EQ(PlayManager::fadeTo(0.0f, 10.0f, 0.2f), 10 * (1 - 0.8f * 0.8f));
    // The vector and colour forms have to apply the same correction to each component, so y
    // reaches -3.6 and alpha 0.36.
    const engine::Vec3 v = PlayManager::fadeTo(engine::Vec3{0, 0, 0}, engine::Vec3{10, -10, 1}, 0.2f);
    EXPECT_FLOAT_EQ(v.y, -10 * (1 - 0.8f * 0.8f));
    const engine::Color c = PlayManager::fadeTo(engine::Color::Clear(), engine::Color::White(), 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1 - 0.8f * 0.8f);
}

}  // namespace
