/*
 * Checks the queue of bubbles waiting to be shot, kept in newbubbles->table with the front at
 * index 0. animateNewBubbles tops it up to punishmentcounter, replaces colours that have left the
 * board and moves the bubbles towards their slots; rotateNewBubbles takes the front one off. The
 * tests change the board, counter or queue first and then call these by hand, so that one call
 * shows one frame's work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "setup_test_fixture.h"

namespace {

using BN = PlayManager::BN;

class QueueTest : public level_testing::LevelSetupTest {
  protected:
    engine::GameObject* slot(std::size_t i) { return gs().newbubbles->table.at(i).Get(); }
    // Empties every board cell of a colour.
    void ClearColour(int colour) {
        // An empty cell reads as -1, which is no colour, so the square may reach well beyond the
        // board.
        for (int i = -20; i <= 20; ++i) {
            for (int j = -20; j <= 20; ++j) {
                if (kindAt(i, j) == colour) play->emptyGridLocation(i, j, false);
            }
        }
    }
};

TEST_F(QueueTest, StartsWithTheLevelsListThenColoursOnTheBoard) {
    StartLevel(1);
    const std::vector<int> kinds = queueKinds();
    ASSERT_EQ(kinds.size(), 4u) << "the queue is as long as punishmentUpperLimit";
    // The level's list is 2, -1, 3, one short of the queue's four slots.
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[2], 3);
    // A listed -1 and the slots past the list draw colours that occur on the board.
    for (int drawn : {kinds[1], kinds[3]}) EXPECT_TRUE(drawn >= 1 && drawn <= 3) << drawn;

    EXPECT_EQ(gs().newbubbles->Count, 4);
    engine::GameObject* container = gs().newbubbles->Group.Get();
    EXPECT_EQ(container->name(), "newBubbleContainer");
    EXPECT_EQ(container->transform()->position().y, -9.216f);

    // A new bubble starts invisible, 1.4 below and 1.1 widths per slot to the left.
    engine::GameObject* third = slot(2);
    const float width = third->GetComponent<engine::SpriteRenderer>()->bounds().size.x;
    EXPECT_FLOAT_EQ(third->transform()->localPosition().x, -1.1f * width * 2);
    EXPECT_FLOAT_EQ(third->transform()->localPosition().y, -1.4f);
    EXPECT_FLOAT_EQ(third->GetComponent<engine::SpriteRenderer>()->color().a, 0);
}

TEST_F(QueueTest, LevelWithoutAListDrawsEveryBubble) {
    StartLevel(2);
    const std::vector<int> kinds = queueKinds();
    ASSERT_EQ(kinds.size(), 5u);
    for (int kind : kinds) EXPECT_TRUE(kind >= 1 && kind <= 4) << kind;
}

TEST_F(QueueTest, SlotsShrinkAndStepLeft) {
    StartLevel(5);
    // In this mode the bubbles stand in their slots at full alpha at once, with no easing to wait
    // for. The first call tops the queue up to eight, so the second runs with all of them present.
    play->screenshotMode = true;
    gs().punishmentcounter = 8;
    play->animateNewBubbles();
    play->animateNewBubbles();
    ASSERT_EQ(gs().newbubbles->table.size(), 8u);
    float x = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        engine::GameObject* bubble = slot(i);
        const float o = bubble->GetComponent<bubbleComponent>()->originalScale;
        // Shrinking stops at slot 5, so slots 5, 6 and 7 share 0.8^5, about 0.328.
        const float shrink = std::pow(0.8f, static_cast<float>(std::min<std::size_t>(i, 5)));
        EXPECT_NEAR(bubble->transform()->localPosition().x, x, 1e-5f) << i;
        EXPECT_NEAR(bubble->transform()->localScale().x, shrink * o, 1e-6f) << i;
        EXPECT_FLOAT_EQ(bubble->GetComponent<engine::SpriteRenderer>()->color().a, 1) << i;
        // The step uses the size of the slot being left, which puts the first four at 0, -0.91,
        // -1.638 and -2.220.
        x -= 0.91f * shrink;
    }
}

TEST_F(QueueTest, BubblesEaseIntoTheirSlotsFrameByFrame) {
    StartLevel(2);
    engine::GameObject* second = slot(1);
    const engine::Vec3 start = second->transform()->localPosition();
    play->animateNewBubbles();
    const engine::Vec3 moved = second->transform()->localPosition();
    // One nominal frame moves 8 % of the way to the slot at x = -0.91.
    EXPECT_NEAR(moved.x, start.x + (-0.91f - start.x) * 0.08f, 1e-5f);
    // The slot's y is 0, so moving 8 % of the way leaves 92 % of the start: -1.4 becomes -1.288.
    EXPECT_NEAR(moved.y, start.y * 0.92f, 1e-5f);
    EXPECT_NEAR(second->GetComponent<engine::SpriteRenderer>()->color().a, 0.1f, 1e-5f);
    game.StepSeconds(3);
    EXPECT_NEAR(second->transform()->localPosition().x, -0.91f, 1e-3f);
    EXPECT_NEAR(second->GetComponent<engine::SpriteRenderer>()->color().a, 1, 1e-3f);
}

TEST_F(QueueTest, RefillsUpToThePunishmentCounterButNeverTrims) {
    StartLevel(2);
    gs().punishmentcounter = 7;
    play->animateNewBubbles();
    EXPECT_EQ(gs().newbubbles->table.size(), 7u);
    // The counter is a floor for the length, not a limit: the five surplus bubbles stay until they
    // are rotated off.
    gs().punishmentcounter = 2;
    play->animateNewBubbles();
    EXPECT_EQ(gs().newbubbles->table.size(), 7u);

    engine::GameObject* second = slot(1);
    play->rotateNewBubbles(false, false);
    EXPECT_EQ(gs().newbubbles->table.size(), 6u);
    EXPECT_EQ(slot(0), second);
    // Rotating does not refill, so the size drops by one again. The single effect counted below
    // also shows that the rotation with both flags false threw nothing.
    play->rotateNewBubbles(true, true);
    EXPECT_EQ(gs().newbubbles->table.size(), 5u);
    EXPECT_EQ(gs().effects.size(), 1u) << "thrown off as a flying effect";
}

TEST_F(QueueTest, ColourGoneFromTheBoardIsReplacedUnlessOnlyRainbowIceIsLeft) {
    StartLevel(1);
    // Colours 1 and 3 stay on the board; the queue's colour 2 leaves it.
    ClearColour(2);
    play->replaceNewBubble(1, 2);
    play->replaceNewBubble(3, BN::Meteor);
    // The queue is now 2, 2, 3 and a meteor, with two bubbles to throw off. Counting here leaves
    // out whatever the set-up calls added.
    const std::size_t effectsBefore = gs().effects.size();
    play->animateNewBubbles();
    const std::vector<int> kinds = queueKinds();
    EXPECT_NE(kinds[0], 2);
    EXPECT_NE(kinds[1], 2);
    EXPECT_EQ(kinds[2], 3);
    EXPECT_EQ(kinds[3], BN::Meteor) << "a meteor is never replaced";
    EXPECT_EQ(gs().effects.size(), effectsBefore + 2) << "each replaced bubble is thrown off";

    // With only rainbow ice left to clear the queue keeps its colours.
    ClearColour(1);
    ClearColour(3);
    play->setGrid(4, 0, BN::RainbowIce);
    // The board has no colour 2 here either, so without the rainbow ice rule this bubble would be
    // replaced as before.
    play->replaceNewBubble(0, 2);
    play->animateNewBubbles();
    EXPECT_EQ(queueKinds()[0], 2);
}

TEST_F(QueueTest, MeteorAtTheFrontIsReported) {
    StartLevel(2);
    EXPECT_FALSE(play->IsMeteorActive());
    play->replaceNewBubble(0, BN::Meteor);
    EXPECT_TRUE(play->IsMeteorActive());
    // The other slots hold colours 1 to 4, so the next front cannot be a meteor.
    play->rotateNewBubbles(false, false);
    EXPECT_FALSE(play->IsMeteorActive());
}

}  // namespace
