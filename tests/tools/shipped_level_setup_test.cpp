#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/setup_test_fixture.h"
#include "build_settings.h"
#include "engine/io/resources.h"
#include "levelgen/special_schedule.h"

namespace {

// The levels of the shipped catalogue come in runs, so that ctest can build
// them side by side: a player's saved state grows with the level number, and
// every set-up writes it several times.
constexpr int kLevelsPerRun = 58;

// The game's own level set-up, run on the shipped catalogue.
class ShippedLevelSetupTest : public level_testing::LevelSetupTest, public ::testing::WithParamInterface<int> {
  protected:
    ShippedLevelSetupTest() {
        engine::Resources::SetAssetsFolder(BuildSettings::kAssetsDir);
        play->preprocessedLevels.reset();
    }
};

// The map must never open a level that the game cannot build.
TEST_P(ShippedLevelSetupTest, EveryLevelSetsUpWithoutAnErrorLine) {
    const int first = GetParam();
    const int last = std::min(first + kLevelsPerRun - 1, SpecialSchedule::kLevelCount);
    for (int level = first; level <= last; ++level) {
        log.Clear();
        progress().SetActiveLevel(level);
        LoadPlayScene();
        ASSERT_TRUE(gs().currentLevel.has_value()) << "level " << level;
        EXPECT_EQ(gs().gameLevel, level);
        EXPECT_GT(occupiedCells(), 7) << "level " << level << " has bubbles beyond the centre and its ring";
        EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{}) << "level " << level;
    }
}

std::vector<int> FirstLevelOfEachRun() {
    std::vector<int> firsts;
    for (int level = 1; level <= SpecialSchedule::kLevelCount; level += kLevelsPerRun) firsts.push_back(level);
    return firsts;
}

INSTANTIATE_TEST_SUITE_P(ShippedCatalogue, ShippedLevelSetupTest, ::testing::ValuesIn(FirstLevelOfEachRun()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "FromLevel" + std::to_string(info.param);
                         });

}  // namespace
