/*
 * Tests the queue that runs the map's opening steps one at a time under a UI blocker. Each
 * recorded step logs its start and hands its completion to the test, which decides when the queue
 * may go on. The log therefore shows both the order of the steps and whether the blocker was up
 * when each began.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "map/map_scene_open_queue.h"
#include "ui/ui_shell_fixture.h"

namespace {

using MapSceneOpenQueue::OnCompleteAction;
using MapSceneOpenQueue::Step;

class MapSceneOpenQueueTest : public ui_testing::UIShellTest {
  protected:
    MapSceneOpenQueueTest() { InitializeScene(); }

    bool BlockerUp() const { return Shown(manager->uiBlockerExPopup.Get()); }

    // A step that logs its start with the blocker's state and keeps its
    // completion for the test to call.
    Step Recorded(const std::string& name) {
        // The step captures the fixture, so it must not run after the test has ended.
        return [this, name](OnCompleteAction OnComplete) {
            log.push_back(name + (BlockerUp() ? "+blocked" : "+open"));
            pending.push_back(std::move(OnComplete));
        };
    }
    void CompleteNext() {
        ASSERT_FALSE(pending.empty());
        OnCompleteAction next = std::move(pending.front());
        // Removed before it is called, because the completion starts the next step at once and
        // that step appends to the same list.
        pending.erase(pending.begin());
        next();
    }

    std::vector<std::string> log;
    std::vector<OnCompleteAction> pending;
};

TEST_F(MapSceneOpenQueueTest, StepsRunOneAfterAnotherUnderTheBlocker) {
    MapSceneOpenQueue::Run({Recorded("stars"), Recorded("reward"), Recorded("gift")}, 0);
    // Without a delay the first step starts inside the call.
    EXPECT_EQ(log, (std::vector<std::string>{"stars+blocked"}));
    game.StepSeconds(2.0);
    EXPECT_EQ(log.size(), 1u) << "the next step waits for the completion, however long";

    CompleteNext();
    EXPECT_EQ(log, (std::vector<std::string>{"stars+blocked", "reward+blocked"}));
    CompleteNext();
    CompleteNext();
    EXPECT_EQ(log.back(), "gift+blocked");
    EXPECT_FALSE(BlockerUp()) << "the blocker drops after the last step";
}

// The two waits lie on either side of the delay: 0.2 s is too short for 0.25 s, and 0.3 s in total
// is enough.
TEST_F(MapSceneOpenQueueTest, TheFirstDelayIsAStepOfItsOwnUnderTheBlocker) {
    MapSceneOpenQueue::Run({Recorded("stars")}, 0.25f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(BlockerUp());
    game.StepSeconds(0.2);
    EXPECT_TRUE(log.empty());
    game.StepSeconds(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"stars+blocked"}));
}

TEST_F(MapSceneOpenQueueTest, AnEmptyQueueNeitherBlocksNorWaits) {
    MapSceneOpenQueue::Run({}, 0.25f);
    EXPECT_FALSE(BlockerUp());
}

// The completion stays uncalled in the pending list, so "puzzle" never starts and the blocker
// stays up: a step has to call its completion on all its paths.
TEST_F(MapSceneOpenQueueTest, AStepThatNeverCompletesEndsTheQueue) {
    MapSceneOpenQueue::Run({Recorded("cloud"), Recorded("puzzle")}, 0);
    game.StepSeconds(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"cloud+blocked"}));
    EXPECT_TRUE(BlockerUp());
}

}  // namespace
