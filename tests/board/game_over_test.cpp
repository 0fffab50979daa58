/*
 * Places bubbles at chosen cells, steps the game and checks whether the level is lost. There are
 * two ways to lose: a linked bubble outside the box, which also flashes, or a bubble touching the
 * front bubble of the queue. The tests also cover the cases that must not lose and the way back
 * into play after a loss.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/io/storage.h"
#include "shots_fixture.h"

namespace {

using shot_testing::ShotTest;

class GameOverTest : public ShotTest {
  protected:
    // A row of bubbles to the right of the centre, through cell (last, 0).
    void RowTo(int last) {
        for (int i = 2; i <= last; ++i) play->setGrid(i, 0, 2);
    }
    engine::GameObject* WhiteFlash() { return engine::GameObject::Find("WhiteFlash"); }
};

TEST_F(GameOverTest, ABubbleOutsideTheBoxLosesWithAFlashAndPlayingOnSpinsTheRimAway) {
    // Only the file's existence matters here; the loss has to delete it.
    ASSERT_TRUE(engine::Storage::WriteText(play->inGameSaveFileName, "{}").ok());
    RowTo(9);
    game.Step();
    EXPECT_TRUE(gs().gameOver);
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, 0);
    EXPECT_NE(WhiteFlash(), nullptr);
    EXPECT_EQ(gs().previousflash, gs().frameCounter);
    EXPECT_FALSE(engine::Storage::Exists(play->inGameSaveFileName)) << "a lost level cannot be resumed";
    EXPECT_TRUE(sent("GameOverPopupOpen"));

    // Playing on clears the loss and spins the rim away.
    gs().halted = true;
    play->playOnAfterGameOver();
    EXPECT_FALSE(gs().gameOver);
    EXPECT_TRUE(gs().halted) << "held by the spin until it slows down";
    EXPECT_TRUE(gs().spinning);
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, -20) << "a still board turns clockwise";
}

TEST_F(GameOverTest, InsideTheBoxIsSafeButTheSpinsTighterBoxPopsTheRim) {
    // The bubble's centre lies at 8 * 0.902 = 7.216; the ninth cell, at 8.118, is the one that
    // loses above.
    RowTo(8);
    game.Step();
    EXPECT_FALSE(gs().gameOver) << "x = 7.216 is inside the box";
    // The same bubble is now beyond the limit, but during a spin that costs the bubble, not the
    // level.
    gs().spinning = true;
    game.Step();
    EXPECT_FALSE(gs().gameOver);
    EXPECT_EQ(kindAt(8, 0), -1) << "popped off the rim instead";
}

TEST_F(GameOverTest, ACutOffBubbleOutsideTheBoxDoesNotLose) {
    // Cells 2 to 8 are left empty, so nothing links this bubble and it is marked to fall instead.
    play->setGrid(9, 0, 2);
    game.Step();
    EXPECT_FALSE(gs().gameOver);
    EXPECT_TRUE(record(cell(9, 0))->willDie);
}

TEST_F(GameOverTest, ABubbleTouchingTheFrontQueueBubbleLosesWithoutTheFlash) {
    front()->transform()->SetLocalPosition({0, 0, 0});
    // Cell (-7, 14) lies sqrt(49 - 98 + 196) * 0.902 ≈ 10.94 from the centre cell. Its bubble has
    // no neighbours placed here, so contact loses even without a link.
    play->setGrid(-7, 14, 2);
    game.Step();
    EXPECT_TRUE(gs().gameOver);
    EXPECT_EQ(WhiteFlash(), nullptr);
}

TEST_F(GameOverTest, WithAnEmptyQueueOnlyTheBoxCounts) {
    // The objects are destroyed before the table is cleared, as the handles are needed to reach
    // them. The same cell as in the contact test no longer loses.
    for (GameObjectHandle& bubble : gs().newbubbles->table) engine::Object::Destroy(bubble.Get());
    gs().newbubbles->table.clear();
    gs().punishmentcounter = 0;
    play->setGrid(-7, 14, 2);
    game.Step();
    EXPECT_FALSE(gs().gameOver);
}

}  // namespace
