#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "map/cloud_barrier_script.h"
#include "frame/helper.h"
#include "map_scene_fixture.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"
#include "progress/progress_manager.h"

namespace map_testing {
namespace {

bool IsOpen(const MapButtonScript* button) {
    return button != nullptr && !button->isDeactivated && button->button.Get()->enabled();
}

int ShownStars(const MapButtonScript& button) {
    int stars = 0;
    for (const auto* star : {&button.star1On, &button.star2On, &button.star3On}) stars += star->Get()->activeSelf() ? 1 : 0;
    return stars;
}

class MapLayoutTest : public MapSceneTest {};

TEST_F(MapLayoutTest, ANewPlayerSeesWorldOneOpenAndWorldTwoLockedAboveTheBarrier) {
    OpenMap(0, 1);
    MapManager& map = Map();
    EXPECT_EQ(map.highestAvailableWorld, 1);
    ASSERT_GE(map.worlds.size(), 3u);
    ASSERT_TRUE(map.worlds[0] && map.worlds[1]);
    EXPECT_FALSE(map.worlds[2]) << "only one locked world is placed";
    EXPECT_TRUE(map.worlds[0].Get()->GetComponent<engine::Canvas>()->raycastsEnabled());
    EXPECT_FALSE(map.worlds[1].Get()->GetComponent<engine::Canvas>()->raycastsEnabled());
    for (int level = 1; level <= 22; ++level) {
        MapButtonScript* button = ButtonOf(level);
        ASSERT_NE(button, nullptr) << level;
        EXPECT_EQ(IsOpen(button), level == 1) << level;
        EXPECT_EQ(ShownStars(*button), 0) << level;
    }
    EXPECT_EQ(ButtonOf(23), nullptr);
    // Level 1 sits lower than half the view, so the camera stops at the bottom.
    EXPECT_LT(map.GetLevelButtonDistanceFromMapBottom(1), Camera().orthographicSize());
    EXPECT_FLOAT_EQ(CameraY(), Camera().orthographicSize());
    // The view reaches past the top by the HUD's depth, so the callout there comes out below the HUD.
    const float hud = MapManager::HudDepthInWorld(Camera().orthographicSize());
    EXPECT_GT(hud, 0);
    EXPECT_FLOAT_EQ(Scrolling().totalScrollingAreaHeight, map.GetWorldTopDistanceFromMapBottom(1) + 8.5f + hud);
    EXPECT_FLOAT_EQ(map.cloudBarrierY, map.GetWorldTopDistanceFromMapBottom(1));
}

TEST_F(MapLayoutTest, AtLevelFortyTheNextLevelIsOpenAndTheBarrierCountsTheMissingStars) {
    OpenMap(40, 40);
    MapManager& map = Map();
    ProgressManager& store = *ProgressManager::Instance();
    EXPECT_EQ(map.highestCompletedLevel, 40);
    EXPECT_EQ(map.highestAvailableWorld, map.GetHighestAvailableWorld(120));
    for (int level = 38; level <= 40; ++level) {
        ASSERT_TRUE(IsOpen(ButtonOf(level))) << level;
        EXPECT_EQ(ShownStars(*ButtonOf(level)), 3) << level;
    }
    EXPECT_TRUE(IsOpen(ButtonOf(41)));
    EXPECT_EQ(ShownStars(*ButtonOf(41)), 0);
    ASSERT_NE(ButtonOf(42), nullptr);
    EXPECT_FALSE(IsOpen(ButtonOf(42)));
    // The active level in the middle of what the HUD leaves free.
    const float hud = MapManager::HudDepthInWorld(Camera().orthographicSize());
    EXPECT_NEAR(CameraY(), map.GetLevelButtonDistanceFromMapBottom(40) + hud / 2, 1e-3f);

    CloudBarrierScript* barrier = map.GetCloudBarrierScript();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->currentDisplayMode, CloudBarrierScript::DisplayMode::MISSING_STARS_COUNTER);
    const int missing = store.GetStarsNeededToCompleteWorld(map.highestAvailableWorld).value() - store.GetTotalStarCount();
    EXPECT_EQ(barrier->speechBubbleStarCount.Get()->text(), std::to_string(missing));
    EXPECT_EQ(barrier->transform()->parent(), map.worlds[static_cast<std::size_t>(map.highestAvailableWorld - 1)].Get()->transform());
    EXPECT_TRUE(log.Contains("Highest Completed Level 40"));
    EXPECT_TRUE(log.Contains("Highest Available World " + std::to_string(map.highestAvailableWorld)));
}

TEST_F(MapLayoutTest, ThePoolLendsButtonsToCompletedLevelsNearTheCamera) {
    OpenMap(200, 200, [](int level) { return level % 3 + 1; });
    MapManager& map = Map();
    const auto near = [&](int level) { return map.levelButtons[static_cast<std::size_t>(level - 1)].Get(); };
    ASSERT_EQ(near(100), nullptr) << "far from the camera and from progress";

    Scrolling().SetCameraY(map.GetLevelButtonDistanceFromMapBottom(100), 0);
    game.Step(3);
    const int k = map.FindClosestLevelButtonIndex(CameraY());
    for (int a = std::max(0, k - MapManager::kPoolReach); a < k + MapManager::kPoolReach; ++a) {
        MapButtonScript* button = near(a + 1);
        ASSERT_NE(button, nullptr) << a + 1;
        EXPECT_EQ(button->level, a + 1);
        EXPECT_EQ(button->levelText.Get()->text(), std::to_string(a + 1));
        EXPECT_EQ(ShownStars(*button), (a + 1) % 3 + 1) << a + 1;
        EXPECT_EQ(button->hardLevelSymbol.Get()->activeSelf(), Helper::IsHardLevel(a + 1)) << a + 1;
        EXPECT_NEAR(button->transform()->position().y, map.buttonGlobalPositions[static_cast<std::size_t>(a)].y, 1e-3f);
    }
    EXPECT_LE(map.visibleButtons.size(), 43u);

    // Far away again, the lent buttons go back to the pool one frame at a time.
    Scrolling().SetCameraY(map.GetLevelButtonDistanceFromMapBottom(10), 0);
    game.Step(60);
    EXPECT_EQ(near(100), nullptr);
    EXPECT_NE(near(10), nullptr);
    EXPECT_EQ(near(10)->level, 10);
    EXPECT_EQ(map.visibleButtons.size() + map.invisibleButtons.size(), 43u);
}

// Every published world open and more in the game: the barrier counts down
// to the next release, which has no date here.
TEST_F(MapLayoutTest, WithEveryPublishedWorldOpenTheBarrierCountsDown) {
    OpenMap(1012, 1012);
    MapManager& map = Map();
    ASSERT_EQ(map.highestAvailableWorld, map.GetTotalNumWorldsCurrentlyPublished());
    ASSERT_LT(map.GetTotalNumWorldsCurrentlyPublished(), map.GetTotalNumWorldsInBinary());
    EXPECT_EQ(map.worlds[static_cast<std::size_t>(map.highestAvailableWorld - 1)].Get() != nullptr, true);
    CloudBarrierScript* barrier = map.GetCloudBarrierScript();
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->currentDisplayMode, CloudBarrierScript::DisplayMode::NEW_WORLD_PUBLISH_COUNTDOWN);
    EXPECT_EQ(barrier->speechBubbleText.Get()->text(), "New Levels Coming Soon!");

