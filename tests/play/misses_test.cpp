/*
 * Checks what a missed shot sets off: waves of bubbles flying in, ice and clouds that spread, and
 * special bubbles that open, close, regrow or pass on a butterfly. Some tests call single steps of
 * play such as punish, handlePunishment or freezeRandomBubble; others land a real shot and step
 * the game, so that the steps run together. Boards are built with setGrid on top of what the
 * fixture provides, which includes a colour 1 bubble at (0, -2). Where a pick is random, the test
 * scripts the draws, leaves one possible target, or accepts either result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "contact_fixture.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/scripted_random.h"
#include "engine/ui/animator.h"

namespace {

using contact_testing::ContactTest;
using BN = PlayManager::BN;

// Differs from the colour 1 bubble that missElsewhere touches, so the landing makes no match and
// counts as a miss.
constexpr int kShot = 2;

class MissTest : public ContactTest {
  protected:
    // A miss that touches only the colour 1 bubble above the centre.
    void missElsewhere() {
        land(at(0, -2) + engine::Vec3{0, 0.7f, 0}, kShot);
        game.Step();
    }
    // The meaning of a slot depends on the kind of bubble: slot 2 is the lock of lock ice and the
    // lid of an eye. The cell must be filled and must have that slot, as neither is checked.
    float alphaOfSlot(int i, int j, std::size_t slot) {
        engine::GameObject* layer = record(cell(i, j))->icegraphics[slot].Get();
        return sprite(layer)->color().a;
    }
};

TEST_F(MissTest, WithAnUpperLimitOfThreeWavesComeAfterThreeTwoOneThenThreeMisses) {
    // Three misses to the first wave, then gaps of 2, 1 and 3 again: 3, 3 + 2 = 5, 5 + 1 = 6, 6 +
    // 3 = 9. The tenth miss brings none.
    gs().punishmentcounter = 3;
    gs().punishmentphase = 2;
    gs().numPunishmentBubbles = 2;
    std::vector<int> wavesAfter;
    for (int miss = 1; miss <= 10; ++miss) {
        // The game is not stepped in this loop, so earlier waves are still in flight and the
        // difference is what tells a new one.
        const int before = shotsInFlight();
        play->punish();
        play->handlePunishment();
        if (shotsInFlight() > before) {
            wavesAfter.push_back(miss);
            EXPECT_EQ(shotsInFlight() - before, 2) << "a wave is the level's number of bubbles";
        }
    }
    EXPECT_EQ(wavesAfter, (std::vector<int>{3, 5, 6, 9}));
    gs().gameOver = true;
    // A counter of 0 would make a wave due, so game over alone holds it back.
    gs().punishmentcounter = 0;
    const int before = shotsInFlight();
    play->handlePunishment();
    EXPECT_EQ(shotsInFlight(), before) << "no wave after game over";
}

TEST_F(MissTest, AWaveFliesInFromOutsideTheScreenTowardsTheCentreWithoutBouncing) {
    gs().numPunishmentBubbles = 6;
    play->addRandomBubbles();
    const engine::Vec3 g = group()->transform()->position();
    std::vector<float> angles;
    for (const auto& [key, handle] : gs().bulletbubbles->table) {
        engine::GameObject* bubble = handle.Get();
        const engine::Vec3 p = bubble->transform()->position();
        const float d = PlayManager::dist(p.x, p.y, g.x, g.y);
        // Bubbles start between 1.1 and 1.5 times 15.36 from the centre, about 16.9 to 23.0. The
        // small margin allows for float rounding.
        EXPECT_GE(d, 1.1f * 15.36f - 1e-3f);
        EXPECT_LE(d, 1.5f * 15.36f + 1e-3f);
        const bubbleComponent* b = record(bubble);
        EXPECT_FALSE(b->canBounce);
        EXPECT_NEAR(std::hypot(b->xv, b->yv), 0.36f, 1e-5f);
        // The dot product of the velocity and the offset from the centre; below zero, the bubble
        // is getting closer.
        EXPECT_LT(b->xv * (p.x - g.x) + b->yv * (p.y - g.y), 0) << "towards the centre";
        EXPECT_EQ(b->num, 1) << "the only colour on the board";
        angles.push_back(std::atan2(p.y - g.y, p.x - g.x));
    }
    ASSERT_EQ(angles.size(), 6u);
    // Every pair is compared, 15 for six bubbles, because the table gives them in no useful order.
    // The distance goes through angleDist as atan2 jumps from pi to -pi.
    for (std::size_t a = 0; a < angles.size(); ++a)
        for (std::size_t b = a + 1; b < angles.size(); ++b)
            EXPECT_GE(PlayManager::angleDist(angles[a], angles[b]), 0.15f - 1e-4f);
}

TEST_F(MissTest, AFreeAngleFallsBackToTheHundredthDrawWhenNoneIsFree) {
    engine::testing::ScriptedRandom random;
    // 1.0 lies 0.05 from the taken 1.05, closer than the 0.15 asked for, so it is refused and 2.0
    // is returned.
    random.QueueFloats({1.0f, 2.0f});
    EXPECT_FLOAT_EQ(play->getFreeAngle({1.05f}, 0.15f), 2.0f) << "the first free draw";
    for (int draw = 0; draw < 99; ++draw) random.QueueFloats({1.0f});
    // The hundredth draw is also just 0.05 away, but it differs from the 99 before it, so the
    // result shows which draw was kept.
    random.QueueFloats({1.1f});
    EXPECT_FLOAT_EQ(play->getFreeAngle({1.05f}, 0.15f), 1.1f) << "taken anyway";
}

TEST_F(MissTest, APickAvoidingTheLandingCellMovesOnByARandomStep) {
    for (int k = 0; k < 4; ++k) play->setGrid(3, k, 1 + k);
    std::vector<bubbleComponent*> bubbles;
    for (int k = 0; k < 4; ++k) bubbles.push_back(record(cell(3, k)));
    // Makes (3, 1), which is bubbles[1], the cell where the shot landed.
    gs().previousStickI = 3;
    gs().previousStickJ = 1;
    struct Case {
        std::vector<bubbleComponent*> list;
        std::vector<int> draws;
        bubbleComponent* expected;
    };
    // The first draw is an index, the second a step taken when that index hits the landing cell: 1
    // + 1 = 2, and 1 + 3 = 4 wraps to 0 in a list of four. A single bubble is returned with no
    // second draw, and an empty list gives nullptr without any.
    const Case cases[] = {
        {bubbles, {2}, bubbles[2]},            // not the landing cell: kept
        {bubbles, {1, 1}, bubbles[2]},         // the landing cell: one on
        {bubbles, {1, 3}, bubbles[0]},         // wraps round
        {{bubbles[1]}, {0}, bubbles[1]},       // alone: kept
        {{}, {}, nullptr},
    };
    for (const Case& c : cases) {
        engine::testing::ScriptedRandom random;
        for (int draw : c.draws) random.QueueInts({draw});
        EXPECT_EQ(play->RandomChoiceAvoidingPreviousStick(c.list), c.expected);
    }
}

TEST_F(MissTest, GreenIceSpreadsToANeighbourButNeverToTheLandingCell) {
    play->setGrid(-1, 2, BN::GreenIce, nullptr, 3);
    play->setGrid(0, 2, 4);
    play->setGrid(-1, 3, 5);
    // Of the two neighbours this rules out (0, 2), so (-1, 3) is the one left to freeze and no
    // draws need scripting.
    gs().previousStickI = 0;
    gs().previousStickJ = 2;
    play->freezeRandomBubble();
    EXPECT_EQ(kindAt(0, 2), 4) << "where the shot landed";
    ASSERT_EQ(kindAt(-1, 3), BN::GreenIce);
    // The frozen bubble keeps its old colour 5 inside, and spreadIce marks the ice as spread and
    // not set by the level.
    EXPECT_EQ(record(cell(-1, 3))->innernum, 5);
    EXPECT_TRUE(record(cell(-1, 3))->spreadIce);
}

TEST_F(MissTest, AMissElsewhereFreezesOneNeighbourOfTheGreenIce) {
    play->setGrid(-1, 2, BN::GreenIce, nullptr, 3);
    play->setGrid(0, 2, 4);
    play->setGrid(-1, 3, 5);
    missElsewhere();
    // Adding the two comparisons gives 1 when exactly one neighbour froze; which one is left to
    // chance.
    EXPECT_EQ((kindAt(0, 2) == BN::GreenIce) + (kindAt(-1, 3) == BN::GreenIce), 1);
}

TEST_F(MissTest, CloudsCoverAPlainBubbleAndNothingWhenNoneIsLeft) {
    // Takes away the plain colour 1 bubble, so that the cloud and the rock are all that is left
    // and the first call finds nothing to cover.
    play->emptyGridLocation(0, -2, false);
    play->setGrid(-1, 2, BN::Cloud, nullptr, 3);
    play->setGrid(0, 2, BN::Rock);
    play->freezeRandomBubble();
    EXPECT_EQ(kindAt(0, 2), BN::Rock);
    EXPECT_EQ(kindAt(-1, 2), BN::Cloud);
    play->setGrid(1, 1, 4);
    play->freezeRandomBubble();
    ASSERT_EQ(kindAt(1, 1), BN::Cloud);
    EXPECT_EQ(record(cell(1, 1))->innernum, 4);
}

TEST_F(MissTest, LockIceTogglesWithEveryMiss) {
    play->setGrid(-1, 2, BN::LockIce, nullptr, 3);
    missElsewhere();
    // The phase changes with the miss, but the lock fades over several frames, so its alpha is
    // read after 20 steps.
    game.Step(20);
    EXPECT_EQ(phaseAt(-1, 2), 1);
    EXPECT_FLOAT_EQ(alphaOfSlot(-1, 2, 2), 0) << "the lock faded out";
    missElsewhere();
    game.Step(20);
    EXPECT_EQ(phaseAt(-1, 2), 2);
    EXPECT_FLOAT_EQ(alphaOfSlot(-1, 2, 2), 1);
}

TEST_F(MissTest, AMagicChainRegrowsOverANewColourAfterAMiss) {
    // The old colour is expected one sorting layer higher, so a layer above its own has to exist.
    engine::SortingLayers::Define({"Default", "SpecialFX", "UIDefault", "UIPopup"});
    play->setGrid(-1, 2, BN::MagicChain, nullptr, 3);
    engine::GameObject* old = cell(-1, 2);
    engine::GameObject* oldColour = record(old)->icegraphics[0].Get();
    // The handle tells later whether the object still exists; the raw pointer could not once the
    // object is destroyed.
    const GameObjectHandle fading = oldColour->handle();
    const int layerBefore = sprite(oldColour)->sortingLayerValue();
    const int orderBefore = sprite(oldColour)->sortingOrder();
    missElsewhere();
    engine::GameObject* regrown = cell(-1, 2);
    EXPECT_NE(regrown, old);
    EXPECT_EQ(record(regrown)->num, BN::MagicChain);
    EXPECT_EQ(record(regrown)->phase, 1);
    // A chain without an inner colour gives 0, which fails the check below.
    const int colour = record(regrown)->innernum.value_or(0);
    EXPECT_TRUE(colour == 1 || colour == kShot) << "a colour on the board once a shot was fired: " << colour;
    ASSERT_NE(fading.Get(), nullptr);
    // The colour hung on the chain that was replaced. Moved to the group, it can finish its fade
    // apart from that chain.
    EXPECT_EQ(oldColour->transform()->parent(), group()->transform()) << "the old colour fades on the board";
    EXPECT_EQ(sprite(oldColour)->sortingLayerValue(), layerBefore + 1) << "one layer over the regrown chain";
    EXPECT_EQ(sprite(oldColour)->sortingOrder(), orderBefore);
    game.Step(30);
    EXPECT_FALSE(fading.Get()) << "and is gone after its fade";
}

TEST_F(MissTest, AnEyeOpenedByAMissStaysOpenThenClosesAfterTheNextMiss) {
    play->setGrid(-1, 2, BN::EyeBall);
    // Landing right below the eye opens it, and the same miss must not close it again. The miss
    // elsewhere does that.
    land(below(-1, 2), kShot);
    EXPECT_EQ(phaseAt(-1, 2), 1);
    EXPECT_FLOAT_EQ(alphaOfSlot(-1, 2, 2), 0);
    game.Step();
    missElsewhere();
    EXPECT_EQ(phaseAt(-1, 2), 2);
    EXPECT_FLOAT_EQ(alphaOfSlot(-1, 2, 2), 1) << "the lid shut at once";
}

TEST_F(MissTest, ABirdHouseOpenedByAMissClosesAfterTheNextMiss) {
    play->setGrid(-1, 2, BN::BirdHouse, nullptr, 3);
    land(below(-1, 2), kShot);
    // The bird house opens and closes by scaling slot 1 over some frames, so the scale is read
    // after a wait: above 0 when open, 0 when closed.
    game.Step(40);
    EXPECT_EQ(phaseAt(-1, 2), 1);
    EXPECT_GT(record(cell(-1, 2))->icegraphics[1].Get()->transform()->localScale().x, 0);
    missElsewhere();
    game.Step(30);
    EXPECT_EQ(phaseAt(-1, 2), 2);
    EXPECT_FLOAT_EQ(record(cell(-1, 2))->icegraphics[1].Get()->transform()->localScale().x, 0);
}

TEST_F(MissTest, ButterfliesMoveOnWhenAWaveIsDue) {
    gs().butterfliesEnabledOnStartup = true;
    // The last argument puts a butterfly on the bubble, which the assertion below confirms.
    play->setGrid(-1, 2, 4, nullptr, std::nullopt, std::nullopt, std::nullopt, nullptr, true);
    play->setGrid(0, 2, BN::Skull);
    engine::GameObject* butterfly = record(cell(-1, 2))->butterfly.Get();
    ASSERT_NE(butterfly, nullptr);
    // One miss still to go, so the same call that moves the butterfly at 0 leaves it alone here.
    gs().punishmentcounter = 1;
    play->freezeRandomBubble();
    EXPECT_TRUE(record(cell(-1, 2))->hasButterfly) << "no wave due yet";
    gs().punishmentcounter = 0;
    play->freezeRandomBubble();
    EXPECT_FALSE(record(cell(-1, 2))->hasButterfly);
    EXPECT_TRUE(record(cell(0, -2))->hasButterfly) << "the only bubble that can carry one";
    EXPECT_FALSE(record(cell(0, 2))->hasButterfly) << "never on a skull";
    auto* wings = butterfly->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(wings, nullptr);
    // One step is enough to see the flight begin. After 60 more the same object has the new bubble
    // as its parent and sits centred on it.
    game.Step();
    EXPECT_EQ(wings->currentStateName(), "Flying");
    game.Step(60);
    EXPECT_EQ(butterfly->transform()->parent(), cell(0, -2)->transform());
    EXPECT_NEAR(butterfly->transform()->localPosition().x, 0, 1e-4f);
    EXPECT_EQ(wings->currentStateName(), "Idle") << "back to sitting once it has landed";
}

TEST_F(MissTest, AnOpenEyeBlinksAndAClosedOneNever) {
    play->blinkRandomEye();  // no eye: nothing
    play->setGrid(-1, 2, BN::EyeBall);
    // The sixth argument sets phase 1, an open eye. The eye placed without it starts closed, in
    // phase 2.
    play->setGrid(0, 2, BN::EyeBall, nullptr, std::nullopt, 1);
    game.Step(10);
    play->countBubblesPerColour();
    play->blinkRandomEye();
    EXPECT_FLOAT_EQ(alphaOfSlot(0, 2, 2), 1) << "the open eye shut its lid";
    EXPECT_FLOAT_EQ(alphaOfSlot(-1, 2, 2), 1) << "the closed one was shut already";
    // The blink lasts less than 0.2 seconds. It moves the lid of the open eye alone, and the
    // closed eye stays in phase 2.
    game.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(alphaOfSlot(0, 2, 2), 0) << "and opened it again";
    EXPECT_EQ(phaseAt(-1, 2), 2);
}

}  // namespace
