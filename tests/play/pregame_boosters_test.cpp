/*
 * Covers the boosters a player picks before a level, from their definitions through unlocking,
 * owned counts and timed unlimited use to the bomb that arrives on the board. The tests reach a
 * booster through the play controller by its reference, change progress, the clock or the booster
 * itself, and read the outcome. Activating a booster is just a choice; starting the level pays for
 * it and queues a delayed effect, and the bomb appears once the game has been stepped far enough.
 * Counts and analytics can therefore be read straight after the start, while board checks must
 * wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "frame/pregame_booster_string_enum.h"
#include "play/booster_definer.h"
#include "progress/progress_manager.h"

namespace {

using BN = PlayManager::BN;
using Ref = PregameBoosterStringEnum;

class PregameBoostersTest : public level_testing::LevelSetupTest {
  protected:
    // Hands out the controller's own object rather than a copy, so a change made through the
    // result lasts for the rest of the test. A test that wants to alter a booster privately copies
    // it first.
    BoosterDefiner& booster(const Ref& reference) {
        BoosterDefiner* found = play->GetPregameBoosterDefinition(reference);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    int count(BN kind) {
        int n = 0;
        // An empty cell holds a handle that tests false, so it must be ruled out before its
        // component is read.
        for (const GameObjectHandle& slot : gs().grid)
            if (slot && slot.Get()->GetComponent<bubbleComponent>()->num == kind) ++n;
        return n;
    }
    int sentCount(std::string_view event) const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == event ? 1 : 0;
        return n;
    }
};

TEST_F(PregameBoostersTest, ThePlayControllerHoldsTheThreeBoostersInOrder) {
    struct Row {
        const Ref* reference;
        const char* name;
        int unlock;
        int infiniteUnlock;
        const char* event;
        const char* product;
    };
    const Row rows[] = {
        {&Ref::Bomb, "Bomb", 14, 15, "PregameBoosterUsedBomb", "com.quillmoor.pomberly.pregameboosterbomb"},
        {&Ref::FlashBomb, "Flash Bomb", 17, 18, "PregameBoosterUsedFlashBomb",
         "com.quillmoor.pomberly.pregameboosterflashbomb"},
        {&Ref::ColorBomb, "Color Bomb", 20, 21, "PregameBoosterUsedColorBomb",
         "com.quillmoor.pomberly.pregameboostercolorbomb"},
    };
    const std::vector<BoosterDefiner>& all = play->GetPregameBoosterDefinitions();
    // Stops the test on a mismatch, because the loop below runs to the size of one list and
    // indexes the other with the same k.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t k = 0; k < all.size(); ++k) {
        // Both sides are addresses, so this asks for the very same shared constant and not merely
        // for equal text.
        EXPECT_EQ(all[k].referenceName, rows[k].reference);
        EXPECT_EQ(all[k].name, rows[k].name);
        EXPECT_EQ(all[k].description, "Start the level with a " + std::string(rows[k].name) + " on the board!");
        EXPECT_EQ(all[k].unlockAfterLevel, rows[k].unlock);
        EXPECT_EQ(all[k].unlockInfiniteVersionAfterLevel, rows[k].infiniteUnlock);
        EXPECT_EQ(all[k].stringFirebaseEventName, rows[k].event);
        EXPECT_EQ(all[k].iapProductId, rows[k].product);
    }
    EXPECT_EQ(play->GetPregameBoosterDefinition(Ref::FlashBomb), &play->pregameBoosterDefinitions[1]);
}

TEST_F(PregameBoostersTest, UnlocksFollowTheHighestCompletedLevel) {
    struct Case {
        int highest;
        bool bombLocked;
        bool bombInfiniteLocked;
        bool colorLocked;
    };
    const Case cases[] = {{13, true, true, true}, {14, false, true, true}, {15, false, false, true}, {20, false, false, false}};
    for (const Case& c : cases) {
        // Progress is kept from one case to the next, so the cases must be listed with rising
        // levels. The limits are inclusive: with 13 levels done the Bomb is locked, with 14 it is
        // open, and its unlimited version follows at 15.
        for (int n = 1; n <= c.highest; ++n) progress().UpdateStarProgress(n, 1);
        EXPECT_EQ(booster(Ref::Bomb).IsLocked(), c.bombLocked) << c.highest;
        EXPECT_EQ(booster(Ref::Bomb).IsInfiniteVersionLocked(), c.bombInfiniteLocked) << c.highest;
        EXPECT_EQ(booster(Ref::ColorBomb).IsLocked(), c.colorLocked) << c.highest;
    }
}

TEST_F(PregameBoostersTest, CountsStartAtThreeAndUnlimitedPeriodsRunOut) {
    BoosterDefiner& bomb = booster(Ref::Bomb);
    EXPECT_EQ(bomb.GetItemCount(), 3);
    bomb.AddToItemCount(2);
    EXPECT_EQ(bomb.GetItemCount(), 5);
    EXPECT_EQ(booster(Ref::FlashBomb).GetItemCount(), 3) << "each booster has its own count";

    EXPECT_FALSE(bomb.IsInfinitePregameBoosterOn());
    progress().AddDurationToInfinitePregameBooster(45 * 60, Ref::Bomb);
    EXPECT_TRUE(bomb.IsInfinitePregameBoosterOn());
    EXPECT_FALSE(booster(Ref::ColorBomb).IsInfinitePregameBoosterOn());
    // The period lasts 2700 seconds and the clock moves 2701, so the result does not hang on how
    // the exact end is treated.
    game.clock().Advance(std::chrono::seconds(45 * 60 + 1));
    EXPECT_FALSE(bomb.IsInfinitePregameBoosterOn());
}

TEST_F(PregameBoostersTest, ABoosterStaysOfferedWithItsSwitchOffWhileThePlayerOwnsOne) {
    // A copy, so that swapping its switch below leaves the controller's booster as it was.
    BoosterDefiner bomb = booster(Ref::Bomb);
    // This call has a side effect: being found enabled marks the booster as offered in the
    // progress store. The next line and the switched-off check further down both depend on it.
    EXPECT_TRUE(bomb.IsEnabled());
    EXPECT_TRUE(progress().GetPregameBoosterHasBeenEnabledBefore(Ref::Bomb)) << "marked when offered";
    EXPECT_TRUE(play->IsAnyPregameBoosterEnabled());

    bomb.IsFirebaseEnabled = [] { return false; };
    EXPECT_TRUE(bomb.IsEnabled());
    // Takes the count from 3 to 0. Having been offered before no longer helps once nothing is
    // owned.
    bomb.AddToItemCount(-3);
    EXPECT_FALSE(bomb.IsEnabled());

    // This one was not marked as offered before its switch went off, so the three it starts with
    // do not keep it enabled.
    BoosterDefiner neverOffered = booster(Ref::ColorBomb);
    neverOffered.IsFirebaseEnabled = [] { return false; };
    EXPECT_FALSE(neverOffered.IsEnabled());
}

TEST_F(PregameBoostersTest, AnActivatedBoosterPutsItsBombOnTheBoardAndIsPaidFor) {
    booster(Ref::Bomb).Activate();
    booster(Ref::ColorBomb).Activate();
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 2);
    StartLevel(1);
    // The level's own layout may already hold bombs, so the later check compares against this
    // number instead of expecting exactly one.
    const int bombsBefore = count(BN::Bomb);

    // Starting the level has charged one for each activated booster, 3 down to 2, and cleared the
    // activations, although no new bomb is on the board yet.
    EXPECT_EQ(booster(Ref::Bomb).GetItemCount(), 2);
    EXPECT_EQ(booster(Ref::ColorBomb).GetItemCount(), 2);
    EXPECT_EQ(booster(Ref::FlashBomb).GetItemCount(), 3);
    EXPECT_EQ(play->GetNumberOfActivatedPregameBoosters(), 0);
    EXPECT_EQ(sentCount("PregameBoosterUsedBomb"), 1);
    EXPECT_EQ(sentCount("PregameBoosterUsedColorBomb"), 1);
    EXPECT_EQ(gs().pregameBoosterUsedCount_bomb, 1);
    EXPECT_EQ(gs().pregameBoosterUsedCount_flashBomb, 0);
    EXPECT_EQ(gs().pregameBoosterUsedCount_colorBomb, 1);
    for (const auto& e : analytics.events) {
        if (e.name == "PregameBoosterUsedBomb") {
            EXPECT_EQ(e.parameters.front().name, "playtimeSinceLevelStart");
        }
    }

    // The first bomb 1.65 s after set-up, the next 0.4 s later.
    game.StepSeconds(1.5);
    EXPECT_EQ(count(BN::ColorBomb), 0);
    // Now 2.5 s have gone by, past both 1.65 s and 2.05 s, so both bombs must have arrived.
    game.StepSeconds(1.0);
    EXPECT_EQ(count(BN::Bomb), bombsBefore + 1);
    EXPECT_EQ(count(BN::ColorBomb), 1);
}

TEST_F(PregameBoostersTest, ABoardWithNoEligibleBubbleKeepsTheBooster) {
    PrepareEmptyBoard(*play, 16);
    // Everything placed here is already a bomb, which leaves the booster nothing to turn into its
    // own.
    for (const auto& [i, j] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-2, 2}}) play->setGrid(i, j, BN::Bomb);
    BoosterDefiner& flash = booster(Ref::FlashBomb);
    flash.Activate();
    // With no target the booster is still switched off, but nothing is charged, reported or
    // queued.
    flash.ExecuteAndDeactivatePregameBooster();
    EXPECT_EQ(flash.GetItemCount(), 3);
    EXPECT_FALSE(flash.IsActivated());
    EXPECT_EQ(sentCount("PregameBoosterUsedFlashBomb"), 0);
    EXPECT_TRUE(gs().delayedEffects.empty());
}

TEST_F(PregameBoostersTest, AnUnlimitedBoosterRunsFreeAndLeavesTheChoiceForTheNextLevel) {
    // The period has to be running before the level starts, since that is when the booster decides
    // between charging and running free.
    progress().AddDurationToInfinitePregameBooster(45 * 60, Ref::Bomb);
    booster(Ref::Bomb).Activate();
    StartLevel(1);
    EXPECT_TRUE(gs().pregameBoosterUsedInfinite_bomb);
    // A free run still adds to the level's used count and sets the separate unlimited flag. The
    // owned count stays at 3, no paid-use event is sent, and the activation survives the start.
    EXPECT_EQ(gs().pregameBoosterUsedCount_bomb, 1);
    EXPECT_EQ(booster(Ref::Bomb).GetItemCount(), 3);
    EXPECT_TRUE(booster(Ref::Bomb).IsActivated());
    EXPECT_EQ(sentCount("PregameBoosterUsedBomb"), 0);
    EXPECT_FALSE(gs().delayedEffects.empty()) << "its bomb is on the way";
}

}  // namespace
