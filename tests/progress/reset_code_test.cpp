/*
 * Tests the codes that reset a player's progress and the progress records such resets build. A
 * player code is the remainder of level x multiplier x progress id, so the tests compute codes
 * themselves and expect the store to find the level again, with 0 for the universal code and -1
 * for a refusal. Finding a level needs a map with levels, which MapWithLevels supplies. The
 * rebuilt records are mostly read back through FileRecord, so a change that stayed in memory would
 * fail.
 */
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "build_settings.h"
#include "engine/core/random.h"
#include "progress_store_fixture.h"

namespace progress_testing {
namespace {

// The code support hands out for a player and a level.
std::int64_t SupportCode(std::int64_t progressId, int level) {
    // The operators run left to right, so the remainder is taken of the whole product, id
    // included. The 64-bit level makes the product 64 bits wide, enough for the seven-digit ids
    // the game draws; the test with extreme ids uses a 128-bit product instead.
    return std::int64_t{level} * BuildSettings::kResetCodeMultiplier * progressId %
           BuildSettings::kResetCodeModulus;
}

// Answers every integer draw with the lowest or the highest value of its range.
class EdgeRandom final : public engine::RandomGenerator {
  public:
    explicit EdgeRandom(bool highest) : highest_(highest) {}
    void InitState(uint32_t) override {}
    // The upper bound is exclusive, so a bound of 9'999'999 gives 9'999'998 as the highest draw.
    int Range(int min, int maxExclusive) override { return highest_ ? maxExclusive - 1 : min; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }

