/*
 * Lands shots against special bubbles and checks what a touch does: melt a shell, peel a layer,
 * open a lock, convert or swallow the shot, call a wave or lose the level. Tests place bubbles
 * with setGrid, land() attaches a shot at a contact point, and settle() lets the delayed pops and
 * splashes finish, so a check before settle() sees the landing alone. The cell where the shot
 * stuck is read from previousStickI and previousStickJ. The punishment counter starts at 3 and
 * drops to 2 on a miss, which is how the tests tell a miss from a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "contact_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace {

using contact_testing::ContactTest;
using BN = PlayManager::BN;

// What kindAt gives for a cell with no bubble in it.
constexpr int kGone = -1;
// The colour under a shell. It differs from kShot so that a melted bubble cannot match the shot,
// and so that melting can be told from taking the shot's colour.
constexpr int kInner = 3;
constexpr int kShot = 2;

// One touch and its expected outcome. Without a phase, the bubble keeps the phase setGrid gives
// its kind. A phaseAfter of 0 means the phase is not compared, so a row cannot ask for phase 0.
struct Reaction {
    std::string name;
    int kind;
    std::optional<int> phase;
    int kindAfter;
    int phaseAfter = 0;
};

class KindReaction : public ContactTest, public ::testing::WithParamInterface<Reaction> {};

// A shot of another colour touches one special bubble hanging on the ring
// and pops nothing: the bubble's reaction, then the miss.
TEST_P(KindReaction, AMissTouchingTheBubble) {
    const Reaction& c = GetParam();
    play->setGrid(-1, 2, c.kind, nullptr, kInner, c.phase);
    land(below(-1, 2), kShot);
    // The outcome may come after the landing: a bubble that is to go stays in its cell until its
    // delayed pop runs, and the miss is dealt with after the touch.
    settle();
    EXPECT_EQ(kindAt(-1, 2), c.kindAfter);
    if (c.phaseAfter > 0) {
        EXPECT_EQ(phaseAt(-1, 2), c.phaseAfter);
    }
    EXPECT_EQ(gs().score, 0);
    EXPECT_EQ(gs().punishmentcounter, 2) << "counted as a miss";
}

// Layered kinds have one row fresh and one at the last layer, since the last hit ends differently.
// Wood of several strengths is kept as WoodStrength1 with the layers in its phase, so four layers
// minus one hit reads as WoodStrength1 at phase 3. Chains are stored the same way, but
// ChainStrength3 ends at phase 3: this touch takes nothing off. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, KindReaction,
    ::testing::Values(Reaction{"Ice", BN::Ice, {}, kInner}, Reaction{"GreenIce", BN::GreenIce, {}, kInner},
                      Reaction{"Cloud", BN::Cloud, {}, kInner}, Reaction{"Gold", BN::Gold, {}, kInner},
                      Reaction{"DoubleIce", BN::DoubleIce, {}, BN::DoubleIce, 1},
                      Reaction{"DoubleIceLastLayer", BN::DoubleIce, 1, kInner},
                      // The landing leaves it; the miss then opens it.
                      Reaction{"LockedLockIce", BN::LockIce, {}, BN::LockIce, 1},
                      Reaction{"OpenLockIce", BN::LockIce, 1, kInner},
                      Reaction{"WoodOfFour", BN::WoodStrength4, {}, BN::WoodStrength1, 3},
                      Reaction{"WoodOfOne", BN::WoodStrength1, {}, kGone},
                      Reaction{"TNT", BN::TNT, {}, BN::TNT, 1}, Reaction{"TNTLastLayer", BN::TNT, 1, BN::Bomb},
                      // Opened by this shot, so this miss does not close it.
                      Reaction{"ClosedBirdHouse", BN::BirdHouse, {}, BN::BirdHouse, 1},
                      Reaction{"OpenBirdHouse", BN::BirdHouse, 1, kInner},
                      Reaction{"ClosedEye", BN::EyeBall, {}, BN::EyeBall, 1},
                      Reaction{"OpenEye", BN::EyeBall, 1, kGone},
                      Reaction{"HoneyComb", BN::HoneyComb, {}, BN::HoneyComb, 1},
                      Reaction{"BareHoneyComb", BN::HoneyComb, 1, kGone},
                      Reaction{"BubbleWrap", BN::BubbleWrap, {}, BN::BubbleWrap, 1},
                      Reaction{"BareBubbleWrap", BN::BubbleWrap, 1, kInner},
                      Reaction{"RainbowIce", BN::RainbowIce, {}, kShot}, Reaction{"Rock", BN::Rock, {}, BN::Rock},
                      Reaction{"Chain", BN::ChainStrength3, {}, BN::ChainStrength1, 3},
                      Reaction{"BlackHole", BN::BlackHole, {}, BN::BlackHole, 2}),
    [](const ::testing::TestParamInfo<Reaction>& info) { return info.param.name; });

TEST_F(ContactTest, ALayerThatComesOffFliesAwayAsDebris) {
    play->setGrid(-1, 2, BN::WoodStrength3);
    engine::GameObject* wood = cell(-1, 2);
    // The picture's index matches the phase it stands for, so three layers of wood have their top
    // one at index 3. The pointer is taken before the landing because the hit empties that slot.
    engine::GameObject* top = record(wood)->icegraphics[3].Get();
    ASSERT_NE(top, nullptr);
    land(below(-1, 2), kShot);
    EXPECT_EQ(cell(-1, 2), wood) << "the same bubble, one layer less";
    EXPECT_EQ(record(wood)->phase, 2);
    EXPECT_FALSE(record(wood)->icegraphics[3]);
    EXPECT_NE(top->transform()->parent(), wood->transform()) << "the top layer left the bubble";
    EXPECT_EQ(record(top)->num, BN::Ice) << "thrown as a falling shell";
}

TEST_F(ContactTest, AShotTouchingTwoIceBubblesMeltsBothThenIsPunished) {
    // The inner colours 4 and 5 differ from each other and from the shot, so the melted bubbles
    // form no group. With nothing popped, the landing still counts as a miss even though it melted
    // two shells.
    play->setGrid(-1, 2, BN::Ice, nullptr, 4);
    play->setGrid(0, 2, BN::Ice, nullptr, 5);
    land(between(-1, 3, at(-1, 2), at(0, 2)), kShot);
    EXPECT_EQ(kindAt(-1, 2), 4);
    EXPECT_EQ(kindAt(0, 2), 5);
    EXPECT_EQ(gs().punishmentcounter, 2);
}

// A touch melts shells, cracks double ice and colours rainbow ice whether or
// not the bubble is filed to pop; only the layered kinds wait for a live one.
TEST_F(ContactTest, ATouchOnABubbleFiledToGoReactsOnlyForShellsAndIce) {
    struct Case {
        const char* name;
        int kind;
        int kindAfter;
        // Checked when set; a kind that waits keeps its phase.
        std::optional<int> phaseAfter;
    };
    const Case cases[] = {
        {"Ice melts", BN::Ice, kInner, {}},
        {"Gold melts", BN::Gold, kInner, {}},
        {"GreenIce melts", BN::GreenIce, kInner, {}},
        {"DoubleIce cracks", BN::DoubleIce, BN::DoubleIce, 1},
        {"RainbowIce takes the shot's colour", BN::RainbowIce, kShot, {}},
        {"Wood waits", BN::WoodStrength1, BN::WoodStrength1, {}},
        {"TNT waits", BN::TNT, BN::TNT, {}},
        {"BirdHouse waits", BN::BirdHouse, BN::BirdHouse, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play->setGrid(-1, 2, c.kind, nullptr, kInner);
        // Set anew for every case, because setGrid has just put a new bubble in the cell.
        record(cell(-1, 2))->willDie = true;
        // Read after placing, as the starting phase depends on the kind. It is the value a waiting
        // kind must still have after the touch.
        const int phase = phaseAt(-1, 2);
        const engine::Vec3 contact = below(-1, 2);
        // Calls the two touch handlers directly instead of landing a shot, so no bubble sticks, no
        // match is looked for and no miss is counted. The rainbow handler also takes the shot's
        // kind, the colour it passes on.
        play->popHittingIce(contact.x, contact.y);
        play->popHittingRainbow(contact.x, contact.y, kShot);
        EXPECT_EQ(kindAt(-1, 2), c.kindAfter);
        // An expected phase is compared when given. Otherwise an unchanged kind must have kept its
        // phase, and for a bubble that turned into another kind the phase is not looked at.
        if (c.phaseAfter) {
            EXPECT_EQ(phaseAt(-1, 2), *c.phaseAfter);
        } else if (c.kindAfter == c.kind) {
            EXPECT_EQ(phaseAt(-1, 2), phase);
        }
    }
}

TEST_F(ContactTest, APopBesideAFrozenBubbleMeltsItThroughTheSplashNotTheLanding) {
    // Puts two bubbles of the shot's colour at (-1, 2) and (-1, 3), one short of a group that
    // pops.
    Column(-1, 2, kShot, 2);
    play->setGrid(0, 2, BN::Ice, nullptr, 4);
    // Completes the group of three below (-1, 3); the ice is a neighbour of (-1, 2).
    land(below(-1, 3), kShot);
    // Checked before settle() to separate the two stages: the ice is still frozen after the
    // landing and melts once the pops have run.
    EXPECT_EQ(kindAt(0, 2), BN::Ice) << "a scoring landing melts nothing itself";
    EXPECT_EQ(gs().previousBreakI, 0);
    settle();
    EXPECT_EQ(kindAt(0, 2), 4);
    EXPECT_EQ(gs().punishmentcounter, 3) << "not a miss";
}

TEST_F(ContactTest, ALockedLockIceOpensAfterAMissAndTheNextTouchMeltsIt) {
    play->setGrid(-1, 2, BN::LockIce, nullptr, 4);
    // Lands on the other side of the board from the lock ice, so a touch cannot explain its
    // opening.
    land(at(0, -2) + engine::Vec3{0, 0.7f, 0}, kShot);
    settle();
    EXPECT_EQ(phaseAt(-1, 2), 1) << "the miss elsewhere opened it";
    // The lock ice now stands at phase 1, where a touch melts it. At its starting phase the same
    // touch would have left the shell on.
    land(below(-1, 2), kShot);
    EXPECT_EQ(kindAt(-1, 2), 4);
}

TEST_F(ContactTest, AHoneycombGroupLosesOneLayerPerTouchedMemberBreadthFirstThenPopsWhole) {
    Column(-1, 2, BN::HoneyComb, 3);  // (-1, 2), (-1, 3), (-2, 4)
    const engine::Vec3 twoMembers = between(-2, 3, at(-1, 2), at(-1, 3));
    // Removes the stuck shot after every landing, so that the next one can take the same cell and
    // touch the same two members.
    const auto shootAndClear = [&] {
        land(twoMembers, kShot);
        play->emptyGridLocation(gs().previousStickI, gs().previousStickJ, false);
    };
    // The phases of the three members start at 2, 2, 2. The first shot makes them 1, 1, 2; the
    // second finds both touched members bare and peels the far one, giving 1, 1, 1; the third
    // finds no layer left and sends the whole group off.
    shootAndClear();
    EXPECT_EQ(phaseAt(-1, 2), 1);
    EXPECT_EQ(phaseAt(-1, 3), 1);
    EXPECT_EQ(phaseAt(-2, 4), 2) << "untouched";
    shootAndClear();
    EXPECT_EQ(phaseAt(-2, 4), 1) << "the next hit peels the first layered member breadth-first";
    EXPECT_EQ(kindAt(-1, 2), BN::HoneyComb);
    shootAndClear();
    settle();
    EXPECT_EQ(kindAt(-1, 2), kGone);
    EXPECT_EQ(kindAt(-1, 3), kGone);
    EXPECT_EQ(kindAt(-2, 4), kGone) << "a hit on a bare group destroys all of it";
}

TEST_F(ContactTest, ABlackHoleOfThreeEatsThreeShotsTheThirdDestroyingIt) {
    play->setGrid(-1, 2, BN::BlackHole);
    for (int shotNumber = 1; shotNumber <= 3; ++shotNumber) {
        // Put back to 3 for every shot, so that the 2 expected below shows one miss each time and
        // not a running total.
        gs().punishmentcounter = 3;
        land(below(-1, 2), kShot);
        // The stuck cell and the shot in it are noted before settle(), which removes the shot.
        const int si = gs().previousStickI;
        const int sj = gs().previousStickJ;
        engine::GameObject* eaten = cell(si, sj);
        ASSERT_NE(eaten, nullptr);
        EXPECT_TRUE(record(eaten)->willDie);
        EXPECT_FALSE(sprite(eaten)->enabled()) << "hidden at once";
        EXPECT_EQ(dueIn(eaten), 1);
        EXPECT_TRUE(recordOf(eaten)->skipFlash);
        EXPECT_EQ(gs().punishmentcounter, 2) << "each eaten shot is a miss";
        settle();
        EXPECT_EQ(kindAt(si, sj), kGone) << "shot " << shotNumber << " was eaten";
        // The hole's phase counts the shots it can still take: 2 after the first, 1 after the
        // second, and the third removes it.
        EXPECT_EQ(kindAt(-1, 2), shotNumber < 3 ? BN::BlackHole : kGone);
        if (shotNumber < 3) {
            EXPECT_EQ(phaseAt(-1, 2), 3 - shotNumber);
        }
    }
}

TEST_F(ContactTest, ASurpriseBubblePopsScoresAndCallsAWavePerTouchedBubble) {
    play->setGrid(-1, 2, BN::ExclamationBubble);
    play->setGrid(0, 2, BN::ExclamationBubble);
    land(between(-1, 3, at(-1, 2), at(0, 2)), kShot);
    // One wave and one point for each of the two touched bubbles. Both are counted during the
    // landing, with no settle() in between, and the shot itself earns nothing.
    EXPECT_EQ(gs().shouldAddRandomBubbles, 2);
    EXPECT_EQ(gs().score, 2);
    EXPECT_EQ(dueIn(cell(-1, 2)), 1);
    EXPECT_EQ(gs().punishmentcounter, 3) << "a scoring shot is no miss";
}

TEST_F(ContactTest, AWinningShotTouchingASurpriseBubbleDoesNotCallAWave) {
    play->setGrid(2, 0, BN::ExclamationBubble);
    // Touches (1, 0) and the surprise bubble together. Reaching (1, 0) is what wins, since
    // touching surprise bubbles alone does not, and the win leaves the wave uncalled.
    land(between(2, -1, at(1, 0), at(2, 0)), kShot);
    EXPECT_TRUE(gs().gameVictory);
    EXPECT_EQ(gs().shouldAddRandomBubbles, 0);
}

TEST_F(ContactTest, ABombGoingOffSuppressesTheZombieConversion) {
    play->setGrid(-1, 2, BN::Bomb);
    play->setGrid(0, 2, BN::Zombie);
    land(between(-1, 3, at(-1, 2), at(0, 2)), kShot);
    // Beside a zombie alone the shot would have turned into one. It is read before settle(), so
    // this is the kind the landing left it with.
    EXPECT_EQ(kindAt(gs().previousStickI, gs().previousStickJ), kShot);
}

TEST_F(ContactTest, AWaveBubbleBesideHoneyBecomesHoneyWithoutMatchingOrPunishment) {
    play->setGrid(-1, 2, BN::Honey);
    // The last argument is false for a bubble that is not the player's own shot. It is still
    // converted by its neighbour, but the counter stays at 3.
    land(below(-1, 2), kShot, false);
    EXPECT_EQ(kindAt(gs().previousStickI, gs().previousStickJ), BN::Honey);
    EXPECT_EQ(gs().punishmentcounter, 3);
}

TEST_F(ContactTest, AConvertedShotsPictureStartsWhereItTouched) {
    for (const int kind : {int(BN::Zombie), int(BN::Honey)}) {
        SCOPED_TRACE(kind);
        play->setGrid(-1, 2, kind);
        const engine::Vec3 contact = below(-1, 2);
        // Remembers the pictures that exist before the landing, so the one made for the conversion
        // can be picked out afterwards.
        const std::vector<engine::SpriteRenderer*> before =
            engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>(false);
        land(contact, kShot, false);
        ASSERT_EQ(kindAt(gs().previousStickI, gs().previousStickJ), kind);
        std::vector<engine::SpriteRenderer*> pictures;
        // Keeps renderers that show the shot's colour, are not already marked for destruction and
        // were not there before the landing.
        for (engine::SpriteRenderer* s : engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>(false))
            if (s->sprite() == play->GetBubbleSprite(kShot) && !s->gameObject()->destroyRequested() &&
                std::find(before.begin(), before.end(), s) == before.end())
                pictures.push_back(s);
        // Stops the test here when none was found, because back() on an empty list is undefined.
        ASSERT_EQ(pictures.size(), 1u) << "the one picture of the converted shot";
        // Read before the game is stepped again, so this is where the picture starts and not where
        // it ends up.
        const engine::Vec3 start = pictures.back()->transform()->position();
        EXPECT_NEAR(start.x, contact.x, 1e-4f);
        EXPECT_NEAR(start.y, contact.y, 1e-4f);
        settle();
        // Frees the landing cell so that the second kind gets the same contact point and the same
        // free cell.
        play->emptyGridLocation(gs().previousStickI, gs().previousStickJ, false);
    }
}

TEST_F(ContactTest, APopBesideHoneyRemovesIt) {
    Column(-1, 2, kShot, 2);
    play->setGrid(0, 2, BN::Honey);
    // Completes a group of three whose pop splashes the honey at (0, 2). Honey has no inner bubble
    // to uncover, so its cell ends up empty.
    land(below(-1, 3), kShot);
    settle();
    EXPECT_EQ(kindAt(0, 2), kGone);
}

TEST_F(ContactTest, ASkullThrowsAGrowingFadingCopyAndStaysOnTheBoard) {
    play->setGrid(-1, 2, BN::Skull);
    engine::GameObject* skull = cell(-1, 2);
    land(below(-1, 2), kShot);
    EXPECT_TRUE(gs().skullLoss);
    EXPECT_EQ(cell(-1, 2), skull) << "the board keeps its skull";
    // Finds the thrown copy by its sprite and leaves out the skull that stays on the board, which
    // shows the same sprite.
    const auto copies = [&] {
        std::vector<engine::SpriteRenderer*> found;
        for (engine::SpriteRenderer* s : engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>(false))
            if (s->sprite() == "bubble_skull" && s->gameObject() != skull) found.push_back(s);
        return found;
    };
    game.StepSeconds(1);
    const auto halfway = copies();
    ASSERT_EQ(halfway.size(), 1u);
    EXPECT_GT(halfway.front()->transform()->lossyScale().x, 3 * skull->transform()->lossyScale().x) << "growing";
    EXPECT_LT(halfway.front()->color().a, 0.75f) << "fading";
    // Brings the total to 2.2 s. At 1 s there was still one copy, more than three times the board
    // skull's size and below three-quarters opacity.
    game.StepSeconds(1.2);
    EXPECT_TRUE(copies().empty()) << "gone when the fade ends";
}

TEST_F(ContactTest, TheBubblesInLevelListEachSpecialKindOnce) {
    play->setGrid(-1, 2, BN::Rock);
    play->setGrid(0, 2, BN::WoodStrength2);
    play->setGrid(-1, 3, BN::Rock);
    // The two rocks appear once, and WoodStrength2 is listed as WoodStrength1, the kind under
    // which wood is stored. Comparing vectors also fixes the order.
    EXPECT_EQ(play->GetBubblesInLevel(), (std::vector<int>{BN::Rock, BN::WoodStrength1}));
}

}  // namespace
