/*
 * Checks the barrier at the top of the open map: its bubble text, its star count, and when the
 * bubble and the lock show. Setup chooses the display by what it is given: a number shows missing
 * stars, a function returning seconds a countdown, a string a fixed text. Each scene test starts
 * from a map opened at level 40.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "map/cloud_barrier_script.h"
#include "map_scene_fixture.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace map_testing {
namespace {

TEST(CloudBarrierTextTest, TheCountdownReadsBySecondsLeft) {
    struct Case {
        int seconds;
        std::string text;
    };
    // Zero offers the reload. -1 reads the same as 15552000 seconds (180 days), and one second
    // below that the remaining time is shown.
    const std::vector<Case> cases = {
        {0, "Tap to Reload!"},
        {-1, "New Levels Coming Soon!"},
        {15552000, "New Levels Coming Soon!"},
        {15551999, "New levels in " + Helper::GetFormattedTimeRemaining(15551999, "Finished", true)},
        {3600, "New levels in " + Helper::GetFormattedTimeRemaining(3600, "Finished", true)},
    };
    for (const Case& c : cases) EXPECT_EQ(CloudBarrierScript::CountdownText(c.seconds), c.text) << c.seconds;
}

class CloudBarrierTest : public MapSceneTest {
  protected:
    void SetUp() override {
        OpenMap(40, 40);
        barrier = Map().GetCloudBarrierScript();
        // A fatal failure here skips the test body, so the tests may use the pointer unchecked.
        ASSERT_NE(barrier, nullptr);
    }
    std::string Count() const { return barrier->speechBubbleStarCount.Get()->text(); }
    // Puts the view's top `below` units under the top of the scroll range.
    void ViewTopBelowTheTop(float below) {
        // orthographicSize is half the view's height, so the camera's centre goes that far below
        // the wanted top edge.
        Scrolling().SetCameraY(Scrolling().totalScrollingAreaHeight - below - Camera().orthographicSize(), 0);
        game.Step();
    }

    CloudBarrierScript* barrier = nullptr;
};

TEST_F(CloudBarrierTest, TheCountShowsTheOldMissingStarsAndDropsAsNewStarsLand) {
    // 27 is the count with the new stars already in. The 3 that have not landed are added on top,
    // so 27 + 3 = 30 shows first and each hit takes one off.
    barrier->Setup(27);
    barrier->AddToCounterValueBuffer(3);
    game.Step();
    EXPECT_EQ(Count(), "30");
    for (const char* expected : {"29", "28", "27"}) {
        barrier->HitCounterWithOneStar();
        game.Step();
        EXPECT_EQ(Count(), expected);
    }
}

TEST_F(CloudBarrierTest, TheBubbleAndTheLockAppearAsTheViewNearsTheTop) {
    const auto bubble = [this] { return barrier->speechBubble.Get(); };
    const auto lock = [this] { return barrier->lockSymbol.Get(); };
    ViewTopBelowTheTop(9);
    EXPECT_FALSE(bubble()->activeSelf());
    EXPECT_FALSE(lock()->activeSelf());
    // The lock has the longer reach: at 6 units it is out while the bubble still waits. The bubble
    // then grows with nearness, half size at 2 units and full size at 0.
    ViewTopBelowTheTop(6);
    EXPECT_FALSE(bubble()->activeSelf());
    EXPECT_TRUE(lock()->activeSelf());
    ViewTopBelowTheTop(2);
    EXPECT_TRUE(bubble()->activeSelf());
    EXPECT_NEAR(bubble()->transform()->localScale().x, 0.5f, 1e-4f);
    ViewTopBelowTheTop(0);
    EXPECT_NEAR(bubble()->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(CloudBarrierTest, AtZeroSecondsTheInfoButtonOffersToReload) {
    int seconds = 0;
    barrier->Setup(std::function<int()>([&seconds] { return seconds; }));
    game.Step(61);
    EXPECT_EQ(barrier->speechBubbleText.Get()->text(), "Tap to Reload!");
    EXPECT_FALSE(barrier->speechBubbleStarInfo.Get()->activeSelf());
    EXPECT_TRUE(barrier->clockSymbol.Get()->activeSelf());
    // Locked by stars, the popup tells how many are missing whatever the countdown says.
    barrier->infoButton.Get()->Click();
    game.Step();
    ASSERT_NE(UIPopupScript::Instance()->currentPopupDetails, nullptr);
    EXPECT_EQ(UIPopupScript::Instance()->currentPopupDetails->title, "Locked");

    // A text replaces the running countdown at once, without a frame in between.
    barrier->Setup(std::string("More Levels Coming Soon!"));
    EXPECT_EQ(barrier->currentDisplayMode, CloudBarrierScript::DisplayMode::CUSTOM_MESSAGE);
    EXPECT_EQ(barrier->speechBubbleText.Get()->text(), "More Levels Coming Soon!");
}

}  // namespace
}  // namespace map_testing