  private:
    bool highest_;
};

class ResetCodeTest : public ProgressStoreTest {
  protected:
    // Builds a map of one world whose children are the level placeholders, numbered from 1. With 0
    // levels the child list exists but is empty, which differs from having no map at all.
    MapManager& MapWithLevels(int levels) {
        MapManager* map = engine::GameObject::Create("GameManager")->AddComponent<MapManager>();
        WorldTemplate world;
        world.children.emplace();
        for (int k = 0; k < levels; ++k) world.children->push_back({"LevelPlaceholder" + std::to_string(k + 1), 0, 0});
        map->worldPrefabs = {world};
        return *map;
    }
};

TEST_F(ResetCodeTest, ProgressIdIsDrawnOnceAndWritten) {
    ProgressManager& store = Store();
    const std::int64_t id = store.GetProgressId();
    EXPECT_GE(id, 1'000'000);
    EXPECT_LE(id, 9'999'998);
    EXPECT_EQ(FileRecord().progressId, id);
    // A second read must return the kept id without another write, which the unchanged inode
    // shows.
    const ino_t identity = FileIdentity();
    EXPECT_EQ(store.GetProgressId(), id);
    EXPECT_EQ(FileIdentity(), identity);
}

TEST_F(ResetCodeTest, ProgressIdRangeEnds) {
    ProgressManager& store = Store();
    for (const auto& [highest, expected] :
         std::vector<std::pair<bool, std::int64_t>>{{false, 1'000'000}, {true, 9'999'998}}) {
        EdgeRandom random(highest);
        engine::Random::Install(&random);
        store.ResetProgressId();
        // The generator lives only for this loop pass, so it is uninstalled before its pointer
        // would dangle.
        engine::Random::Install(nullptr);
        EXPECT_EQ(FileRecord().progressId, expected);
    }
}

// No map is created here: the universal code is accepted without one, and even with id 0, which
// stands for no id drawn yet. The 0 returned is the level to reset to, not a failure.
TEST_F(ResetCodeTest, UniversalCodeResetsAnyPlayer) {
    ProgressManager& store = Store();
    for (const std::int64_t id : {0LL, 1'000'000LL, 4'242'424LL, 9'999'998LL}) {
        store.progress.progressId = id;
        EXPECT_EQ(store.CheckAndValidateResetProgressCode(BuildSettings::kResetUniversalCode), 0) << id;
    }
    EXPECT_EQ(BuildSettings::kResetUniversalCode, 472058830) << "the default support code";
}

TEST_F(ResetCodeTest, CodesOutsideTheValidRangeAreRefused) {
    // The map has levels, so the refusals below come from the codes and not from a missing map.
    MapWithLevels(500);
    ProgressManager& store = Store();
    for (const std::int64_t code :
         std::vector<std::int64_t>{0, -1, -472058830, BuildSettings::kResetCodeBound + 1, INT64_MAX}) {
        EXPECT_EQ(store.CheckAndValidateResetProgressCode(code), -1) << code;
    }
}

TEST_F(ResetCodeTest, PlayerCodeGivesItsLevelAndIsNeverLogged) {
    MapWithLevels(500);
    ProgressManager& store = Store();
    const std::int64_t id = store.GetProgressId();
    for (const int level : {1, 37, 499}) {
        // Cleared for each level, so that only the lines logged by this one check are searched for
        // its code.
        lines.clear();
        const std::int64_t code = SupportCode(id, level);
        EXPECT_EQ(store.CheckAndValidateResetProgressCode(code), level);
        for (const auto& [lineLevel, text] : lines) {
            EXPECT_EQ(text.find(std::to_string(code)), std::string::npos) << text;
        }
    }
    // Of 500 levels on the map, 499 is the last one a code can name.
    EXPECT_EQ(store.CheckAndValidateResetProgressCode(SupportCode(id, 500)), -1) << "beyond the map";
    EXPECT_EQ(store.CheckAndValidateResetProgressCode(SupportCode(id + 1, 37)), -1)
        << "another player's code";
}

// An id far beyond those the game draws, read from the file, still gives the
// remainder of the whole product: no step of the check may overflow.
TEST_F(ResetCodeTest, ProgressIdFarBeyondTheDrawnOnesChecksWithoutOverflow) {
    const std::int64_t ids[] = {INT64_MAX, INT64_MIN, 1'000'000'000'000, -1};
    for (const std::int64_t id : ids) {
        SCOPED_TRACE(id);
        // The id goes in through the file and a restart, so reading such extreme values from JSON
        // is covered as well.
        folder.WriteRaw("data.json", R"({"progressId":)" + std::to_string(id) + "}");
        ProgressManager& store = RestartedStore();
        ASSERT_EQ(store.progress.progressId, id);
        // Made after the restart, because that resets the game's run state, and made again for
        // each id.
        MapWithLevels(500);
        // The remainder of level x multiplier x id, the wide way.
        const auto codeOf = [id](int level) {
            // The level is widened before the first multiplication, so the whole product is
            // computed in 128 bits. A remainder takes the sign of its dividend, so a negative
            // product gives a code of zero or less, which the search below skips.
            return static_cast<std::int64_t>(static_cast<__int128>(level) * BuildSettings::kResetCodeMultiplier * id %
                                             BuildSettings::kResetCodeModulus);
        };
        // The first level whose code a player may type; a later level with the same code wins.
        int level = 1;
        while (level < 500 && (codeOf(level) <= 0 || codeOf(level) > BuildSettings::kResetCodeBound)) ++level;
        // No level has a code in the valid range for this id, so an arbitrary code inside the
        // range must be refused too.
        if (level == 500) {
            EXPECT_EQ(store.CheckAndValidateResetProgressCode(12345), -1);
            continue;
        }
        int expected = level;
        for (int later = level + 1; later < 500; ++later) {
            if (codeOf(later) == codeOf(level)) expected = later;
        }
        EXPECT_EQ(store.CheckAndValidateResetProgressCode(codeOf(level)), expected);
    }
}

TEST_F(ResetCodeTest, CodeNeedsTheMapsLevels) {
    ProgressManager& store = Store();
    // GetProgressId draws the id here, so the code is made for level 3 of this very player and
    // only the map is lacking.
    const std::int64_t code = SupportCode(store.GetProgressId(), 3);
    EXPECT_EQ(store.CheckAndValidateResetProgressCode(code), -1) << "no map";
    MapWithLevels(0);
    EXPECT_EQ(store.CheckAndValidateResetProgressCode(code), -1) << "a map without levels";
}

TEST_F(ResetCodeTest, ValidatingDrawsAMissingProgressIdFirst) {
    MapWithLevels(50);
    ProgressManager& store = Store();
    ASSERT_EQ(store.progress.progressId, 0);
    // The result is ignored, since whether 12345 fits a level depends on the id drawn. What counts
    // is that the check has drawn and written an id, because its product needs one.
    store.CheckAndValidateResetProgressCode(12345);
    EXPECT_NE(store.progress.progressId, 0);
    EXPECT_EQ(FileRecord().progressId, store.progress.progressId);
}

TEST_F(ResetCodeTest, ResetToLevelZeroIsAFreshStart) {
    ProgressManager& store = Store();
    // Gives the record stars and extra lasers, so the reset has something to clear.
    store.UpdateStarProgress(3, 3);
    store.AddToLaserCount(10);
    store.ConstructResetProgress(0);
    const auto file = FileRecord();
    EXPECT_EQ(file.laserCount, 2);
    EXPECT_EQ(file.spinCount, 2);
    EXPECT_TRUE(file.levels.empty());
    EXPECT_EQ(file.activeLevel, 1);
    EXPECT_EQ(file.giftWheelLastUsed, 1488897410);
}

TEST_F(ResetCodeTest, ResetToALevelCompletesEveryLevelBeforeIt) {
    ProgressManager& store = Store();
    store.GetProgressId();
    store.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb);
    store.ConstructResetProgress(25);
    const auto file = FileRecord();
    // The 25 completed levels are followed by an empty entry for Level26, the next one to play,
    // while activeLevel stays at 25.
    ASSERT_EQ(file.levels.size(), 26u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(file.levels[static_cast<std::size_t>(i)],
                  ProgressManager::LevelData("Level" + std::to_string(i + 1), 3, 9999));
    }
    EXPECT_EQ(file.levels[25], ProgressManager::LevelData("Level26", 0, 0));
    EXPECT_EQ(file.laserCount, 20);
    EXPECT_EQ(file.spinCount, 20);
    EXPECT_EQ(file.activeLevel, 25);
    EXPECT_TRUE(file.isBuyer);
    // The id goes back to 0, the value at which the next code check draws a new one.
    EXPECT_EQ(file.progressId, 0);
    EXPECT_TRUE(file.pregameBoosterData.empty());
    EXPECT_EQ(file.giftWheelLastUsed, 1488897410);
}

// Unlike ConstructResetProgress(0), which leaves no levels, this leaves one unplayed Level1.
TEST_F(ResetCodeTest, DummyProgressOfLevelZeroHasOneEmptyLevel) {
    ProgressManager& store = Store();
    store.ConstructDummyProgress(0, false);
    const auto file = FileRecord();
    ASSERT_EQ(file.levels.size(), 1u);
    EXPECT_EQ(file.levels[0], ProgressManager::LevelData("Level1", 0, 0));
    EXPECT_EQ(file.activeLevel, 1);
    EXPECT_EQ(file.laserCount, 2);
}

TEST_F(ResetCodeTest, DummyProgressStopsTwoStarsBeforeTheWorldsBarrier) {
    ProgressManager& store = Store();
    // The seed changes how the stars are spread over the levels, but the total must come out the
    // same for each.
    for (const std::uint32_t seed : {1u, 2u, 77u, 12345u}) {
        engine::Random::InitState(seed);
        store.ConstructDummyProgress(30, false);
        const auto file = FileRecord();
        ASSERT_EQ(file.levels.size(), 31u);
        std::vector<int> stars;
        for (int i = 0; i < 30; ++i) stars.push_back(file.levels[static_cast<std::size_t>(i)].stars);
        for (const int count : stars) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 3);
        }
        // A world has 11 levels, so the first 22 are worlds 1 and 2, and level 30 lies in world 3.
        EXPECT_GE(ProgressManager::SumUpToLength(stars, 22), 50) << "worlds 1 and 2 complete, seed " << seed;
        // The sum is exact: 79 of the 90 stars that 30 levels could give.
        EXPECT_EQ(ProgressManager::SumUpToLength(stars, 30), 79) << "seed " << seed;
        EXPECT_EQ(file.levels[30], ProgressManager::LevelData("Level31", 0, 0));
        EXPECT_EQ(file.levels[0].highScore, 9999);
        EXPECT_EQ(file.activeLevel, 30);
    }
    // With true as the second argument nothing is left to chance, and each played level gets 3
    // stars.
    store.ConstructDummyProgress(30, true);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(FileRecord().levels[static_cast<std::size_t>(i)].stars, 3) << i;
}

