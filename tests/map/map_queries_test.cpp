/*
 * Checks the map manager's lookups from the menu scene: world and level counts, the world of a
 * level, the highest world a star total opens, and the button nearest a height. The game is
 * launched with stored progress, and most cases sit on both sides of a border, where an off-by-one
 * would show.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/log_capture.h"
#include "game_testing/game_run.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"

namespace {

// The queries other scenes call answer from the templates and the store,
// without the map scene.
class MapQueriesTest : public ::testing::Test {
  protected:
    MapQueriesTest() {
        game.WritePlayedProgress();
        game.Launch();
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(game.StepUntilScene("Menu", 900));
    }
    static MapManager& Map() { return *MapManager::instance; }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

TEST_F(MapQueriesTest, TheWorldsShipWithElevenLevelsEach) {
    EXPECT_EQ(Map().GetTotalNumWorldsInBinary(), 158);
    EXPECT_EQ(Map().GetTotalNumLevelsInBinary(), 158 * 11);
    for (int world : {1, 80, 158}) EXPECT_EQ(Map().GetNumLevelsInWorld(world), 11);
    EXPECT_EQ(Map().GetTotalNumOfLevelsCurrentlyPublished(), Map().GetTotalNumWorldsCurrentlyPublished() * 11);
}

TEST_F(MapQueriesTest, FindsTheWorldOfALevel) {
    struct Case {
        int level;
        int world;
    };
    // Level 11 closes world 1 and level 12 opens world 2; 158 * 11 = 1738 is the last level there
    // is.
    for (const Case c : {Case{1, 1}, Case{11, 1}, Case{12, 2}, Case{1737, 158}, Case{1738, 158}}) {
        EXPECT_EQ(Map().GetWorldNumberOfLevel(c.level), c.world) << c.level;
    }
    // Checked before the failing lookup, so the message found afterwards can come only from level
    // 1739.
    EXPECT_FALSE(log.Contains("Level does not exist in any world"));
    EXPECT_EQ(Map().GetWorldNumberOfLevel(1739), -1);
    EXPECT_TRUE(log.Contains("Level does not exist in any world"));
}

TEST_F(MapQueriesTest, TheHighestAvailableWorldFollowsTheStarBorders) {
    ProgressManager& store = *ProgressManager::Instance();
    store.CheckAndUpdateMaxPublishedWorlds();
    const int published = Map().GetTotalNumWorldsCurrentlyPublished();
    // Keeps the cap on published worlds clear of the cases that expect worlds 2 and 3.
    ASSERT_GT(published, 3);
    const int first = store.GetStarsNeededToCompleteWorld(1).value();
    const int second = store.GetStarsNeededToCompleteWorld(2).value();
    struct Case {
        int stars;
        int world;
    };
    // Reaching a border exactly opens the next world, one star less does not, and a huge total
    // stops at the last published world.
    for (const Case c : {Case{0, 1}, Case{first - 1, 1}, Case{first, 2}, Case{second - 1, 2}, Case{second, 3}, Case{1'000'000, published}}) {
        EXPECT_EQ(Map().GetHighestAvailableWorld(c.stars), c.world) << c.stars;
    }
    // From the store as it is now, in any scene.
    EXPECT_EQ(Map().GetHighestAvailableWorld(), 1);
    // Eleven levels with 3 stars each make the 33 stars passed in below.
    for (int level = 1; level <= 11; ++level) store.UpdateStarProgress(level, 3);
    EXPECT_EQ(Map().GetHighestAvailableWorld(), Map().GetHighestAvailableWorld(33));
}

TEST_F(MapQueriesTest, FindsTheFirstButtonAtOrAboveAHeight) {
    MapManager& map = Map();
    map.buttonGlobalPositions = {{0, 1, 0}, {0, 3, 0}, {0, 5, 0}};
    struct Case {
        float y;
        int index;
    };
    // A height equal to a button's finds that button. Above the last one the result is 3, the size
    // of the list, so a caller must check it before indexing.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{5, 2}, Case{5.5f, 3}}) {
        EXPECT_EQ(map.FindClosestLevelButtonIndex(c.y), c.index) << c.y;
    }
    map.buttonGlobalPositions.clear();
}

}  // namespace
