/*
 * Checks how frame counts given for 60 Hz turn into real frames and seconds at other display
 * rates, and two rules built on level state: how long ads are held back and which levels use the
 * light background. The tests set the refresh rate, frameCounter or gameLevel directly and call
 * the methods without running a frame.
 */
#include <vector>

#include "board_fixture.h"

namespace {

using board_testing::BoardTest;

TEST_F(BoardTest, ScaledFrameCountsAtDeviceRates) {
    struct Case {
        int refreshRate;
        int nominal;
        int real;
    };
    // Halves round to the even neighbour: at 30 Hz 5 gives 2.5 and so 2, while 7 gives 3.5 and so
    // 4. A 144 Hz display counts as 72 (7 * 72 / 60 = 8.4, so 8) and a 120 Hz one as 60.
    const std::vector<Case> cases{
        {60, 1, 1},   {60, 7, 7},    {60, -3, -3},  {30, 5, 2},    {30, 7, 4},  {30, 1, 0}, {30, -5, -2},
        {30, 40, 20}, {90, 1, 2},    {90, 7, 10},   {90, 40, 60},  {72, 1, 1},  {72, 3, 4}, {72, 5, 6},
        {72, 40, 48}, {144, 7, 8},   {120, 3, 3},
    };
    for (const Case& c : cases) {
        engine::Display::SetRefreshRate(c.refreshRate);
        EXPECT_EQ(PlayManager::scaledFrameCount(c.nominal), c.real) << c.nominal << " at " << c.refreshRate << " Hz";
    }
}

TEST_F(BoardTest, FactorsFollowTheTargetFrameRateAndPlaySpeed) {
    struct Case {
        int refreshRate;
        float factor;
    };
    for (const Case& c : std::vector<Case>{{60, 1}, {30, 2}, {90, 60.0f / 90}, {72, 60.0f / 72}, {144, 60.0f / 72}}) {
        engine::Display::SetRefreshRate(c.refreshRate);
        EXPECT_FLOAT_EQ(PlayManager::fpsFactor(), c.factor) << c.refreshRate;
        play->playSpeedFactor = 1.5f;
        EXPECT_FLOAT_EQ(play->fpsFactorPlay(), 1.5f * c.factor);
        // Takes real frames, not nominal ones: 30 frames last half a second at 60 Hz and a full
        // second at 30 Hz.
        EXPECT_FLOAT_EQ(PlayManager::scaledFrameCountToTime(30), c.factor * 0.5f);
    }
}

TEST_F(BoardTest, SecondsUntilTheLastFiledEffect) {
    EXPECT_EQ(play->GetLastDelayedEffectPerformTimeSeconds(), 0);
    gs().frameCounter = 100;
    gs().delayedEffects[130][1] = {};
    gs().delayedEffects[190][1] = {};
    // Only the latest entry matters: (190 - 100) / 60 = 1.5 seconds. The same 90 frames take 3
    // seconds at 30 Hz.
    EXPECT_FLOAT_EQ(play->GetLastDelayedEffectPerformTimeSeconds(), 1.5f);
    engine::Display::SetRefreshRate(30);
    EXPECT_FLOAT_EQ(play->GetLastDelayedEffectPerformTimeSeconds(), 3.0f);
}

TEST_F(BoardTest, AdsWaitForTheFirstThirtySecondsOfALevel) {
    // Exactly 30 seconds (1800 / 60) is still too early; the next frame is not. At 30 Hz the limit
    // falls at 900 frames.
    gs().frameCounter = 1800;
    EXPECT_TRUE(play->TooEarlyToShowAdOnBackButton());
    gs().frameCounter = 1801;
    EXPECT_FALSE(play->TooEarlyToShowAdOnBackButton());
    engine::Display::SetRefreshRate(30);
    gs().frameCounter = 901;
    EXPECT_FALSE(play->TooEarlyToShowAdOnBackButton());
    // Without a running level there is nothing to wait for.
    play->GS.reset();
    EXPECT_FALSE(play->TooEarlyToShowAdOnBackButton());
}

TEST_F(BoardTest, LightBubbleSetByLevel) {
    struct Case {
        std::optional<int> level;
        bool forced;
        bool light;
    };
    // The pairs sit on either side of each change: 22 and 23, 165 and 166, 583 and 584. The forced
    // flag lights level 700 but has no effect when there is no level number.
    const std::vector<Case> cases{{1, false, true},     {22, false, true},   {23, false, false}, {165, false, false},
                                  {166, false, true},   {231, false, true},  {583, false, true}, {584, false, false},
                                  {700, true, true},    {std::nullopt, true, false}};
    for (const Case& c : cases) {
        gs().gameLevel = c.level;
        play->forcedLightBackground = c.forced;
        EXPECT_EQ(play->GetIsLightBackground(), c.light) << c.level.value_or(-1);
    }
}

}  // namespace