TEST_F(ResetCodeTest, RandomStarCounts) {
    const ProgressManager& store = Store();
    // Five levels give at most 5 x 3 = 15 stars, so this target allows a single answer.
    EXPECT_EQ(store.GetRandomStarCountsUpToLevel(5), (std::vector<int>{3, 3, 3, 3, 3})) << "the target is 15";
    // Far past the table both borders are the last one plus 31.
    const std::vector<int> far = store.GetRandomStarCountsUpToLevel(1800);
    ASSERT_EQ(far.size(), 1800u);
    // 163 x 11 = 1793, so the sum covers all whole worlds and leaves out the last 7 of the 1800
    // levels.
    EXPECT_GE(ProgressManager::SumUpToLength(far, 163 * 11), 4914);
    EXPECT_TRUE(std::all_of(far.begin(), far.end(), [](int count) { return count >= 1 && count <= 3; }));
}

TEST(SumUpToLengthTest, SumsTheFirstEntries) {
    const std::vector<int> values = {3, 1, 2};
    EXPECT_EQ(ProgressManager::SumUpToLength(values, 0), 0);
    EXPECT_EQ(ProgressManager::SumUpToLength(values, 2), 4);
    EXPECT_EQ(ProgressManager::SumUpToLength(values, 3), 6);
}

}  // namespace
}  // namespace progress_testing
