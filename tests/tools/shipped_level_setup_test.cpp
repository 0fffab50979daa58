#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "build_settings.h"
#include "engine/io/resources.h"
#include "levelgen/special_schedule.h"

namespace {

// The game's own level set-up, run on the shipped catalogue.
class ShippedLevelSetupTest : public level_testing::LevelSetupTest {
  protected:
    ShippedLevelSetupTest() {
        engine::Resources::SetAssetsFolder(BuildSettings::kAssetsDir);
        play->preprocessedLevels.reset();
    }
};

// Every set-up parses the whole catalogue again, so the levels tried are the
// ones that differ in what they build: the first lessons, the laser and
// meteor levels, each level that brings in a kind, and the last level. The
// validator covers the rest of the catalogue rule by rule.
TEST_F(ShippedLevelSetupTest, LevelsThatBringSomethingNewSetUpWithoutAnErrorLine) {
    std::set<int> levels{1, 2, 5, 47, SpecialSchedule::kLevelCount};
    for (const auto& intro : SpecialSchedule::AllIntroductions()) levels.insert(intro.level);
    for (int level : levels) {
        log.Clear();
        progress().SetActiveLevel(level);
        LoadPlayScene();
        ASSERT_TRUE(gs().currentLevel.has_value()) << "level " << level;
        EXPECT_EQ(gs().gameLevel, level);
        EXPECT_GT(occupiedCells(), 7) << "level " << level << " has bubbles beyond the centre and its ring";
        EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{}) << "level " << level;
    }
}

}  // namespace
