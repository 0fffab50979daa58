/*
 * Files delayed records under frame numbers and runs them, checking their order, the halted flag
 * and what each record does to the board. delayEffect puts a record into the bucket of its frame,
 * and handleDelayedEffects runs the buckets that are due by frameCounter, or all waiting ones when
 * passed true. A record can carry an action, a pop, a repaint or a mix. Its cell and object handle
 * are matched when it runs, not when it is filed, so the board may have changed in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shots_fixture.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_manager.h"

namespace {

using shot_testing::ShotTest;
using Record = PlayManager::delayedEffectClass;

class DelayedEffectsTest : public ShotTest {
  protected:
    // Makes a record that has nothing but an action, leaving the other fields at their defaults.
    // Actions capturing locals by reference have to run before the test returns.
    Record Action(std::function<void()> action) {
        Record r;
        r.action = std::move(action);
        return r;
    }
    // Pops the bubble of a cell with a scoring record due now.
    void PopNow(int i, int j) {
        Record pop;
        pop.i = i;
        pop.j = j;
        // The cell must hold a bubble, since its pointer is used without a check. The handle lets
        // the pass see whether that same bubble is still there.
        pop.Object = cell(i, j)->handle();
        pop.points = 1;
        // Filing under the current frame makes the record due in the very next call.
        play->delayEffect(gs().frameCounter, pop);
        play->handleDelayedEffects(false);
    }
};

// With nothing queued the pass returns before it updates halted, so a value set elsewhere
// survives.
TEST_F(DelayedEffectsTest, AnEmptyQueueChangesNothing) {
    gs().halted = true;
    EXPECT_EQ(play->handleDelayedEffects(false), 0);
    EXPECT_TRUE(gs().halted) << "halted stays as it was";
}

TEST_F(DelayedEffectsTest, DueBucketsRunInAscendingOrderAndFutureOnesWait) {
    const int f = gs().frameCounter;
    std::vector<std::string> ran;
    play->delayEffect(f, Action([&ran] { ran.push_back("now"); }));
    // Filed after the current frame's record but under an earlier frame, so it must run first: the
    // order follows frame numbers, not filing.
    play->delayEffect(f - 3, Action([&ran] { ran.push_back("past"); }));
    play->delayEffect(f + 5, Action([&ran] { ran.push_back("later"); }));
    EXPECT_TRUE(gs().halted);
    // The result is 3 although two actions ran, so work still waiting is counted as well.
    EXPECT_EQ(play->handleDelayedEffects(false), 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"past", "now"}));
    // The board stays halted as long as a future bucket waits, and is released once the flush has
    // emptied the queue.
    EXPECT_TRUE(gs().halted);
    EXPECT_EQ(play->handleDelayedEffects(true), 1) << "a flush runs the future bucket too";
    EXPECT_EQ(ran.back(), "later");
    EXPECT_FALSE(gs().halted);
}

TEST_F(DelayedEffectsTest, RecordsFiledIntoTheRunningBucketRunInTheSamePassNewBucketsWait) {
    const int f = gs().frameCounter;
    std::vector<std::string> ran;
    play->delayEffect(f, Action([&] {
        ran.push_back("first");
        // The running bucket is read as it grows, so this record still gets its turn in the
        // current pass.
        play->delayEffect(f, Action([&ran] { ran.push_back("same bucket"); }));
        // Frame f - 1 is already due, yet its bucket did not exist when the pass began, so it
        // waits for the next call.
        play->delayEffect(f - 1, Action([&ran] { ran.push_back("new bucket"); }));
    }));
    play->handleDelayedEffects(false);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "same bucket"}));
    play->handleDelayedEffects(false);
    EXPECT_EQ(ran.back(), "new bucket");
}

TEST_F(DelayedEffectsTest, APopWhoseCellHoldsAnotherBubbleLeavesTheNewcomer) {
    // Both cells touch the centre's ring, so nothing falls afterwards.
    play->setGrid(1, 1, 5);
    Record stale;
    stale.i = 2;
    stale.j = 0;
    // The record names cell (2, 0) but the bubble of (1, 1). With the two in disagreement, the pop
    // must remove neither.
    stale.Object = cell(1, 1)->handle();
    play->setGrid(2, 0, 6);
    play->delayEffect(gs().frameCounter, stale);
    play->handleDelayedEffects(false);
    EXPECT_EQ(kindAt(2, 0), 6) << "the cell's own bubble stays";
    EXPECT_EQ(kindAt(1, 1), 5);
}

TEST_F(DelayedEffectsTest, ARecordOfADestroyedBubbleStillRunsItsActionAndCountsItsPoints) {
    CountSounds();
    // A lone bubble away from the centre hangs: the pass's hand-over drops it
    // with the points of the last scoring record.
    play->setGrid(6, 0, 3);
    play->setGrid(1, 1, 5);
    const GameObjectHandle doomed = cell(1, 1)->handle();
    engine::Object::Destroy(doomed.Get());
    // The step completes the destruction, so the handle is already empty when the record runs.
    game.Step();
    ASSERT_EQ(doomed.Get(), nullptr);
    // Drops sounds from the setup, so the count below covers the pass alone.
    clips.clear();

    bool ran = false;
    Record r = Action([&ran] { ran = true; });
    r.i = 1;
    r.j = 1;
    r.Object = doomed;
    // An unusual value, so it can be recognised in the record of the falling bubble.
    r.points = 3;
    play->delayEffect(gs().frameCounter, r);
    EXPECT_EQ(play->handleDelayedEffects(false), 1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(clips["popEffectClip"], 1) << "the record counted as a pop";

    std::vector<int> fallingPoints;
    // After the pass, the queue should hold just the fall of the bubble at (6, 0), so a single 3
    // is expected.
    for (const auto& [frame, bucket] : gs().delayedEffects)
        for (const auto& [index, record] : bucket) fallingPoints.push_back(record.points);
    EXPECT_EQ(fallingPoints, std::vector<int>{3}) << "the hanging bubble falls with the destroyed record's points";
}

TEST_F(DelayedEffectsTest, ACollectedStampFliesToItsCounterWhichCountsItOnArrival) {
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->InitializeCanvas(true);
    ui->InitializeCollectibleCounter({{"SeasonalEvent", std::string("ui_symbol_eye"), [] { return std::string("3"); }}});
    game.Step();
    // Has to match the key of the counter set up above, as the flying item looks for its target by
    // that name.
    gs().seasonalStickerTypeOnStartup = "SeasonalEvent";
    // Stamps come with seasonal events; the bubble is given one by hand.
    play->setGrid(2, 0, 2);
    cell(2, 0)->GetComponent<bubbleComponent>()->hasSeasonalStamp = true;
    PopNow(2, 0);

    // The game's own tally rises at the moment of the pop; the number on display follows when the
    // item lands.
    EXPECT_EQ(gs().seasonalStampsCollected, 1);
    const auto* display =
        ui->GetCollectibleItemCounter("SeasonalEvent")->GetComponentInChildren<UIDisplayCounterScript>(true);
    EXPECT_EQ(display->displayValueBuffer, -1) << "the counter waits for the flying item";
    // Three seconds give the item time to finish its flight.
    game.StepSeconds(3);
    EXPECT_EQ(display->displayValueBuffer, 0) << "the item has arrived";
}

TEST_F(DelayedEffectsTest, APaintedNeighbourLeavesNoInvisibleEffectBehind) {
    play->setGrid(2, 0, 2);
    Record paint;
    paint.i = 2;
    paint.j = 0;
    paint.Object = cell(2, 0)->handle();
    // Turns the record into a repaint: the cell gets a new bubble of kind 4 in place of the old
    // one.
    paint.replaceWithNormalBubble = 4;
    const std::size_t before = gs().effects.size();
    play->delayEffect(gs().frameCounter, paint);
    play->handleDelayedEffects(false);
    EXPECT_EQ(kindAt(2, 0), 4);
    // A fourth new entry would mean that the replaced bubble had been thrown as an effect as well.
    EXPECT_EQ(gs().effects.size(), before + 3) << "only the three splashes fly";
}

// (2, -1) and (1, 1) both touch (2, 0) on the hexagonal grid, so one pop reaches the two of them.
TEST_F(DelayedEffectsTest, AColourPopMeltsIceAndRecoloursRainbowIceAround) {
    play->setGrid(2, 0, 2);
    play->setGrid(2, -1, PlayManager::Ice, nullptr, 5);
    play->setGrid(1, 1, PlayManager::RainbowIce);
    PopNow(2, 0);
    // kindAt gives -1 for an empty cell.
    EXPECT_EQ(kindAt(2, 0), -1);
    EXPECT_EQ(kindAt(2, -1), 5) << "the ice melts into its inner colour";
    EXPECT_EQ(kindAt(1, 1), 2) << "the rainbow takes the popped colour";
}

}  // namespace
