/*
 * Starts levels from the fixture's catalogue and checks the game state that results. A normal
 * start picks the level, builds the board and background and reports the start; the layout test
 * instead fills a fresh game state itself and calls createGrid alone. Whatever the level holds,
 * the centre cell and its six neighbours get the same kinds, so the cell counts here include those
 * 7. Blockers and levels that cannot be loaded come last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/bubble_templates.h"
#include "board/grid_group_component.h"
#include "board/level_backgrounds.h"
#include "board/level_catalogue.h"
#include "engine/io/storage.h"
#include "engine/render/sprite_renderer.h"
#include "setup_test_fixture.h"

namespace {

using level_testing::LevelSetupTest;
using BN = PlayManager::BN;

// The six neighbours of a hexagonal cell in (i, j). (1, 1) and (-1, -1) are not among them: they
// lie two steps away.
constexpr int kRing[6][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}};

class SetupTest : public LevelSetupTest {
  protected:
    void ExpectCentreAndRing() {
        EXPECT_EQ(kindAt(0, 0), BN::Empty);
        for (const auto& [i, j] : kRing) EXPECT_EQ(kindAt(i, j), BN::JewelColour) << i << "," << j;
    }
};

TEST_F(SetupTest, LevelFromItsLayout) {
    StartLevel(1);
    EXPECT_EQ(gs().gameLevel, 1);
    // 22 cells come from the layout and 7 are the centre with its ring. Taking the bomb off the 22
    // gives the star limit of 21 below.
    EXPECT_EQ(occupiedCells(), 22 + 7);
    ExpectCentreAndRing();
    // Row r, column c of the square is cell (r - 3, c - 3) around the Origin.
    EXPECT_EQ(kindAt(-3, 0), 1);
    EXPECT_EQ(kindAt(-2, -1), 2);
    EXPECT_EQ(kindAt(2, 0), BN::Bomb);
    EXPECT_EQ(kindAt(3, -2), 1);
    EXPECT_EQ(kindAt(-1, 2), 3);
    EXPECT_EQ(gs().starLimits, 21) << "the bomb is not a bubble to clear";
    EXPECT_EQ(gs().punishmentcounter, 4);
    EXPECT_EQ(gs().punishmentphase, 3);
    EXPECT_EQ(gs().numPunishmentBubbles, 3);
    EXPECT_EQ(gs().frameCounter, 0);
    EXPECT_EQ(progress().GetHighestLevelStarted(), 1);
    EXPECT_TRUE(gs().isFirstAttemptOfLevel);

    engine::GameObject* group = gs().gridGroup.Get();
    EXPECT_EQ(group->transform()->position().y, 2.0479999f);
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, 0.01f) << "the intro scale-up starts";
    EXPECT_FLOAT_EQ(group->GetComponent<PlayManager::gridGroupComponent>()->rotationSpeed, -20);

    ASSERT_NE(play->GetLevelBackground(), nullptr);
    EXPECT_EQ(play->GetLevelBackground()->name(), "playBackgroundEarth");
    EXPECT_EQ(play->GetLevelBackground()->GetComponent<engine::SpriteRenderer>()->sprite(), "bg_earth");

    EXPECT_TRUE(sent("LevelStarted"));
    EXPECT_FALSE(sent("LevelContinued"));
    // A fresh start writes the snapshot but no inGameSaved.json.
    EXPECT_TRUE(engine::Storage::Exists("snapShot.json"));
    EXPECT_FALSE(engine::Storage::Exists("inGameSaved.json"));
    EXPECT_TRUE(gs().aimline);
    EXPECT_TRUE(gs().bulletbubbles && gs().bulletbubbles->table.empty());
}

TEST_F(SetupTest, RandomHexagonOfTheLevelsRadius) {
    StartLevel(2);
    // Radius 3 gives 1 + 6 + 12 + 18 = 37 cells; less the centre and ring, 30 remain for
    // starLimits.
    EXPECT_EQ(occupiedCells(), 37);
    ExpectCentreAndRing();
    std::set<int> kinds;
    for (int i = -3; i <= 3; ++i) {
        // The bounds keep i + j between -3 and 3, which cuts two corners off the square: for i =
        // -3, j runs from 0 to 3, and for i = 3 from -3 to 0.
        for (int j = -3 - std::min(i, 0); j <= 3 - std::max(i, 0); ++j) {
            // The sum is twice the distance from the centre: (1, 0) gives 2 and is skipped, (2, 0)
            // gives 4 and is looked at.
            if (std::abs(i) + std::abs(j) + std::abs(i + j) > 2) kinds.insert(kindAt(i, j));
        }
    }
    EXPECT_TRUE(kinds.size() >= 2 && *kinds.begin() >= 1 && *kinds.rbegin() <= 4) << "colours 1-4 only";
    EXPECT_EQ(gs().starLimits, 30);
}

TEST_F(SetupTest, LayoutEdgeCases) {
    struct Case {
        const char* level;
        int occupied;
        std::vector<std::tuple<int, int, int>> cells;  // i, j, kind
    };
    // A 21 by 21 square of one-digit entries with commas between, so entry k is character 2k. A
    // longer number would shift everything after it.
    std::string noOrigin(441 * 2 - 1, ',');
    for (std::size_t k = 0; k < 441; ++k) noOrigin[2 * k] = '0';
    // With no Origin the square is centred on row 10, column 10, so this entry lands at (2, 0) and
    // the first one at (-10, -10).
    noOrigin[2 * (12 * 21 + 10)] = '2';  // row 12, column 10
    noOrigin[0] = '1';                   // row 0, column 0
    // Kept as a named string because its case below holds only a pointer into it.
    const std::string noOriginLevel = R"({"numColors":2,"layout":[)" + noOrigin + "]}";
    // The 25 entries form a 5 by 5 square, so row r, column c is cell (r - 2, c - 2). The leading
    // 5 exceeds the two colours and becomes kind 1 at (-2, -2); the last two entries land at (2,
    // 1) and (2, 2). The first three cases add nothing to the 7 fixed cells.
    const Case cases[] = {
        {R"({"numColors":2,"numLayers":0,"layout":[5]})", 7, {}},
        {R"({"numColors":2,"numLayers":0})", 7, {}},
        {R"({"numColors":2,"numLayers":1})", 7, {}},
        {noOriginLevel.c_str(), 9, {{2, 0, 2}, {-10, -10, 1}}},
        // Colours above numColors show as colour 1; unknown kinds and
        // negatives place nothing; a hole probability of 1 empties random cells.
        {R"({"numColors":2,"holeProbability":1,"layout":[5,0,0,0,0, 0,0,0,0,0, 0,0,13,0,0, 0,0,0,0,50, -1,12,0,26,3]})",
         7 + 3,
         {{-2, -2, 1}, {2, 1, BN::WoodStrength1}, {2, 2, 1}}},
        {R"({"numColors":3,"layout":[16,0,0, 0,13,0, 0,0,0],"numLayers":0})", 8, {{-1, -1, BN::GreenIce}}},
    };
    for (const Case& c : cases) {
        auto parsed = engine::FromJsonText<PlayManager::mylevel>(c.level);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        // A new state for each case keeps cells of the last board out of the count. Level and
        // sheets go in before createGrid, which takes no arguments and works from the state.
        play->GS = std::make_unique<PlayManager::gameState>();
        gs().currentLevel = parsed.value();
        LevelCatalogue::MakePlayable(*gs().currentLevel);
        gs().bubbleSheets = BubbleTemplates::LightSheets();
        gs().spaceBubbleSheets = BubbleTemplates::SpaceSheets();
        play->createGrid();
        EXPECT_EQ(occupiedCells(), c.occupied) << c.level;
        ExpectCentreAndRing();
        for (const auto& [i, j, kind] : c.cells)
            EXPECT_EQ(kindAt(i, j), kind) << c.level << " at " << i << "," << j;
        // Wood of strength 2 is placed as wood keeping its strength as the phase.
        if (kindAt(2, 1) == BN::WoodStrength1) {
            EXPECT_EQ(cell(2, 1)->GetComponent<bubbleComponent>()->phase, 2);
        }
    }
}

TEST_F(SetupTest, BackgroundAndBubbleSetFollowTheLevelsBand) {
    struct Case {
        std::optional<int> level;
        const char* background;
        bool light;
    };
    // Neighbouring levels such as 11 and 12, or 22 and 23, pin the bounds of a band. Sky serves
    // two bands, 12 to 22 and 166 to 231. A missing level number gets the space background.
    const Case cases[] = {
        {1, "playBackgroundEarth", true},
        {11, "playBackgroundEarth", true},
        {12, "playBackgroundSky", true},
        {22, "playBackgroundSky", true},
        {23, "playBackgroundSpace", false},
        {165, "playBackgroundSpace", false},
        {166, "playBackgroundSky", true},
        {231, "playBackgroundSky", true},
        {232, "playBackgroundBeach", true},
        {319, "playBackgroundBeach", true},
        {320, "playBackgroundOcean", true},
        {418, "playBackgroundOcean", true},
        {419, "playBackgroundDarkerSky", true},
        {495, "playBackgroundDarkerSky", true},
        {496, "playBackgroundSunset", true},
        {583, "playBackgroundSunset", true},
        {584, "playBackgroundIceBomb", false},
        {671, "playBackgroundIceBomb", false},
        {672, "playBackgroundLockIce", false},
        {760, "playBackgroundSurprise", false},
        {848, "playBackgroundRainbowIce", false},
        {936, "playBackgroundWood", false},
        {1024, "playBackgroundChain", false},
        {1112, "playBackgroundFlashBomb", false},
        {1200, "playBackgroundTNT", false},
        {1288, "playBackgroundPaintBubble", false},
        {1376, "playBackgroundHoneyComb", false},
        {1463, "playBackgroundHoneyComb", false},
        {1464, "playBackgroundEyeBall", false},
        {1552, "playBackgroundBlackHole", false},
        {1640, "playBackgroundMagicChain", false},
        {1727, "playBackgroundMagicChain", false},
        {1728, "playBackgroundBubbleWrap", false},
        {1738, "playBackgroundBubbleWrap", false},
        {std::nullopt, "playBackgroundSpace", false},
    };
    play->GS = std::make_unique<PlayManager::gameState>();
    for (const Case& c : cases) {
        gs().gameLevel = c.level;
        EXPECT_EQ(play->GetLevelBackgroundTemplate(), c.background) << c.level.value_or(0);
        EXPECT_EQ(play->GetIsLightBackground(), c.light) << c.level.value_or(0);
    }

    play->SetForcedLightBackground();
    // Level 700 lies in the band from 672, which is not light, so forcing swaps it for the sky;
    // level 5 is light already and keeps its own background.
    gs().gameLevel = 700;
    EXPECT_EQ(play->GetLevelBackgroundTemplate(), "playBackgroundSky");
    EXPECT_TRUE(play->GetIsLightBackground());
    gs().gameLevel = 5;
    EXPECT_EQ(play->GetLevelBackgroundTemplate(), "playBackgroundEarth");
    play->SetForcedLightBackground();

    // The level number is still 5 here, so a special level takes precedence over the bands.
    root.openSpecialLevel = "dailyPuzzle";
    EXPECT_EQ(play->GetLevelBackgroundTemplate(), "playBackgroundDailyPuzzle");
    EXPECT_FALSE(play->GetIsLightBackground());
    root.openSpecialLevel = "championsLeague";
    EXPECT_EQ(play->GetLevelBackgroundTemplate(), "playBackgroundChampionsLeague");
}

TEST(LevelBackgroundArtTest, EveryBackgroundHasItsPicture) {
    std::set<std::string_view> templates;
    for (const LevelBackgrounds::Background& background : LevelBackgrounds::All()) {
        // insert reports false for a name already in the set, which catches a template listed
        // twice.
        EXPECT_TRUE(templates.insert(background.templateName).second) << background.templateName;
        const auto file =
            engine::Resources::AssetsFolder() / "sprites" / (std::string(background.sprite) + ".svg");
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
    // The 21 backgrounds of the level bands, plus the daily puzzle and the champions league.
    EXPECT_EQ(templates.size(), 23u);
}

TEST_F(SetupTest, DailyPuzzleSeedsBombsOnItsBoard) {
    root.openSpecialLevel = "dailyPuzzle";
    ASSERT_TRUE(play->initializeGameElements());
    EXPECT_FALSE(gs().gameLevel);
    EXPECT_EQ(gs().dailyPuzzleIndex, 4);
    EXPECT_EQ(play->GetLevelBackground()->name(), "playBackgroundDailyPuzzle");
    EXPECT_EQ(progress().GetHighestLevelStarted(), 0) << "a special level is not a map level started";
    EXPECT_TRUE(sent("LevelStarted"));
}

TEST_F(SetupTest, BlockersReplaceTheCellsTheyMayTake) {
    StartLevel(1);
    play->SpawnBlockers(BN::Gold, 0, false);
    EXPECT_EQ(kindAt(-3, 0), 1);

    // Only what a shot can clear: the bomb stays, the jewel ring never changes.
    play->SpawnBlockers(BN::Gold, 1, true);
    EXPECT_EQ(kindAt(-3, 0), BN::Gold);
    EXPECT_EQ(kindAt(2, 0), BN::Bomb);
    ExpectCentreAndRing();

    play->SpawnBlockers(BN::Bomb, 1, false);
    EXPECT_EQ(kindAt(-3, 0), BN::Bomb);
    // Still 22 + 7: blockers take over occupied cells and add none.
    EXPECT_EQ(occupiedCells(), 29);
    ExpectCentreAndRing();
}

TEST_F(SetupTest, MissingLevelReturnsToTheMapAndForgetsTheSave) {
    // Put there first, so that its absence afterwards shows a deletion.
    ASSERT_TRUE(engine::Storage::WriteText("inGameSaved.json", "{}").ok());
    root.openSpecialLevel = "";
    progress().SetActiveLevel(9);
    EXPECT_FALSE(play->initializeGameElements());
    EXPECT_FALSE(engine::Storage::Exists("inGameSaved.json"));
    EXPECT_TRUE(root.openSpecialLevel.empty());
    EXPECT_TRUE(log.Contains("PlayManager could not find the level to play"));
    EXPECT_FALSE(gs().gridGroup);
    EXPECT_FALSE(sent("LevelStarted"));

    UseCatalogue("broken");
    // Set this time, so the check below shows that a failed start clears it; in the first half it
    // was empty from the outset. Left set, it would go on taking precedence over the map level.
    root.openSpecialLevel = "championsLeague";
    EXPECT_FALSE(play->initializeGameElements());
    EXPECT_TRUE(root.openSpecialLevel.empty());
}

}  // namespace
