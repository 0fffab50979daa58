/*
 * Checks that the design checker accepts the generated catalogue and reports each fault put into
 * it. The catalogue and its tutorial table are built once for the suite and shared as a sound
 * original. A table of cases then pairs one change with the message it must cause, each applied to
 * a fresh copy, so no fault leaks into the next case. The helpers edit layouts, colour counts and
 * tutorials in place and search the reported problems for the expected text.
 */
#include "levelgen/catalogue_design_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levelgen/board_analysis.h"
#include "levelgen/bubble_tutorials.h"
#include "levelgen/hex_cells.h"
#include "levelgen/layout_grid.h"
#include "levelgen/level_generator.h"

namespace {

using Level = PlayManager::mylevel;
using Definitions = CatalogueDesignCheck::Definitions;

// The levels and the tutorial table travel together because some rules compare the two. Copying
// one gives a case both parts to spoil.
struct Catalogue {
    PlayManager::myworld world;
    Definitions tutorials;
    // Level numbers start at 1, so level(1) is entry 0; this relies on the catalogue being in
    // level order.
    Level& level(int number) { return (*world.levels)[static_cast<std::size_t>(number - 1)]; }
    // The kind must be in the table, since the found entry is dereferenced directly. A case that
    // erases a kind cannot look it up afterwards.
    PlayManager::BubbleTutorialDefinition& tutorial(int kind) {
        return *std::find_if(tutorials.begin(), tutorials.end(),
                             [&](const auto& d) { return d.numCode == kind; });
    }
};

// The generated catalogue is sound; each case spoils one thing in a copy.
class CatalogueDesignCheckTest : public testing::Test {
  protected:
    // Generates the catalogue once for both tests; they only read or copy it, so sharing it keeps
    // them independent.
    static void SetUpTestSuite() {
        sound_ = new Catalogue{LevelGenerator::GenerateCatalogue(), BubbleTutorials::Definitions()};
    }
    static void TearDownTestSuite() {
        delete sound_;
        sound_ = nullptr;
    }
    static Catalogue* sound_;
};
Catalogue* CatalogueDesignCheckTest::sound_ = nullptr;

// Changes values only, never the number of entries, so the layout keeps its size and its origin as
// long as `which` does not match it.
void ReplaceInLayout(Level& level, const std::function<bool(int)>& which, int by) {
    std::replace_if(level.layout->begin(), level.layout->end(), which, by);
}

// Turns the first plain colour of a layout into `value`.
void SetFirstColour(Level& level, int value) {
    // The layout must hold at least one plain colour, because the iterator is used without
    // comparing it to the end.
    auto colour = std::find_if(level.layout->begin(), level.layout->end(), BoardAnalysis::IsColour);
    *colour = value;
}

// Shifts the colour count of levels first..last: the difficulty measure
// counts colours, not the layout's bubbles.
void AddColours(Catalogue& c, int first, int last, int by) {
    // Both ends are included and `by` may be negative. Worlds are eleven levels long, so world w
    // opens at level 11 * (w - 1) + 1: levels 430 to 440 are world 40, and level 221 opens world
    // 21.
    for (int n = first; n <= last; ++n) c.level(n).numColors += by;
}

// One match is enough and other problems are ignored, because a single change can break several
// rules at once.
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
        return problem.find(fragment) != std::string::npos;
    });
}

TEST_F(CatalogueDesignCheckTest, TheGeneratedCatalogueFollowsTheDesign) {
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the problems themselves.
    EXPECT_EQ(CatalogueDesignCheck::Check(sound_->world, sound_->tutorials), std::vector<std::string>{});
}

