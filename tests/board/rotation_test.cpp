/*
 * Drives handleGridRotation by hand, one call per frame, and checks the speed and angle it leaves.
 * In play a call turns the board by the current speed, then applies friction, then the cap, with
 * turn and friction scaled to the refresh rate. After a loss it stops the board; after a victory
 * it speeds up until the centre bubble has grown, then eases to a fixed angle.
 */
#include <cmath>
#include <vector>

#include "board_fixture.h"

namespace {

using board_testing::BoardTest;

// One row of the spin table. A friction of 0 means the level sets none, so 0.98 or 0.993 applies;
// spinning, or a small scale, lifts the cap of 10.
struct SpinCase {
    const char* name;
    int refreshRate;
    float speed;
    bool lowFriction;
    float friction;
    float scale;
    bool spinning;
    float expectedSpeed;
    float expectedTurn;
};

TEST_F(BoardTest, OneFrameOfSpinTurnsThenAppliesFrictionAndCap) {
    // At 30 frames a second a call counts double: speed 4 turns 8 and keeps 4 * 0.98^2 = 3.84.
    // Speed 12 still turns 12, then falls to 11.76 by friction and to 10 by the cap. The limit of
    // five is strict and ignores the sign, so -5 gets 0.98.
    const std::vector<SpinCase> cases{
        {"plain friction", 60, 6, false, 0, 1, false, 6 * 0.98f, 6},
        {"low friction only below five", 60, 6, true, 0, 1, false, 6 * 0.98f, 6},
        {"low friction", 60, 4.9f, true, 0, 1, false, 4.9f * 0.993f, 4.9f},
        {"level friction wins", 60, 4.9f, true, 0.95f, 1, false, 4.9f * 0.95f, 4.9f},
        {"level friction only below five", 60, -5, false, 0.95f, 1, false, -5 * 0.98f, -5},
        {"thirty frames per second", 30, 4, false, 0, 1, false, 4 * std::pow(0.98f, 2.0f), 8},
        {"ninety frames per second", 90, 3, false, 0, 1, false, 3 * std::pow(0.98f, 60.0f / 90), 2},
        {"cap after friction", 60, 12, false, 0, 1, false, 10, 12},
        {"cap both ways", 60, -12, false, 0, 1, false, -10, -12},
        {"no cap while boosting", 60, 20, false, 0, 1, true, 20 * 0.98f, 20},
        {"no cap while small", 60, 20, false, 0, 0.5f, false, 20 * 0.98f, 20},
    };
    for (const SpinCase& c : cases) {
        engine::Display::SetRefreshRate(c.refreshRate);
        gs().currentLevel->lowFriction = c.lowFriction;
        gs().currentLevel->friction = c.friction;
        gs().spinning = c.spinning;
        group()->transform()->SetLocalScale({c.scale, c.scale, 1});
        group()->transform()->SetLocalEulerZ(100);
        spin()->rotationSpeed = c.speed;
        play->handleGridRotation();
        EXPECT_FLOAT_EQ(spin()->rotationSpeed, c.expectedSpeed) << c.name;
        EXPECT_NEAR(group()->transform()->localEulerZ(), 100 + c.expectedTurn, 1e-4f) << c.name;
    }
}

TEST_F(BoardTest, SpinPerSecondMatchesAcrossFrameRates) {
    std::vector<float> turned;
    for (int rate : {30, 60}) {
        engine::Display::SetRefreshRate(rate);
        group()->transform()->SetLocalEulerZ(0);
        spin()->rotationSpeed = 4;
        float total = 0;
        for (int frame = 0; frame < rate; ++frame) {
            // Read before the call, which turns by this speed and only then slows it. The sums
            // come to about 141.9 at 30 and 140.5 at 60, because friction acts in coarser steps at
            // the lower rate; the 2 % below leaves room for that.
            total += spin()->rotationSpeed * PlayManager::fpsFactor();
            play->handleGridRotation();
        }
        turned.push_back(total);
        EXPECT_NEAR(spin()->rotationSpeed, 4 * std::pow(0.98f, 60.0f), 1e-4f) << rate;
    }
    EXPECT_NEAR(turned[0], turned[1], 0.02f * turned[1]);
}

TEST_F(BoardTest, AngleWrapsWithinAWholeTurn) {
    group()->transform()->SetLocalEulerZ(359);
    spin()->rotationSpeed = 3;
    play->handleGridRotation();
    EXPECT_NEAR(group()->transform()->localEulerZ(), 2, 1e-4f);
    spin()->rotationSpeed = -5;
    play->handleGridRotation();
    EXPECT_NEAR(group()->transform()->localEulerZ(), 357, 1e-4f);
}

TEST_F(BoardTest, LostLevelStopsTheBoard) {
    gs().gameOver = true;
    group()->transform()->SetLocalEulerZ(40);
    spin()->rotationSpeed = 7;
    play->handleGridRotation();
    // The speed is cleared before the turn; otherwise the angle would reach 47.
    EXPECT_EQ(spin()->rotationSpeed, 0);
    EXPECT_FLOAT_EQ(group()->transform()->localEulerZ(), 40);
}

TEST_F(BoardTest, VictorySpinsUpUntilTheCentreHasGrownThenSettlesUpright) {
    engine::GameObject* centre = play->setGrid(0, 0, PlayManager::Empty);
    gs().gameOver = true;
    gs().gameVictory = true;
    group()->transform()->SetLocalEulerZ(200);
    spin()->rotationSpeed = 0;
    play->handleGridRotation();
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, 0.1f);
    play->handleGridRotation();
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, 0.2f);
    // The two calls turned 0 and then 0.1 degrees, as each turns first and speeds up after.
    EXPECT_FLOAT_EQ(group()->transform()->localEulerZ(), 200.1f);

    centre->transform()->SetLocalScale({4, 4, 1});
    for (int frame = 0; frame < 200; ++frame) play->handleGridRotation();
    // The speed is kept but no longer drives the turn: 200 calls at 0.2 would add 40 degrees, not
    // the 159 covered here.
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, 0.2f);
    EXPECT_NEAR(group()->transform()->localEulerZ(), 359, 0.01f);
}

}  // namespace
