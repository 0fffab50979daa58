/*
 * Throws small cloud puffs, fades them frame by frame and checks when they leave the cloudEffect
 * table. throwCloudEffect stores a handle under the next Counter value, handleCloudEffects walks
 * the table once per frame, and decimate removes a single entry along with its object. The level
 * sets the starting alpha, which in turn sets how long a puff lasts.
 */
#include <vector>

#include "board_fixture.h"

namespace {

using board_testing::BoardTest;

// The cases sit on both sides of each border: levels 23 to 165 give the faint 0.3, their
// neighbours 22 and 166 give 0.7, and so does having no level.
TEST_F(BoardTest, PuffsAreFainterOnDarkerLevels) {
    struct Case {
        std::optional<int> level;
        float alpha;
    };
    const std::vector<Case> cases{{1, 0.7f}, {22, 0.7f}, {23, 0.3f}, {165, 0.3f}, {166, 0.7f}, {std::nullopt, 0.7f}};
    for (const Case& c : cases) {
        gs().gameLevel = c.level;
        engine::GameObject* puff = play->getNewCloudObject();
        EXPECT_FLOAT_EQ(PlayManager::getAlpha(puff), c.alpha) << c.level.value_or(-1);
        EXPECT_NEAR(width(puff), 0.44f * 0.7f, 1e-5f);
    }
}

TEST_F(BoardTest, DroppedPuffsLandNearTheShot) {
    // Offset, size and turn may differ between puffs, so twenty are dropped to sample the limits.
    for (int drop = 0; drop < 20; ++drop) play->throwCloudEffect(2, -3);
    ASSERT_EQ(gs().cloudEffect->table.size(), 20u);
    EXPECT_EQ(gs().cloudEffect->Counter, 20);
    for (const auto& [key, handle] : gs().cloudEffect->table) {
        const engine::Vec3 at = handle.Get()->transform()->position();
        EXPECT_LE(std::fabs(at.x - 2), 0.05f + 1e-6f) << key;
        EXPECT_LE(std::fabs(at.y + 3), 0.05f + 1e-6f) << key;
        const float size = width(handle.Get());
        // A turned puff's box is at most sqrt(2) times its width.
        EXPECT_GE(size, 0.308f * 0.6f - 1e-5f) << key;
        // Unturned sizes run from 0.6 to 1.4 times 0.308, about 0.185 to 0.431; the turn can widen
        // the upper end to about 0.61.
        EXPECT_LE(size, 0.308f * 1.4f * 1.4143f) << key;
    }
}

TEST_F(BoardTest, PuffsFadeAwayInTheirLifetime) {
    struct Case {
        int refreshRate;
        std::optional<int> level;
        int frames;
    };
    // The counts fit an alpha that is multiplied by 0.98 per sixtieth of a second until it drops
    // below 0.01: from 0.7 that takes 211 steps, from 0.3 it takes 169. At 30 Hz each frame does
    // two steps, giving 106 and 85.
    const std::vector<Case> cases{{60, 5, 211}, {60, 100, 169}, {30, 5, 106}, {30, 100, 85}};
    for (const Case& c : cases) {
        engine::Display::SetRefreshRate(c.refreshRate);
        gs().gameLevel = c.level;
        play->throwCloudEffect(0, 0);
        const int key = gs().cloudEffect->Counter;
        const GameObjectHandle puff = gs().cloudEffect->table.at(key);
        int frames = 0;
        // The limit ends the loop if a puff never leaves the table, so the test fails instead of
        // hanging.
        while (gs().cloudEffect->table.contains(key) && frames < 1000) {
            play->handleCloudEffects();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.refreshRate << " Hz, level " << c.level.value_or(-1);
        game.Step();
        EXPECT_FALSE(puff);
    }
}

TEST_F(BoardTest, RemovingPuffsMidWalkKeepsTheRest) {
    play->throwCloudEffect(0, 0);
    // One more fade takes 0.0101 to about 0.0099, so puff 1 expires in the coming pass.
    PlayManager::setAlphaAll(gs().cloudEffect->table.at(1).Get(), 0.0101f);
    play->throwCloudEffect(1, 0);
    play->throwCloudEffect(2, 0);
    // Puff 3 is destroyed behind the table's back and leaves a dead handle. The pass must drop
    // entries 1 and 3 while walking and still reach 2.
    engine::Object::Destroy(gs().cloudEffect->table.at(3).Get());
    game.Step();
    play->handleCloudEffects();
    EXPECT_EQ(gs().cloudEffect->table.size(), 1u);
    EXPECT_TRUE(gs().cloudEffect->table.contains(2));
}

TEST_F(BoardTest, DecimateKillsTheTweenAndIgnoresMissingKeys) {
    std::map<int, GameObjectHandle> table;
    engine::GameObject* meteor = play->getNewBubbleObject(PlayManager::Meteor);
    // Keeps the tween apart from the record, so its state can be asked for without the bubble that
    // decimate gives up.
    const engine::Tween shake = record(meteor)->tween;
    const GameObjectHandle held = meteor->handle();
    table[7] = held;
    // Key 8 is not in the table; the call must neither fail nor touch entry 7.
    PlayManager::decimate(table, 8);
    EXPECT_EQ(table.size(), 1u);
    PlayManager::decimate(table, 7);
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(shake.IsActive());
    game.Step();
    EXPECT_FALSE(held);
}

}  // namespace
