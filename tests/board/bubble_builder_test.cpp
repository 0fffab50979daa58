/*
 * Checks the objects that getNewBubbleObject assembles for each kind of bubble, along with the
 * sprite, alpha and decoration helpers that work on them. A test sets up the inputs of the build
 * first (level number, star progress, colour-blind setting, event flags), then builds and reads
 * the result through the bubble component: its number, phase, inner colour and the layer objects
 * in icegraphics. Slot 0 of icegraphics is the inner bubble where there is one, and the overlays
 * follow from slot 1. Builds also raise flags in the shared game state, so the order of set-up and
 * build matters.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/board_sprites.h"
#include "board/butterfly_wings.h"
#include "board/middle_object_component.h"
#include "board/star_component.h"
#include "board_fixture.h"
#include "engine/render/sprite_library.h"

namespace {

using board_testing::BoardTest;
using BN = PlayManager::BN;

// One row of the layer table. An empty phase asks for the kind's default, and expectedPhase says
// which one that is. The slots figure includes slot 0, while overlays counts only filled slots
// from 1 up.
struct LayerCase {
    const char* name;
    int num;
    std::optional<int> phase;
    std::size_t slots;
    int expectedPhase;
    int overlays;
    bool innerColour;
    bool spreading;
};

// Starts at slot 1 because slot 0 is kept for the inner bubble. Slots can be empty, so the number
// of live overlays is often below size() - 1: wood of strength 1 has five slots but one overlay.
int LiveOverlays(const bubbleComponent& bubble) {
    int live = 0;
    for (std::size_t s = 1; s < bubble.icegraphics.size(); ++s) live += bubble.icegraphics[s] ? 1 : 0;
    return live;
}

// The slot count depends on the kind alone, while the phase decides how many slots are filled: tnt
// has five slots in both of its rows, with two overlays by default and one at phase 1. Opened lock
// ice is the exception, with phase 1 but two overlays, since its top layer is still there to fade
// out.
TEST_F(BoardTest, LayeredKindsBuildTheirSlotsPhasesAndFlags) {
    const std::vector<LayerCase> cases{
        {"double ice", BN::DoubleIce, {}, 3, 2, 2, true, false},
        {"double ice, second state", BN::DoubleIce, 1, 3, 1, 1, true, false},
        {"cloud", BN::Cloud, {}, 3, 0, 1, true, true},
        {"lock ice", BN::LockIce, {}, 3, 2, 2, true, true},
        {"lock ice, open", BN::LockIce, 1, 3, 1, 2, true, true},
        {"wood", BN::WoodStrength1, {}, 5, 1, 1, false, false},
        {"wood of four", BN::WoodStrength1, 4, 5, 4, 4, false, false},
        {"tnt", BN::TNT, {}, 5, 2, 2, false, false},
        {"tnt, last layer", BN::TNT, 1, 5, 1, 1, false, false},
        {"chain", BN::ChainStrength1, {}, 4, 1, 1, true, false},
        {"chain of three", BN::ChainStrength1, 3, 4, 3, 3, true, false},
        {"magic chain", BN::MagicChain, {}, 4, 1, 1, true, true},
        {"bird house", BN::BirdHouse, {}, 3, 2, 2, true, true},
        {"honeycomb", BN::HoneyComb, {}, 5, 2, 2, false, false},
        {"honeycomb, last layer", BN::HoneyComb, 1, 5, 1, 1, false, false},
        {"bubble wrap", BN::BubbleWrap, {}, 5, 2, 2, true, false},
        {"bubble wrap, popped", BN::BubbleWrap, 1, 5, 1, 1, true, false},
        {"black hole", BN::BlackHole, {}, 5, 3, 3, false, false},
        {"black hole, weakest", BN::BlackHole, 1, 5, 1, 1, false, false},
        {"eyeball", BN::EyeBall, {}, 3, 2, 2, false, true},
    };
    for (const LayerCase& c : cases) {
        // A build raises this flag but does not lower it for a kind that doesn't spread. Without
        // the reset, the lock ice rows would leave it up and the wood row after them would fail.
        gs().gridContainsSpreadingIce = false;
        engine::GameObject* object = play->getNewBubbleObject(c.num, std::nullopt, c.phase);
        const bubbleComponent& bubble = *record(object);
        EXPECT_EQ(bubble.num, c.num) << c.name;
        EXPECT_EQ(bubble.icegraphics.size(), c.slots) << c.name;
        EXPECT_EQ(bubble.phase, c.expectedPhase) << c.name;
        EXPECT_EQ(LiveOverlays(bubble), c.overlays) << c.name;
        EXPECT_EQ(bubble.innernum.has_value(), c.innerColour) << c.name;
        // No inner colour is passed to the build, so the builder picks one. Only its range can be
        // checked, and 1 to 6 matches the six colours of the fixture's level.
        if (bubble.innernum) {
            EXPECT_GE(*bubble.innernum, 1) << c.name;
            EXPECT_LE(*bubble.innernum, 6) << c.name;
        }
        EXPECT_EQ(gs().gridContainsSpreadingIce, c.spreading) << c.name;
    }
}

// For these kinds the colour passed in becomes the inner colour, and GreenIce alone of the three
// is marked as spreading.
TEST_F(BoardTest, FrozenShellsHoldAColourBubble) {
    for (int kind : {BN::Ice, BN::GreenIce, BN::Gold}) {
        engine::GameObject* object = play->getNewBubbleObject(kind, 4);
        const bubbleComponent& bubble = *record(object);
        EXPECT_TRUE(bubble.isFrozen) << kind;
        EXPECT_EQ(bubble.innernum, 4) << kind;
        EXPECT_EQ(bubble.spreadIce, kind == BN::GreenIce) << kind;
        // The order of the children matters here: child 0 is the shell layer with sorting order 1,
        // child 1 the colour bubble.
        ASSERT_EQ(object->transform()->childCount(), 2) << kind;
        engine::GameObject* inner = object->transform()->GetChild(1)->gameObject();
        // Colours count from 1 and the sprite array from 0, so colour 4 is drawn with entry 3.
        EXPECT_EQ(sprite(inner)->sprite(), BoardSprites::lightColours[3]) << kind;
        EXPECT_EQ(sprite(object->transform()->GetChild(0)->gameObject())->sortingOrder(), 1) << kind;
    }
}

// A chain of strength 3 builds overlays 1, 2 and 3 at once, but only number 3 is active; 1 and 2
// wait inactive beneath it.
TEST_F(BoardTest, OnlyTheChainOfTheCurrentStrengthShows) {
    for (int phase : {1, 2, 3}) {
        const bubbleComponent& chain = *record(play->getNewBubbleObject(BN::ChainStrength1, 2, phase));
        EXPECT_TRUE(chain.canMatchUnder);
        // Slot 0 is a full bubble with its own component, so the colour passed to the chain is
        // found again as that bubble's num.
        EXPECT_EQ(record(chain.icegraphics[0].Get())->num, 2);
        for (int s = 1; s <= phase; ++s)
            EXPECT_EQ(chain.icegraphics[static_cast<std::size_t>(s)].Get()->activeSelf(), s == phase) << phase;
    }
}

// Bubble wrap hides its lower layer by switching off the renderer, whereas the chain deactivates
// the whole object. By default slots 1 and 2 are both filled and only 2 draws; built at phase 1,
// slot 1 is the top one and must draw.
TEST_F(BoardTest, BubbleWrapDrawsOnlyItsTopWrap) {
    const bubbleComponent& wrap = *record(play->getNewBubbleObject(BN::BubbleWrap, 1));
    EXPECT_FALSE(sprite(wrap.icegraphics[1].Get())->enabled());
    EXPECT_TRUE(sprite(wrap.icegraphics[2].Get())->enabled());
    const bubbleComponent& popped = *record(play->getNewBubbleObject(BN::BubbleWrap, 1, 1));
    EXPECT_TRUE(sprite(popped.icegraphics[1].Get())->enabled());
}

// Kinds built in their second state animate into it, so the same objects are looked at before and
// after time passes.
TEST_F(BoardTest, SecondStatesFadeOrGrowTheirTopLayer) {
    const bubbleComponent& lock = *record(play->getNewBubbleObject(BN::LockIce, 2, 1));
    const bubbleComponent& eye = *record(play->getNewBubbleObject(BN::EyeBall, std::nullopt, 1));
    const bubbleComponent& house = *record(play->getNewBubbleObject(BN::BirdHouse, 2, 1));
    EXPECT_TRUE(lock.tween.IsActive());
    // The bird house grows its slot 1 layer from nothing, which is why the scale must be exactly
    // zero before the first step.
    EXPECT_EQ(house.icegraphics[1].Get()->transform()->localScale().x, 0);
    // By 0.15 seconds the tweens must have ended: both top layers are fully transparent, and the
    // house's slot 1 has reached the scale of its slot 2.
    game.StepSeconds(0.15);
    EXPECT_EQ(sprite(lock.icegraphics[2].Get())->color().a, 0);
    EXPECT_EQ(sprite(eye.icegraphics[2].Get())->color().a, 0);
    EXPECT_FLOAT_EQ(house.icegraphics[1].Get()->transform()->localScale().x,
                    house.icegraphics[2].Get()->transform()->localScale().x);
}

// A tween that is active right after the build has to be kept by the component; the bomb is the
// counterexample with none.
TEST_F(BoardTest, EndlessKindsKeepTheirTween) {
    EXPECT_TRUE(record(play->getNewBubbleObject(BN::BlackHole))->tween.IsActive());
    EXPECT_TRUE(record(play->getNewBubbleObject(BN::Meteor))->tween.IsActive());
    EXPECT_FALSE(record(play->getNewBubbleObject(BN::Bomb))->tween.IsActive());
}

// A marker still has a bubble component with its own number, so grid code can recognise the cell.
// Only the renderer is off. The range includes a negative kind, -4, which the builder must accept
// too.
TEST_F(BoardTest, MarkersOccupyTheirCellInvisibly) {
    for (int kind : {10, 11, 12, 13, -4}) {
        engine::GameObject* object = play->getNewBubbleObject(kind);
        EXPECT_EQ(record(object)->num, kind);
        EXPECT_FALSE(sprite(object)->enabled()) << kind;
    }
}

// The expected width works out at 0.902 world units. originalScale must equal the scale the bubble
// was built with, before anything animates it.
TEST_F(BoardTest, ColourBubblesAreABubbleAndAQuarterOfAPercentWide) {
    engine::GameObject* colour = play->getNewBubbleObject(BN::Bubble1);
    EXPECT_NEAR(width(colour), 2 * 0.44f * 1.025f, 1e-5f);
    EXPECT_FLOAT_EQ(record(colour)->originalScale, colour->transform()->localScale().x);
}

// Star progress is written before the build, because the sprites are picked while the centre is
// put together. With two of three stars earned, slots 0 and 1 get the collected sprite and slot 2
// the plain one.
TEST_F(BoardTest, CentreObjectShowsTheStarsOfTheLevel) {
    ProgressManager* progress = ProgressManager::Instance();
    progress->SetActiveLevel(5);
    progress->ForceStarProgress(5, 2);
    engine::GameObject* centre = play->getNewBubbleObject(BN::Empty);
    EXPECT_EQ(centre->name(), "group");
    EXPECT_EQ(record(centre)->num, BN::Empty);
    auto* middle = centre->GetComponent<PlayManager::middleObjectComponent>();
    ASSERT_EQ(middle->stars.size(), 3u);
    const std::vector<std::string_view> expected{BoardSprites::collectedStar, BoardSprites::collectedStar,
                                                 BoardSprites::star};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        auto* star = middle->stars[slot].Get()->GetComponent<PlayManager::starComponent>();
        engine::GameObject* bigger = star->bigger.Get();
        EXPECT_EQ(sprite(bigger)->sprite(), expected[slot]) << slot;
        // The bigger star starts hidden in all three slots, and the smaller one is visible in slot
        // 0 only.
        EXPECT_FALSE(sprite(bigger)->enabled());
        EXPECT_EQ(sprite(star->smaller.Get())->enabled(), slot == 0) << slot;
        EXPECT_NEAR(width(bigger), 1.5f * 1.025f * 0.88f, 1e-3f);
    }
    // The product comes to about 2.559 units, so the jewel is nearly twice as wide as a star, at
    // about 1.353.
    EXPECT_NEAR(width(middle->jewel.Get()), 0.44f * 1.1305f * 2 * 3 * 1.7320508f * 0.5f / 1.01f, 1e-3f);
}

TEST_F(BoardTest, DailyPuzzleCentreHasPinkStars) {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Must be set before the centre is built, as the star sprites are read straight after with no
    // refresh between.
    manager->openSpecialLevel = "dailyPuzzle";
    auto* middle = play->getNewBubbleObject(BN::Empty)->GetComponent<PlayManager::middleObjectComponent>();
    auto* star = middle->stars[2].Get()->GetComponent<PlayManager::starComponent>();
    EXPECT_EQ(sprite(star->bigger.Get())->sprite(), BoardSprites::pinkStar);
    EXPECT_EQ(sprite(star->smaller.Get())->sprite(), BoardSprites::mediumPinkStar);
}

// Three cases are followed through the switch: a colour bubble, a rock without a colour variant,
// and a chain whose colour sits on its inner bubble.
TEST_F(BoardTest, ColourBlindSettingSwapsColourSpritesOnly) {
    ProgressManager::Instance()->SetColorBlind(true);
    engine::GameObject* colour = play->getNewBubbleObject(BN::Bubble2);
    engine::GameObject* rock = play->getNewBubbleObject(BN::Rock);
    const bubbleComponent& chain = *record(play->getNewBubbleObject(BN::ChainStrength1, 6));
    EXPECT_EQ(sprite(colour)->sprite(), BoardSprites::colorBlindColours[1]);
    EXPECT_EQ(sprite(rock)->sprite(), BoardSprites::rock);
    EXPECT_EQ(sprite(chain.icegraphics[0].Get())->sprite(), BoardSprites::colorBlindColours[5]);

    ProgressManager::Instance()->SetColorBlind(false);
    // These bubbles already exist, so they have to be repainted rather than rebuilt. The update
    // must reach the bubble inside the chain's slot 0 as well as the free one, and leave the rock
    // as it was.
    play->UpdateAllColorBlindSprites();
    EXPECT_EQ(sprite(colour)->sprite(), BoardSprites::lightColours[1]);
    EXPECT_EQ(sprite(chain.icegraphics[0].Get())->sprite(), BoardSprites::lightColours[5]);
    EXPECT_EQ(sprite(rock)->sprite(), BoardSprites::rock);
}

// Only the level number changes; level 30 belongs to the space set and the fixture's 5 to the
// light one. GetBubbleSprite has to give the same answer as the builder, or repainting would
// change how a bubble looks.
TEST_F(BoardTest, SpaceLevelsUseTheSpaceSet) {
    gs().gameLevel = 30;
    EXPECT_EQ(sprite(play->getNewBubbleObject(BN::Bubble4))->sprite(), BoardSprites::spaceColours[3]);
    EXPECT_EQ(play->GetBubbleSprite(BN::Bubble4), BoardSprites::spaceColours[3]);
}

// The last arguments ask for a stamp, a butterfly and a recycled butterfly, in that order. Asking
// is not enough: with the events off, the first bubble gets neither flag nor child.
TEST_F(BoardTest, DecorationsOnlyWhileTheirEventsAreOn) {
    engine::GameObject* plain = play->getNewBubbleObject(BN::Bubble1, std::nullopt, std::nullopt, true, true);
    EXPECT_FALSE(record(plain)->hasSeasonalStamp);
    EXPECT_FALSE(record(plain)->hasButterfly);
    EXPECT_EQ(plain->transform()->childCount(), 0);

    gs().butterfliesEnabledOnStartup = true;
    engine::GameObject* decorated = play->getNewBubbleObject(BN::Bubble1, std::nullopt, std::nullopt, false, true);
    engine::GameObject* butterfly = record(decorated)->butterfly.Get();
    ASSERT_NE(butterfly, nullptr);
    // This flag is not about ice alone: it must also be up once a butterfly is on the board.
    EXPECT_TRUE(gs().gridContainsSpreadingIce);
    // lossyScale is the scale in the world, so the butterfly keeps its size whatever scale the
    // bubble above it has.
    EXPECT_NEAR(butterfly->transform()->lossyScale().x, 0.2f, 1e-5f);
    EXPECT_EQ(butterfly->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder(), 5);
    // A recycled butterfly is the caller's to attach.
    engine::GameObject* recycled = play->getNewBubbleObject(BN::Bubble1, std::nullopt, std::nullopt, false, true, true);
    // The flag and the reference differ in this state: hasButterfly is up while butterfly is still
    // empty, so the flag does not prove that an object is attached.
    EXPECT_TRUE(record(recycled)->hasButterfly);
    EXPECT_FALSE(record(recycled)->butterfly);
}

// A chain has no colour sprite of its own to stamp, so the stamp must become a child of the bubble
// in slot 0.
TEST_F(BoardTest, StampSitsOnTheInnerBubbleOfAChain) {
    engine::GameObject* chain = play->getNewBubbleObject(BN::ChainStrength1, 3);
    play->AddSeasonalStampGraphic(chain);
    engine::GameObject* inner = record(chain)->icegraphics[0].Get();
    ASSERT_EQ(inner->transform()->childCount(), 1);
    EXPECT_EQ(sprite(inner->transform()->GetChild(0)->gameObject())->sprite(), BoardSprites::seasonalStamp);
}

TEST_F(BoardTest, AlphaUtilitiesTreatTheOwnSpriteApart) {
    engine::GameObject* parent = play->getNewBubbleObject(BN::Bubble1);
    engine::GameObject* child = play->getNewBubbleObject(BN::Bubble2);
    // Parenting comes first, since the calls below reach the child through the parent's transform.
    PlayManager::quickParent(child, parent);
    // The object's own sprite takes the factor twice, 1 x 0.5 x 0.5 = 0.25, and the child's once,
    // giving 0.5.
    PlayManager::multiplyAlpha(parent, 0.5f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(parent), 0.25f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(child), 0.5f);
    PlayManager::setAlphaChildren(parent, 0.9f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(parent), 0.25f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(child), 0.9f);
    // Works as a cap, not an assignment: the child comes down from 0.9 to 0.6, while the parent at
    // 0.25 is already below and stays.
    PlayManager::setAlphaAllMax(parent, 0.6f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(parent), 0.25f);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(child), 0.6f);
    PlayManager::setAlphaAll(parent, 1);
    EXPECT_FLOAT_EQ(PlayManager::getAlpha(parent), 1);
    PlayManager::enableAll(parent, false);
    EXPECT_FALSE(sprite(parent)->enabled());
    EXPECT_FALSE(sprite(child)->enabled());
}

// Compares the registry with the sprite folder. insert reports false in its second member when the
// name is already in the set, which catches a duplicate entry.
TEST(BoardSpritesTest, EverySpriteOfTheRegistryHasItsFileOnce) {
    std::set<std::string_view> seen;
    for (std::string_view name : BoardSprites::All()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
        EXPECT_TRUE(std::filesystem::exists(engine::SpriteLibrary::Folder() / (std::string(name) + ".svg"))) << name;
        EXPECT_FALSE(engine::SpriteLibrary::Get(name).missing) << name;
    }
}

// Builds every kind from 0 to kKindCount - 1 in both sprite sets and looks at each renderer below
// it. A sprite used by the builder but absent from the registry would escape the file check above,
// and this test closes that gap.
TEST_F(BoardTest, EveryBuiltBubbleDrawsOnlyRegisteredSprites) {
    const auto all = BoardSprites::All();
    const std::set<std::string_view> known(all.begin(), all.end());
    gs().butterfliesEnabledOnStartup = true;
    for (int kind = 0; kind < PlayManager::kKindCount; ++kind) {
        for (int light : {0, 1}) {
            gs().gameLevel = light ? 5 : 30;
            engine::GameObject* object = play->getNewBubbleObject(kind, std::nullopt, std::nullopt, true, true);
            // Added by a direct call, so the stamp is covered although the test does not switch
            // its event on.
            play->AddSeasonalStampGraphic(object);
            for (auto* drawn : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                // An empty name means the renderer has no sprite to look up, so it is skipped.
                if (!drawn->sprite().empty()) {
                    EXPECT_TRUE(known.contains(drawn->sprite())) << drawn->sprite();
                }
            }
        }
    }
    // These effects have their own factory methods and would be missed by the loop over kinds.
    for (engine::GameObject* object : {play->getNewGlowEffect(), play->getNewCloudObject(),
                                       play->throwEffect(0, 0, BN::JewelColour)})
        EXPECT_TRUE(known.contains(sprite(object)->sprite())) << sprite(object)->sprite();
}

}  // namespace
