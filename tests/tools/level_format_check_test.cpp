/*
 * Tests the format checker on hand-made levels, first one at a time and then as a catalogue. The
 * cases start from a small ring board that must pass, change it in one respect and look for a
 * fragment of the expected message. Boards are edited as cells and turned into layouts by
 * LayoutGrid::Write, except where a case needs a layout that Write would not produce. The
 * catalogue tests add the game's own checks and the lookup of map levels by name.
 */
#include "levelgen/level_format_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levelgen/hex_cells.h"
#include "levelgen/layout_grid.h"

namespace {

using Level = PlayManager::mylevel;

// Twelve colour-1 bubbles right around the jewel ring.
Board SmallRing() {
    Board board;
    for (const Cell& cell : HexCells::LayoutCells()) {
        // Distance 1 is the jewel ring, which has to stay empty; distance 2 is the nearest a
        // layout bubble may stand.
        if (HexCells::Distance(cell) == 2) board[cell] = PlayManager::Bubble1;
    }
    return board;
}

// The numbers lie inside the limits the cases below probe. With numColors at 2, colour 3 is the
// first one too high.
Level LevelWith(const Board& board) {
    Level level;
    level.numColors = 2;
    level.numPunishmentBubbles = 3;
    level.punishmentUpperLimit = 6;
    level.layout = LayoutGrid::Write(board);
    return level;
}

Level SmallLevel() {
    return LevelWith(SmallRing());
}

// True as soon as one problem contains the fragment; further problems do not matter.
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const auto& problem : problems) {
        if (problem.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// The other cases rest on this: only if the unspoilt level passes can a reported problem be put
// down to the change.
TEST(LevelFormatCheckTest, AcceptsASoundLevel) {
    EXPECT_TRUE(LevelFormatCheck::CheckLevel(SmallLevel(), 1).empty());
}

TEST(LevelFormatCheckTest, CatchesEachFault) {
    struct Case {
        const char* fault;
        std::function<void(Level&)> spoil;
        const char* expected;
    };
    // Builds a spoiler that starts from a new SmallRing and replaces the whole layout, so it sets
    // one cell and ignores what the level held. Cell and value are captured by copy because the
    // spoiler runs long after setCell has returned.
    const auto setCell = [](Cell cell, int value) {
        return [=](Level& level) {
            Board board = SmallRing();
            board[cell] = value;
            level.layout = LayoutGrid::Write(board);
        };
    };
    // Rows and columns count from 0 with the origin in the middle. The ring makes a 5 by 5 layout
    // with its origin at row 2, column 2, so cell {2, 0} is reported as row 4, column 2.
    const Case cases[] = {
        {"colour above numColors", setCell({2, 0}, 3), "colour 3 at row 4 column 2 is above numColors"},
        {"jewel colour in a layout", setCell({2, 0}, PlayManager::JewelColour), "unknown kind 10"},
        {"negative entry", setCell({2, 0}, -1), "unknown kind -1"},
        {"gold in a layout", setCell({2, 0}, PlayManager::Gold), "kind 43 at row 4 column 2 never starts"},
        {"meteor in a layout", setCell({2, 0}, PlayManager::Meteor), "kind 42"},
        {"not a square", [](Level& level) { level.layout->pop_back(); }, "not a square"},
        {"two origins", [](Level& level) { level.layout->front() = PlayManager::Origin; },
         "exactly one origin"},
        {"no origin", [](Level& level) { std::replace(level.layout->begin(), level.layout->end(), 13, 0); },
         "exactly one origin"},
        {"bubble on the jewel ring", setCell({1, 0}, PlayManager::Bubble1), "six empty neighbours"},
        {"origin on the edge",
         [](Level& level) {
             // Written by hand because Write puts the origin in the middle. Entry 2 of a 5 by 5
             // layout is row 0, column 2, where the origin cannot have six neighbours.
             level.layout = std::vector<int>(25, 0);
             (*level.layout)[2] = PlayManager::Origin;
         },
         "six empty neighbours"},
        {"cell too far out",
         [](Level& level) {
             Board board = SmallRing();
             // The arm starts next to the ring bubble at {2, 0} and has no gaps, so it hangs on
             // the centre and only its length is wrong.
             for (int i = 3; i <= 7; ++i) board[{i, 0}] = PlayManager::Bubble1;
             level.layout = LayoutGrid::Write(board);
         },
         "starts too far from the centre"},
        {"cell beyond the cell range",
         [](Level& level) {
             Board board = SmallRing();
             // This bubble also touches no other, so more than the range problem may be reported.
             board[{21, -10}] = PlayManager::Bubble1;
             level.layout = LayoutGrid::Write(board);
         },
         "outside the board's cell range"},
        {"bubble hanging on nothing", setCell({4, 0}, PlayManager::Bubble1), "do not hang on the centre"},
        {"jewel walled in by rocks",
         [](Level& level) {
             Board board = SmallRing();
             // Only the values change: all twelve cells stay filled, so the ring has no gap left
             // to shoot through.
             for (auto& [cell, value] : board) value = PlayManager::Rock;
             level.layout = LayoutGrid::Write(board);
         },
         "close every way to the jewel ring"},
        {"no colours", [](Level& level) { level.numColors = 0; }, "numColors 0 is outside 1..6"},
        {"seven colours", [](Level& level) { level.numColors = 7; }, "numColors 7"},
        {"no misses allowed", [](Level& level) { level.punishmentUpperLimit = 0; }, "punishmentUpperLimit 0"},
        {"queue too long", [](Level& level) { level.punishmentUpperLimit = 13; }, "punishmentUpperLimit 13"},
        {"empty waves", [](Level& level) { level.numPunishmentBubbles = 0; }, "numPunishmentBubbles 0"},
        {"huge waves", [](Level& level) { level.numPunishmentBubbles = 21; }, "numPunishmentBubbles 21"},
        {"probability above one", [](Level& level) { level.iceProbability = 1.5f; }, "iceProbability"},
        {"random hexagon too wide",
         [](Level& level) {
             // Without a layout the level is a random hexagon sized by numLayers, so the layout
             // has to go for that limit to count.
             level.layout.reset();
             level.numLayers = 7;
         },
         "numLayers 7"},
    };
    for (const Case& c : cases) {
        Level level = SmallLevel();
        c.spoil(level);
        // The 9 is the number the messages must carry; SmallLevel sets none of its own.
        const auto problems = LevelFormatCheck::CheckLevel(level, 9);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.fault;
        // Searching backwards from position 0 can only match at the very start, so this requires
        // the prefix on each problem, expected or not.
        for (const auto& problem : problems) EXPECT_EQ(problem.rfind("level 9: ", 0), 0u) << problem;
    }
}

TEST(LevelFormatCheckTest, RandomCellsThatMayStayEmptyHoldNothingUp) {
    Board board = SmallRing();
    // The random cell links the ring at {2, 0} to the bubble at {4, 0}, which has no other
    // support.
    board[{3, 0}] = PlayManager::RandomBubble;
    board[{4, 0}] = PlayManager::Bubble1;
    Level level = LevelWith(board);
    EXPECT_TRUE(LevelFormatCheck::CheckLevel(level, 1).empty());
    // Now the random cell may turn out empty, which would leave {4, 0} floating, so it no longer
    // counts as support.
    level.holeProbability = 0.1f;
    EXPECT_TRUE(Mentions(LevelFormatCheck::CheckLevel(level, 1), "do not hang on the centre"));
}

TEST(LevelFormatCheckTest, CatalogueRunsTheGamesOwnChecks) {
    struct Case {
        const char* fault;
        std::function<void(Level&)> spoil;
        const char* expected;
    };
    // In the last case, entry 2 * 5 + 3 is row 2, column 3, right beside the origin at entry 12.
    const Case cases[] = {
        {"a spin that never stops", [](Level& level) { level.friction = 1.5f; },
         "level 2: the game would have to mend it before play"},
        {"colour above numColors", [](Level& level) { level.numColors = 0; },
         "ERROR in level 2, bubble has color higher than numColors"},
        {"bubble next to the origin", [](Level& level) { (*level.layout)[2 * 5 + 3] = 1; },
         "ERROR in level 2, origin bubble has nonzero neighbour"},
    };
    for (const Case& c : cases) {
        PlayManager::myworld world;
        world.levels = std::vector<Level>{SmallLevel(), SmallLevel()};
        // Only the second level is spoilt, which is why the messages speak of level 2.
        c.spoil(world.levels->back());
        EXPECT_TRUE(Mentions(LevelFormatCheck::CheckCatalogue(world, 2), c.expected)) << c.fault;
    }
}

TEST(LevelFormatCheckTest, EveryMapLevelMustBeFoundByName) {
    Level named = SmallLevel();
    named.name = "2";
    PlayManager::myworld world;
    // Named "2", then unnamed ones become "1" and "2": nothing is called "3".
    world.levels = std::vector<Level>{named, SmallLevel(), SmallLevel()};
    const auto problems = LevelFormatCheck::CheckCatalogue(world, 3);
    // The whole list is compared, so this also shows that two levels called "2" are not reported.
    EXPECT_EQ(problems, std::vector<std::string>{"map level 3 is missing from the catalogue"});
    // With no names given, the three levels become "1", "2" and "3", and each map level is found.
    world.levels->front().name.reset();
    EXPECT_TRUE(LevelFormatCheck::CheckCatalogue(world, 3).empty());
}

}  // namespace