    // The info button offers to reload only once the release is due.
    int seconds = 90;
    barrier->Setup(std::function<int()>([&seconds] { return seconds; }));
    const auto tapInfo = [&] {
        barrier->infoButton.Get()->Click();
        game.Step();
        return UIPopupScript::Instance()->currentPopupDetails;
    };
    EXPECT_EQ(tapInfo()->title, "Coming Soon");
    seconds = 0;
    const auto reload = tapInfo();
    EXPECT_EQ(reload->title, "New Levels");
    EXPECT_EQ(reload->actionButtonText, "Reload Levels");
}

// Back from a first three-star win of the highest level: the stars fly into
// its button, the barrier counts them off, then the next level opens.
TEST_F(MapLayoutTest, AfterAFirstWinTheStarsFlyInAndTheNextLevelOpens) {
    OpenMap(5, 5, [](int) { return 3; }, [] { GameManager::instance->passingVariables.newStarsToAnimate = 3; });
    EXPECT_EQ(GameManager::instance->passingVariables.newStarsToAnimate, 0) << "consumed";
    MapButtonScript* won = ButtonOf(5);
    MapButtonScript* next = ButtonOf(6);
    ASSERT_TRUE(won != nullptr && next != nullptr);
    CloudBarrierScript* barrier = Map().GetCloudBarrierScript();
    game.StepSeconds(3);
    EXPECT_EQ(ShownStars(*won), 3);
    EXPECT_EQ(barrier->counterValueBuffer, 0);
    EXPECT_FALSE(next->isDeactivated);
    EXPECT_TRUE(IsOpen(next));
    // Shown once: the next visit animates nothing.
    ASSERT_TRUE(GoTo("Menu"));
    ASSERT_TRUE(GoTo("Map"));
    EXPECT_FALSE(ButtonOf(6)->isDeactivated);
}

TEST_F(MapLayoutTest, ReplayingAnOldLevelKeepsItsNeighboursAndGlows) {
    OpenMap(60, 12);
    for (int level : {11, 12, 13, 59, 60, 61}) EXPECT_NE(Map().levelButtons[static_cast<std::size_t>(level - 1)].Get(), nullptr) << level;
    EXPECT_TRUE(ButtonOf(12)->glow.Get()->activeSelf());
    EXPECT_FALSE(ButtonOf(13)->glow.Get()->activeSelf());
    EXPECT_NEAR(CameraY(),
                Map().GetLevelButtonDistanceFromMapBottom(12) + MapManager::HudDepthInWorld(Camera().orthographicSize()) / 2,
                1e-3f);
}

// A store that claims more levels than the map has (a broken file or cloud
// copy) still opens a working map at its last level.
TEST_F(MapLayoutTest, ProgressBeyondTheMapIsTakenAsTheLastLevel) {
    OpenMap(2000, 2000);
    MapManager& map = Map();
    const int last = map.GetTotalNumLevelsInBinary();
    EXPECT_EQ(map.highestCompletedLevel, last);
    EXPECT_EQ(map.lastPlayedLevel, last);
    EXPECT_TRUE(log.Contains("is beyond the map"));
    EXPECT_FALSE(log.Contains("Level does not exist in any world"));
    EXPECT_EQ(map.highestAvailableWorld, map.GetTotalNumWorldsCurrentlyPublished());
    // Every world of the game is open: nothing more to count down to.
    ASSERT_NE(map.GetCloudBarrierScript(), nullptr);
    EXPECT_EQ(map.GetCloudBarrierScript()->currentDisplayMode, CloudBarrierScript::DisplayMode::CUSTOM_MESSAGE);
    EXPECT_EQ(map.GetCloudBarrierScript()->speechBubbleText.Get()->text(), "More Levels Coming Soon!");
    EXPECT_EQ(map.worlds.size(), 158u);
}

}  // namespace
}  // namespace map_testing