TEST_F(CatalogueDesignCheckTest, CatchesEachDesignFault) {
    struct Case {
        const char* fault;
        std::function<void(Catalogue&)> spoil;
        const char* expected;
    };
    // Messages name kinds by their number: Rock is 7, Skull 9, Cloud 19, Honey 20, IceBomb 21 and
    // Gold 43. Levels such as 12, 133 and 584 are where the generator introduces a kind, so moving
    // an introduction means changing these texts as well.
    const Case cases[] = {
        {"level 1 with a second colour",
         [](Catalogue& c) {
             // The count rises with the layout, so colour 2 is one the level allows and the fault
             // is the second colour itself.
             c.level(1).numColors = 2;
             SetFirstColour(c.level(1), 2);
         },
         "level 1: must be a small board of one colour"},
        {"level 2 with a rock", [](Catalogue& c) { SetFirstColour(c.level(2), PlayManager::Rock); },
         "level 2: must teach matching"},
        {"meteor level without rocks",
         [](Catalogue& c) {
             // Rocks become colour 1 instead of empty cells, so the board keeps its shape and
             // nothing loses its support.
             ReplaceInLayout(
                 c.level(47), [](int v) { return v == PlayManager::Rock; }, 1);
         },
         "level 47: introduces the meteor and must hold rocks"},
        {"background kind before its background",
         [](Catalogue& c) { SetFirstColour(c.level(300), PlayManager::IceBomb); },
         "kind 21: must first appear at the start of its background, level 584"},
        {"tutorial naming the wrong level", [](Catalogue& c) { c.tutorial(PlayManager::Rock).levelNum = 13; },
         "kind 7: first appears on level 12 but its tutorial says 13"},
        {"kind without a tutorial",
         [](Catalogue& c) {
             std::erase_if(c.tutorials, [](const auto& d) { return d.numCode == PlayManager::Honey; });
         },
         "kind 20: appears on level 133 but has no tutorial"},
        {"random cells producing a kind too early",
         [](Catalogue& c) {
             // The fault needs both halves: a random cell on the board and a chance above zero
             // that it turns into a skull.
             SetFirstColour(c.level(20), PlayManager::RandomBubble);
             c.level(20).skullProbability = 0.1f;
         },
         "kind 9: random cells may produce it on level 20"},
        {"kind that never comes back",
         [](Catalogue& c) {
             // Levels before 233 keep their clouds, so the kind still has its first appearance and
             // only its return is missing.
             for (int n = 233; n <= 1738; ++n) {
                 ReplaceInLayout(
                     c.level(n), [](int v) { return v == PlayManager::Cloud; }, 1);
             }
         },
         "kind 19: never comes back"},
        {"hard level as easy as its neighbours", [](Catalogue& c) { c.level(30) = c.level(28); },
         "level 30: is on the hard list but not clearly harder"},
        {"level easier than the one before", [](Catalogue& c) { c.level(20).numColors -= 1; },
         "level 20: is easier than the level before it"},
        {"level easier than its place a world before",
         [](Catalogue& c) { c.level(25).punishmentUpperLimit = c.level(14).punishmentUpperLimit + 1; },
         "level 25: is easier than its place in the world before"},
        {"waves faster than a player clears them",
         [](Catalogue& c) {
             // Waves of 6 against a limit of 5 are enough to break the rule; the hard level in the
             // next case does it with 5 against 4.
             c.level(500).numPunishmentBubbles = 6;
             c.level(500).punishmentUpperLimit = 5;
         },
         "level 500: adds its waves faster than a player can clear them"},
        {"hard level with waves faster than a player clears them",
         [](Catalogue& c) {
             c.level(30).numPunishmentBubbles = 5;
             c.level(30).punishmentUpperLimit = 4;
         },
         "level 30: adds its waves faster than a player can clear them"},
        {"world far harder than both its neighbours", [](Catalogue& c) { AddColours(c, 430, 440, 1); },
         "world 40: is out of line with its neighbours"},
        {"curve stepping up a colour from one world on", [](Catalogue& c) { AddColours(c, 221, 1738, 1); },
         "world 21: the curve rises too steeply into it"},
        {"curve stepping down a colour from one world on", [](Catalogue& c) { AddColours(c, 221, 1738, -1); },
         "world 21: the curve falls into it"},
        {"repeated layout", [](Catalogue& c) { c.level(100).layout = c.level(99).layout; },
         "level 100: repeats an earlier layout"},
        {"only solid round boards",
         [](Catalogue& c) {
             Board solid;
             for (const Cell& cell : HexCells::LayoutCells()) {
                 // Fills each layout cell up to three steps from the centre with colour 1, which
                 // makes a plain disc.
                 if (HexCells::Distance(cell) <= 3) solid[cell] = 1;
             }
             // The rule judges levels 1 to 55 as a group, so all of them get the disc. They then
             // repeat one another too, which Mentions lets pass.
             for (int n = 1; n <= 55; ++n) c.level(n).layout = LayoutGrid::Write(solid);
         },
         "levels 1-55 lack rings, spirals, petals or lopsided boards"},
        {"kind listed twice", [](Catalogue& c) { c.tutorials.push_back(c.tutorial(PlayManager::Rock)); },
         "kind 7: listed twice"},
        {"tutorial on the laser level", [](Catalogue& c) { c.tutorial(PlayManager::Rock).levelNum = 5; },
         "level 5 already opens with a popup of its own"},
        {"two kinds on one level",
         [](Catalogue& c) { c.tutorial(PlayManager::Ice).levelNum = c.tutorial(PlayManager::Rock).levelNum; },
         "shares level 12 with another kind"},
        {"tutorial without text", [](Catalogue& c) { c.tutorial(PlayManager::Skull).description.clear(); },
         "kind 9: needs a name, a description and a sprite"},
        {"no gold tutorial",
         [](Catalogue& c) {
             // Gold may not stand in a layout, so no level can be named for it as for honey; the
             // message speaks of the table instead.
             std::erase_if(c.tutorials, [](const auto& d) { return d.numCode == PlayManager::Gold; });
         },
         "the tutorial table lacks kind 43"},
        {"tutorial for a plain colour",
         [](Catalogue& c) {
             // Name, description and sprite are filled in, leaving the plain colour as what is
             // wrong with the entry.
             c.tutorials.push_back({PlayManager::Bubble3, 0, "Blue", "A bubble.", "bubble_light_3"});
         },
         "kind 3: not a special kind"},
    };
    for (const Case& c : cases) {
        Catalogue spoilt = *sound_;
        c.spoil(spoilt);
        const auto problems = CatalogueDesignCheck::Check(spoilt.world, spoilt.tutorials);
        // EXPECT rather than ASSERT lets the remaining cases run after one fails; the fault text
        // tells which it was.
        EXPECT_TRUE(Mentions(problems, c.expected))
            << c.fault << ": got " << problems.size() << " other problems";
    }
}

}  // namespace
