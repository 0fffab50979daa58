/*
 * Fires single shots, or calls the play manager directly, on small hand-laid boards and checks
 * what bombs, the meteor, random targeting and star power do to the bubbles. A blast does not
 * change the board at once: it files records in gs().delayedEffects under the frame in which they
 * fall due. Tests read these records first, for timing and points, then let settle() or Step() run
 * them and look at the kinds left, where -1 is an empty cell. The parameterised suites repeat one
 * scenario over refresh rates or over pairs of bomb and neighbour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "contact_fixture.h"
#include "engine/render/particles/lightning_bolt.h"
#include "engine/testing/scripted_random.h"
#include "frame/special_fx_manager.h"
#include "frame/special_fx_templates.h"

namespace {

using contact_testing::ContactTest;
using BN = PlayManager::BN;

// The colour fired by the bomb tests. Neighbours get other colours such as 4, so a bubble
// repainted to 2 can be told from one left alone.
constexpr int kShot = 2;
const std::vector<int> kBombKinds{BN::Bomb, BN::IceBomb, BN::RainbowBomb, BN::FlashBomb, BN::PaintBubble,
                                  BN::ColorBomb};

// The cells the fixture's Column helper lays from (-1, 2): a chain hanging
// on the jewel ring, each cell one step further from the first.
std::vector<std::pair<int, int>> ColumnCells(int count) {
    std::vector<std::pair<int, int>> cells;
    int i = -1;
    for (int j = 2; j < 2 + count; ++j) {
        cells.push_back({i, j});
        // i drops by one after every odd j, so five cells are (-1, 2), (-1, 3), (-2, 4), (-2, 5)
        // and (-3, 6).
        if (j % 2 != 0) i -= 1;
    }
    return cells;
}

struct ChainCase {
    int refreshRate;
    // Frames from the landing until each member goes off, in chain order, so the first is 0.
    std::vector<int> memberFrames;
};

class BombChainAtRate : public ContactTest, public ::testing::WithParamInterface<ChainCase> {
  protected:
    BombChainAtRate() : ContactTest(GetParam().refreshRate) {}
};

// Touched from the left, the first member goes at once and the chain
// spreads member by member; each member's bystanders go with it.
TEST_P(BombChainAtRate, AGroupOfFiveBombsGoesOffMemberByMember) {
    Column(-1, 2, BN::Bomb, 5);
    play->setGrid(0, 2, 4);
    const auto cells = ColumnCells(5);
    std::vector<engine::GameObject*> members;
    for (const auto& [i, j] : cells) members.push_back(cell(i, j));
    land(at(-1, 2) + engine::Vec3{-0.7f, 0, 0}, kShot);
    std::vector<int> frames;
    for (engine::GameObject* member : members) {
        frames.push_back(dueIn(member));
        EXPECT_EQ(recordOf(member)->points, 1);
    }
    // The nominal frames are scaled by the rate before rounding, and an exact half goes to the
    // even number: 5 x 0.5 = 2.5 gives 2 at 30 Hz, 5 x 1.5 = 7.5 gives 8 at 90 Hz. The third
    // member shows the order, as 9.01 x 0.5 = 4.51 gives 5, where a rounded 9 would give 4.
    EXPECT_EQ(frames, GetParam().memberFrames);
    EXPECT_EQ(gs().score, 5);
    EXPECT_EQ(dueIn(cell(0, 2)), 0) << "a bystander of the first member";
    EXPECT_EQ(recordOf(cell(0, 2))->points, 0);
    EXPECT_FALSE(record(cell(-1, 1))->willDie) << "the jewel ring is never taken";
    settle();
    for (const auto& [i, j] : cells) EXPECT_EQ(kindAt(i, j), -1);
    EXPECT_EQ(kindAt(-1, 1), BN::JewelColour);
    EXPECT_EQ(gs().punishmentcounter, 3) << "a blast is no miss";
}

// 5 x k^0.85 nominal frames: 0, 5, 9, 13, 16 at 60 frames a second (a
// 120 Hz display runs at 60, a 144 Hz one at 72).
INSTANTIATE_TEST_SUITE_P(Rates, BombChainAtRate,
                         ::testing::Values(ChainCase{60, {0, 5, 9, 13, 16}}, ChainCase{30, {0, 2, 5, 6, 8}},
                                           ChainCase{90, {0, 8, 14, 19, 24}}, ChainCase{144, {0, 6, 11, 15, 19}}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return std::to_string(info.param.refreshRate) + "Hz";
                         });

TEST_F(ContactTest, OnlyTheFirstKindThatGoesOffBlastsAndTheOtherIsPoppedAsABystander) {
    play->setGrid(-1, 2, BN::Bomb);
    play->setGrid(0, 2, BN::IceBomb);
    play->setGrid(1, 1, 4);
    // The shot comes to rest touching both bombs. Of the two, the bubble at (1, 1) borders only
    // the ice bomb, so it shows whether that one went off.
    land(between(-1, 3, at(-1, 2), at(0, 2)), kShot);
    EXPECT_EQ(gs().score, 1) << "only the bomb scored";
    EXPECT_FALSE(recordOf(cell(0, 2))->replaceWithIce);
    EXPECT_FALSE(record(cell(1, 1))->willDie) << "the ice bomb did not go off";
    settle();
    EXPECT_EQ(kindAt(0, 2), -1);
    EXPECT_EQ(kindAt(1, 1), 4);
}

struct BystanderCase {
    int bomb;
    int neighbour;
    int kindAfter;
};

class BombBystanders : public ContactTest, public ::testing::WithParamInterface<BystanderCase> {};

TEST_P(BombBystanders, WhatABlastLeavesOfItsNeighbour) {
    const BystanderCase& c = GetParam();
    play->setGrid(-1, 2, c.bomb);
    play->setGrid(0, 2, c.neighbour, nullptr, 5);
    land(at(-1, 2) + engine::Vec3{-0.7f, 0, 0}, kShot);
    settle();
    EXPECT_EQ(kindAt(0, 2), c.kindAfter);
    if (c.bomb == BN::PaintBubble || c.bomb == BN::ColorBomb) {
        EXPECT_EQ(kindAt(-1, 2), kShot) << "the repainting bomb takes the shot's colour itself";
    }
    EXPECT_EQ(kindAt(-1, 1), BN::JewelColour);
}

// In these cases the paint bubble recolours a plain bubble but leaves ice and wood as they are,
// while the colour bomb turns ice, wood and chains into plain bubbles of the shot's colour. The
// ice bomb encases even a rock.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BombBystanders,
    ::testing::Values(BystanderCase{BN::Bomb, BN::WoodStrength2, -1}, BystanderCase{BN::IceBomb, 4, BN::DoubleIce},
                      BystanderCase{BN::IceBomb, BN::Rock, BN::DoubleIce},
                      BystanderCase{BN::RainbowBomb, BN::Ice, BN::RainbowIce},
                      BystanderCase{BN::PaintBubble, 4, kShot}, BystanderCase{BN::PaintBubble, BN::Ice, BN::Ice},
                      BystanderCase{BN::PaintBubble, BN::WoodStrength1, BN::WoodStrength1},
                      BystanderCase{BN::ColorBomb, BN::Ice, kShot},
                      BystanderCase{BN::ColorBomb, BN::WoodStrength3, kShot},
                      BystanderCase{BN::ColorBomb, BN::ChainStrength2, kShot}));

TEST_F(ContactTest, AnIceBombEncasesABystanderInItsOwnInnerColour) {
    play->setGrid(-1, 2, BN::IceBomb);
    play->setGrid(0, 2, BN::ChainStrength1, nullptr, 5);
    land(at(-1, 2) + engine::Vec3{-0.7f, 0, 0}, kShot);
    settle();
    ASSERT_EQ(kindAt(0, 2), BN::DoubleIce);
    // The inner colour laid down with the chain, not the shot's 2, has to end up inside the ice.
    EXPECT_EQ(record(cell(0, 2))->innernum, 5);
}

TEST_F(ContactTest, TheMeteorSmashesWhatItTouchesAtOnceButNotTheRing) {
    play->setGrid(-1, 2, BN::Rock);
    play->setGrid(0, 2, BN::Skull);
    land(between(-1, 3, at(-1, 2), at(0, 2)), BN::Meteor);
    EXPECT_EQ(gs().score, 3) << "the meteor and the two it touched";
    EXPECT_FALSE(gs().skullLoss) << "a meteor never loses on a skull";
    EXPECT_EQ(dueIn(cell(-1, 2)), 0);
    // The meteor has its own record, in the cell where it stuck, and that gives the third point.
    EXPECT_EQ(recordOf(cell(gs().previousStickI, gs().previousStickJ))->points, 1);
    EXPECT_EQ(gs().meteorsused, 1);
    EXPECT_TRUE(sent("BoosterUsedMeteor"));
    game.Step();
    EXPECT_EQ(kindAt(-1, 2), -1);
    EXPECT_EQ(kindAt(0, 2), -1);
}

class FlashBombTest : public ContactTest {
  protected:
    FlashBombTest() {
        SpecialFXTemplates::Register();
        auto* fx = engine::GameObject::Create("SpecialFX")->AddComponent<SpecialFXManager>();
        SpecialFXTemplates::Assign(*fx);
    }
    // A derived destructor runs before the base one, so the manager's run state is reset while the
    // members of ContactTest are still alive.
    ~FlashBombTest() override { SpecialFXManager::ResetRunState(); }
    // Records that only carry an action, by due frame from now.
    std::vector<int> actionsDue() {
        std::vector<int> frames;
        for (const auto& [due, bucket] : gs().delayedEffects)
            for (const auto& [index, r] : bucket)
                if (r.action && !r.Object) frames.push_back(due - gs().frameCounter);
        return frames;
    }
    int boltCount() {
        int n = 0;
        for (engine::LightningBolt* bolt : engine::GameObject::FindObjectsOfType<engine::LightningBolt>(false))
            n += bolt != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(FlashBombTest, AFlashBombStrikesThreeRandomBubblesAndGoesAfterNinetySixFrames) {
    play->setGrid(-1, 2, BN::FlashBomb);
    // Four plain bubbles give more candidates than the three needed, and the bomb right beside the
    // flash bomb has to be passed over.
    Column(1, 2, 4, 4);
    play->setGrid(0, 2, BN::Bomb);
    land(at(-1, 2) + engine::Vec3{-0.7f, 0, 0}, kShot);
    engine::GameObject* flash = cell(-1, 2);
    EXPECT_EQ(dueIn(flash), 96);
    EXPECT_EQ(recordOf(flash)->points, 1);
    EXPECT_EQ(gs().score, 1);
    std::vector<int> targets;
    for (const auto& [due, bucket] : gs().delayedEffects)
        for (const auto& [index, r] : bucket)
            if (r.Object && r.Object.Get() != flash) {
                targets.push_back(due - gs().frameCounter);
                EXPECT_EQ(r.points, 0);
                EXPECT_EQ(std::count(kBombKinds.begin(), kBombKinds.end(), record(r.Object.Get())->num), 0)
                    << "bombs are never targets";
            }
    std::sort(targets.begin(), targets.end());
    // The three targets go one frame apart, the first together with the flash bomb.
    EXPECT_EQ(targets, (std::vector<int>{96, 97, 98}));
    EXPECT_EQ(actionsDue(), (std::vector<int>{96})) << "the lightning is taken down with the flash bomb";
    EXPECT_EQ(boltCount(), 3);
    game.Step(90);
    EXPECT_EQ(kindAt(-1, 2), BN::FlashBomb) << "still waiting for its lightning";
    EXPECT_TRUE(gs().halted) << "shooting waits";
    settle();
    EXPECT_EQ(kindAt(-1, 2), -1);
    EXPECT_EQ(kindAt(0, 2), BN::Bomb);
}

TEST_F(FlashBombTest, AFlashBombWithFewerCandidatesUsesWhatThereIsAndAloneStillGoes) {
    // The fixture starts with a bubble at (0, -2); with it gone the flash bomb has no target at
    // all.
    play->emptyGridLocation(0, -2, false);
    play->setGrid(-1, 2, BN::FlashBomb);
    play->blowOneFlashBomb(-1, 2);
    EXPECT_EQ(dueIn(cell(-1, 2)), 96);
    EXPECT_TRUE(actionsDue().empty()) << "no target, no lightning";
    settle();
    EXPECT_EQ(kindAt(-1, 2), -1);

    play->setGrid(-1, 2, BN::FlashBomb);
    play->setGrid(0, 2, 4);
    play->setGrid(1, 2, 5);
    play->blowOneFlashBomb(-1, 2);
    // Which of the two is struck first is random, so only the sum of 96 and 97 is fixed.
    EXPECT_EQ(dueIn(cell(0, 2)) + dueIn(cell(1, 2)), 96 + 97);
}

TEST_F(ContactTest, RandomTargetsAvoidTheListedKindsTheJewelAndTheDying) {
    play->emptyGridLocation(0, -2, false);
    play->setGrid(-1, 2, BN::Bomb);
    play->setGrid(0, 2, 4);
    play->setGrid(1, 2, 5);
    record(cell(1, 2))->hasSeasonalStamp = true;
    play->setGrid(-1, 3, 6);
    record(cell(-1, 3))->willDie = true;
    // Asking for 10 returns what there is. Out go the listed bomb, the jewel and the dying 6,
    // leaving 4 and the stamped 5; the true in the next call also drops the stamped one. With
    // nullopt no kind is listed, so the bomb joins and makes three.
    const auto all = play->GetNRandomBubbles(10, kBombKinds, false, 0);
    EXPECT_EQ(all.size(), 2u);
    const auto unstamped = play->GetNRandomBubbles(10, kBombKinds, true, 0);
    ASSERT_EQ(unstamped.size(), 1u);
    EXPECT_EQ(unstamped.front(), cell(0, 2));
    EXPECT_EQ(play->GetNRandomBubbles(10, std::nullopt, false, 0).size(), 3u);
}

TEST_F(ContactTest, RandomTargetsOnOneLineFallBackToPlainPicksAfterAHundredRetries) {
    play->emptyGridLocation(0, -2, false);
    // Four bubbles straight out from the centre: every pair is 0 degrees apart.
    for (int i = 2; i <= 5; ++i) play->setGrid(i, 0, 4);
    // The candidates in the order the draws index them.
    std::vector<engine::GameObject*> line;
    for (const bubbleComponent* b : play->boardBubbles())
        if (b->num == 4) line.push_back(b->gameObject());
    ASSERT_EQ(line.size(), 4u);
    engine::testing::ScriptedRandom random;
    // The first pick takes line[0], whose place the last candidate fills:
    // {line[3], line[1], line[2]} remain.
    random.QueueInts({0});
    // Each retry draws line[2], too close to the first pick.
    for (int retry = 0; retry < 100; ++retry) random.QueueInts({2});
    // Plain picks: line[1], then of {line[3], line[2]} line[2]. A retry more
    // or less takes another draw as a pick and picks otherwise.
    random.QueueInts({1, 1});
    // 15 is the least angle in degrees between picks. On one line no pair can reach it, so after
    // 100 rejected draws the rule is given up to still return three.
    const auto picks = play->GetNRandomBubbles(3, std::nullopt, false, 15);
    EXPECT_EQ(picks.size(), 3u) << "one pick, 100 rejected, then two plain picks";
    EXPECT_EQ(picks, (std::vector<engine::GameObject*>{line[0], line[1], line[2]}));
    EXPECT_EQ(std::set<engine::GameObject*>(picks.begin(), picks.end()).size(), picks.size()) << "distinct";
}

TEST_F(ContactTest, RandomTargetsKeepTheirDistanceAboutTheCentre) {
    play->emptyGridLocation(0, -2, false);
    for (int i = 2; i <= 5; ++i) play->setGrid(i, 0, 4);
    play->setGrid(-3, 0, 5);
    // The bubble at (-3, 0) lies opposite the other four, so a valid pair has to include it. If
    // the first pick is one of the four, each even draw finds it with a chance of 1 in 4; missing
    // it 100 times has odds below one in a trillion, so the fallback to plain picks practically
    // never comes into play.
    const auto picks = play->GetNRandomBubbles(2, std::nullopt, false, 15);
    ASSERT_EQ(picks.size(), 2u);
    const engine::Vec3 g = group()->transform()->position();
    const auto angle = [&](engine::GameObject* o) {
        const engine::Vec3 p = o->transform()->position();
        return std::atan2(p.y - g.y, p.x - g.x);
    };
    EXPECT_GT(PlayManager::angleDist(angle(picks[0]), angle(picks[1])), 15 * std::numbers::pi_v<float> / 180);
}

TEST_F(FlashBombTest, StarPowerTurnsTheEligibleBubblesIntoABombAFlashBombAndAColourBombAfterItsLightning) {
    play->emptyGridLocation(0, -2, false);
    play->setGrid(2, 0, 4);
    play->setGrid(-2, 0, 5);
    play->setGrid(0, 2, BN::ColorBomb);
    gs().starPowerAtBeginningOfLevel = 3;
    play->SpawnStarPowerBombs(3);
    // 0.75 s to the gauge, 1 s to the first bolt, 0.4 s per bolt and 0.4 s more.
    const int bombsAt = PlayManager::scaledFrameCount((0.75f + 1.0f + 0.4f * 2 + 0.4f) * 60);
    // That makes 2.95 s, or 177 nominal frames. Both bubbles change in the same frame, after the
    // last bolt.
    EXPECT_EQ(dueIn(cell(2, 0)), bombsAt);
    EXPECT_EQ(dueIn(cell(-2, 0)), bombsAt);
    game.Step(bombsAt - 5);
    EXPECT_EQ(kindAt(2, 0), 4) << "not before the lightning";
    settle();
    std::vector<int> kinds{kindAt(2, 0), kindAt(-2, 0)};
    // Which bubble becomes which bomb is not fixed, so the kinds are sorted; the expected list
    // must be in ascending order of the BN values.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{BN::Bomb, BN::FlashBomb})) << "two bubbles, two bombs, in order";
    EXPECT_EQ(kindAt(0, 2), BN::ColorBomb);
}

TEST_F(ContactTest, StarPowerBeyondThreeBubblesAddsPlainBombsAndNoneAsksForNothing) {
    play->SpawnStarPowerBombs(0);
    EXPECT_TRUE(gs().delayedEffects.empty());
    // The fixture's own bubble is taken away and laid again as a plain 4, so the board has exactly
    // five eligible bubbles for five bombs.
    play->emptyGridLocation(0, -2, false);
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, -2}})
        play->setGrid(i, j, 4);
    play->SpawnStarPowerBombs(5);
    settle();
    std::vector<int> kinds;
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, -2}})
        kinds.push_back(kindAt(i, j));
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{BN::Bomb, BN::Bomb, BN::Bomb, BN::FlashBomb, BN::ColorBomb}));
}

}  // namespace
