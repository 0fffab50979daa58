/*
 * Follows the level catalogue from its text to the level a game is set up with. Text passes
 * through the letter notation, parsing and naming; then a level is looked up by name, changed by
 * overrides and mended until it is playable. The first tests call these steps of LevelCatalogue
 * one at a time on small texts. The ReadLevelsTest cases run them together through readLevels,
 * which takes the active level, the special mode, the remote overrides and a saved game as input
 * and leaves its answer in the controller's game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/level_catalogue.h"
#include "board/play_manager.h"
#include "engine/core/random.h"
#include "engine/testing/scripted_random.h"
#include "setup_test_fixture.h"

namespace {

using Level = PlayManager::mylevel;
using World = PlayManager::myworld;

// Runs the steps in the order they need: letters are not valid JSON, so they must become numbers
// before parsing. It uses EXPECT because ASSERT works only in functions that return void; after a
// failure the caller gets an empty World.
World Parsed(std::string_view text) {
    auto world = LevelCatalogue::ParseAndName(LevelCatalogue::PreprocessLevelText(text));
    EXPECT_TRUE(world.ok()) << world.error();
    return world.value_or(World{});
}

// A letter is replaced only when the character directly before it is a comma. So ",AB" becomes
// ",30B", a space as in ", A" blocks the change, and the first value of an array, as in "[x,1]",
// cannot be written as a letter. Quoted names survive because the quote stands between comma and
// letter. Letters without a kind, such as J, pass through unchanged.
TEST(LevelNotationTest, RewritesOnlyTheLetterRightAfterAComma) {
    const std::pair<const char*, const char*> cases[] = {
        {",A", ",30"},      {",a", ",31"},   {",J", ",J"},
        {",X,Y", ",X,Y"},   {",AB", ",30B"}, {"[0,1,x,B,z,0]", "[0,1,12,15,13,0]"},
        {"[x,1]", "[x,1]"}, {"1,", "1,"},    {"1,z", "1,13"},
        {",,A", ",,30"},    {", A", ", A"},  {",\"name\"", ",\"name\""},
        {",7", ",7"},       {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(LevelCatalogue::PreprocessLevelText(text), expected) << text;
}

// Upper and lower case are different kinds: A is 30 and a is 31.
TEST(LevelNotationTest, EveryLetterStandsForItsKind) {
    const std::pair<char, int> letters[] = {
        {'A', 30}, {'B', 15}, {'C', 21}, {'D', 37}, {'E', 33}, {'F', 38}, {'G', 19}, {'H', 20},
        {'I', 40}, {'K', 29}, {'L', 23}, {'M', 35}, {'N', 41}, {'O', 34}, {'P', 25}, {'Q', 36},
        {'R', 18}, {'S', 16}, {'T', 17}, {'U', 22}, {'V', 39}, {'W', 24}, {'Z', 14}, {'a', 31},
        {'i', 28}, {'o', 27}, {'p', 26}, {'s', 32}, {'x', 12}, {'y', 8},  {'z', 13},
    };
    for (const auto& [letter, kind] : letters) {
        EXPECT_EQ(LevelCatalogue::PreprocessLevelText(std::string("0,") + letter),
                  "0," + std::to_string(kind))
            << letter;
    }
    // The 21 letters without a kind. Together with the 31 above they cover both alphabets, so
    // giving one of them a meaning means moving it to the table.
    for (char other : std::string("JXYbcdefghjklmnqrtuvw")) {
        const std::string text = std::string("0,") + other;
        EXPECT_EQ(LevelCatalogue::PreprocessLevelText(text), text) << other;
    }
}

// Unnamed levels are counted on their own, and a named one does not use up a number. The second
// entry therefore becomes "1" and its written level 40 is replaced by 1, and the last becomes "3".
// Named entries keep their level as written, so "x" and "3" both end with level 3: names tell
// levels apart here, level numbers do not.
TEST(LevelCatalogueTest, UnnamedLevelsAreNumberedAroundNamedOnes) {
    const World world =
        Parsed(R"({"levels":[{"name":"5","level":77},{"level":40},{},{"name":"x","level":3},{}]})");
    const std::vector<Level>& levels = *world.levels;
    ASSERT_EQ(levels.size(), 5u);
    const std::pair<std::string, int> expected[] = {{"5", 77}, {"1", 1}, {"2", 2}, {"x", 3}, {"3", 3}};
    for (std::size_t n = 0; n < levels.size(); ++n) {
        EXPECT_EQ(levels[n].name, expected[n].first) << n;
        EXPECT_EQ(levels[n].level, expected[n].second) << n;
    }
}

// The last parsed world is kept with its text and handed out again while the same text is asked
// for.
TEST(LevelCatalogueTest, KeptWorldAnswersTheSameTextOnly) {
    const std::string one = LevelCatalogue::PreprocessLevelText(R"({"levels":[{"numColors":2}]})");
    const std::string two = LevelCatalogue::PreprocessLevelText(R"({"levels":[{"numColors":3},{}]})");
    const auto first = LevelCatalogue::ParseAndNameShared(one);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value()->levels->at(0).name, "1") << "kept worlds are named";
    // Compares the handles, not the contents: the second call must return the very same world.
    EXPECT_EQ(LevelCatalogue::ParseAndNameShared(one).value(), first.value()) << "the same text parses once";

    const auto second = LevelCatalogue::ParseAndNameShared(two);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value()->levels->size(), 2u);
    // The first handle is still held here, so parsing another text must make a new world and not
    // refill the old one.
    EXPECT_EQ(first.value()->levels->size(), 1u) << "a world handed out never changes";

    EXPECT_FALSE(LevelCatalogue::ParseAndNameShared("{\"levels\":[").ok());
    EXPECT_FALSE(LevelCatalogue::ParseAndNameShared("{\"levels\":[").ok()) << "a failure is not kept";
    // The two failed calls in between must not push out the world kept for the earlier text.
    EXPECT_EQ(LevelCatalogue::ParseAndNameShared(two).value(), second.value()) << "a failure keeps the last world";
    // Drops the kept world, so later tests start without it.
    LevelCatalogue::ResetRunState();
}

// Three entries carry the name "5" here: the first, the last, and the fifth unnamed one, which
// numbering calls "5". The first in order wins, hence two colours. Numbering stops there, so "6"
// is not found. Names are compared as text, so "05" and "5 " don't match either.
TEST(LevelCatalogueTest, LookUpFindsTheFirstLevelOfThatExactName) {
    const World world =
        Parsed(R"({"levels":[{"name":"5","numColors":2},{},{},{},{},{},{"name":"5","numColors":4}]})");
    const Level* five = LevelCatalogue::FindLevelWithName(world, "5");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->numColors, 2);
    EXPECT_EQ(LevelCatalogue::FindLevelWithName(world, "05"), nullptr);
    EXPECT_EQ(LevelCatalogue::FindLevelWithName(world, "6"), nullptr);
    EXPECT_EQ(LevelCatalogue::FindLevelWithName(world, ""), nullptr);
    EXPECT_EQ(LevelCatalogue::FindLevelWithName(world, "5 "), nullptr);
    // The result points into the world passed in and is valid only as long as that world is.
    EXPECT_EQ(LevelCatalogue::FindLevelWithName(world, "1"), &world.levels->at(1));
}

// Zero means "leave as it is". The first entry matches level 12 but changes nothing, the second is
// for level 13, the third sets 3 colours and a limit of 8, and the fourth brings the limit to 2.
// The 4 punishment bubbles remain, as no matching entry sets them. An override therefore cannot
// set a field to zero.
TEST(LevelCatalogueTest, OverridesCopyNonZeroFieldsOfTheMatchingEntriesInOrder) {
    Level level;
    level.level = 12;
    level.numColors = 5;
    level.numPunishmentBubbles = 4;
    level.punishmentUpperLimit = 6;
    // Override entries are not named: their level numbers stand as written.
    const auto overrides = engine::FromJsonText<World>(R"({"levels":[
        {"level":12},
        {"level":13,"numColors":2,"numPunishmentBubbles":9,"punishmentUpperLimit":9},
        {"level":12,"numColors":3,"punishmentUpperLimit":8},
        {"level":12,"punishmentUpperLimit":2}]})");
    ASSERT_TRUE(overrides.ok());
    LevelCatalogue::ApplyOverrides(level, overrides.value());
    EXPECT_EQ(level.numColors, 3);
    EXPECT_EQ(level.numPunishmentBubbles, 4);
    EXPECT_EQ(level.punishmentUpperLimit, 2);
}

// Colours are held between 1 and 6 and the limit is raised to at least 1. A friction of 1 goes
// back to 0, while 0.9 stays. In a layout, unknown kinds such as 44 and -3 turn into 0, an empty
// cell; in the starting queue 99 and -7 turn into -1. The four-cell layout is a 2 x 2 square and
// is kept; the one of seven cells is dropped as a whole.
TEST(LevelCatalogueTest, UnplayableValuesAreMendedAndLogged) {
    struct Case {
        const char* level;
        int numColors;
        int punishmentUpperLimit;
        float friction;
        std::optional<std::vector<int>> layout;
        std::optional<std::vector<int>> starting;
    };
    const Case cases[] = {
        {R"({"numColors":0,"punishmentUpperLimit":3})", 1, 3, 0, std::nullopt, std::nullopt},
        {R"({"numColors":9,"punishmentUpperLimit":0})", 6, 1, 0, std::nullopt, std::nullopt},
        {R"({"numColors":4,"punishmentUpperLimit":-2,"friction":1})", 4, 1, 0, std::nullopt, std::nullopt},
        {R"({"numColors":4,"punishmentUpperLimit":2,"friction":0.9})", 4, 2, 0.9f, std::nullopt,
         std::nullopt},
        // sqrt(7) rounds to 3: a 3 x 3 square would read past the end.
        {R"({"numColors":2,"punishmentUpperLimit":2,"layout":[1,1,1,1,1,1,1]})", 2, 2, 0, std::nullopt,
         std::nullopt},
        {R"({"numColors":2,"punishmentUpperLimit":2,"layout":[44,-3,43,13],"startingNewBubbles":[-1,99,42,-7]})",
         2, 2, 0, std::vector<int>{0, 0, 43, 13}, std::vector<int>{-1, -1, 42, -1}},
    };
    for (const Case& c : cases) {
        // Read by the engine's record reader, not by LevelCatalogue, so MakePlayable gets the
        // values exactly as written.
        auto parsed = engine::FromJsonText<Level>(c.level);
        ASSERT_TRUE(parsed.ok()) << c.level;
        Level level = parsed.value();
        LevelCatalogue::MakePlayable(level);
        EXPECT_EQ(level.numColors, c.numColors) << c.level;
        EXPECT_EQ(level.punishmentUpperLimit, c.punishmentUpperLimit) << c.level;
        EXPECT_FLOAT_EQ(level.friction, c.friction) << c.level;
        EXPECT_EQ(level.layout, c.layout) << c.level;
        EXPECT_EQ(level.startingNewBubbles, c.starting) << c.level;
    }
}

// The reader limits these two numbers from above only. A value below the range, even the lowest
// int, comes through unchanged, because the same reader serves overrides.
TEST(LevelCatalogueTest, ReaderBoundsTheQueueTheWaveAndTheLevelCount) {
    struct Case {
        const char* text;
        int punishmentUpperLimit;
        int numPunishmentBubbles;
    };
    const Case cases[] = {
        {R"({"levels":[{"punishmentUpperLimit":2147483647,"numPunishmentBubbles":2147483647}]})",
         LevelCatalogue::kMaxPunishmentUpperLimit, LevelCatalogue::kMaxPunishmentBubbles},
        {R"({"levels":[{"punishmentUpperLimit":21,"numPunishmentBubbles":41}]})",
         LevelCatalogue::kMaxPunishmentUpperLimit, LevelCatalogue::kMaxPunishmentBubbles},
        // Overrides use zero for "unchanged"; the set-up mends what stays below 1.
        {R"({"levels":[{"punishmentUpperLimit":0,"numPunishmentBubbles":-2147483648}]})", 0, -2147483648},
        {R"({"levels":[{"punishmentUpperLimit":8,"numPunishmentBubbles":12}]})", 8, 12},
    };
    for (const Case& c : cases) {
        const World world = Parsed(c.text);
        ASSERT_EQ(world.levels->size(), 1u) << c.text;
        EXPECT_EQ(world.levels->front().punishmentUpperLimit, c.punishmentUpperLimit) << c.text;
        EXPECT_EQ(world.levels->front().numPunishmentBubbles, c.numPunishmentBubbles) << c.text;
    }
    std::string many = R"({"levels":[{})";
    // One level is already in the text, so this makes kMaxLevels + 1. Such a catalogue is refused
    // outright, not cut short.
    for (std::size_t i = 0; i < LevelCatalogue::kMaxLevels; ++i) many += ",{}";
    many += "]}";
    const auto refused = LevelCatalogue::Parse(many);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("more than"), std::string::npos) << refused.error();
}

// The letter z becomes 13, the origin bubble, which is exempt from the colour check: level 1 has
// two colours and no message. Level 2 has two cells above its two colours and so two equal lines,
// whereas level 4 has two nonzero neighbours but a single line. Level 5 has no layout and is
// skipped, but the empty layout of level 6 counts as one without an origin.
TEST(LevelCatalogueTest, LayoutCheckReportsColoursOriginAndItsNeighbours) {
    const World world = Parsed(R"({"levels":[
        {"numColors":2,"layout":[0,0,0, 0,z,0, 0,0,0]},
        {"numColors":2,"layout":[3,0,0, 0,z,0, 0,0,4]},
        {"numColors":6,"layout":[1,1,1, 1,1,1, 1,1,1]},
        {"numColors":6,"layout":[0,0,0, 0,z,1, 0,2,0]},
        {"numColors":6},
        {"numColors":6,"layout":[]},
        {"numColors":6,"layout":[13,0,0,0]}]})");
    const std::vector<std::string> expected = {
        "ERROR in level 2, bubble has color higher than numColors",
        "ERROR in level 2, bubble has color higher than numColors",
        "ERROR in level 3, no origin bubble",
        "ERROR in level 4, origin bubble has nonzero neighbour",
        "ERROR in level 6, no origin bubble",
    };
    EXPECT_EQ(LevelCatalogue::CheckLayouts(world), expected);
}

// Records the bounds of each integer draw and answers the lowest value.
class BoundsRecorder final : public engine::RandomGenerator {
  public:
    void InitState(uint32_t) override {}
    // Answering the lowest value makes the result predictable, while the recorded bounds show what
    // could have been drawn.
    int Range(int min, int maxExclusive) override {
        bounds.emplace_back(min, maxExclusive);
        return min;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
    std::vector<std::pair<int, int>> bounds;
};

// The upper bound is exclusive, so for 40 the draw runs from 4 up to and including 40. For a
// highest level under 4 the upper bound stays at 5, which leaves 4 as the only result and keeps
// the range from being reversed or empty.
TEST(LevelCatalogueTest, EarlierLevelDrawNeverReverses) {
    const std::pair<int, std::pair<int, int>> cases[] = {
        {40, {4, 41}}, {4, {4, 5}}, {2, {4, 5}}, {0, {4, 5}}, {1738, {4, 1739}}};
    for (const auto& [highest, range] : cases) {
        BoundsRecorder recorder;
        engine::Random::Install(&recorder);
        EXPECT_EQ(LevelCatalogue::DrawEarlierLevel(highest), 4);
        // The recorder is local to this pass of the loop, so it has to be uninstalled before it
        // goes out of scope.
        engine::Random::Install(nullptr);
        ASSERT_EQ(recorder.bounds.size(), 1u);
        EXPECT_EQ(recorder.bounds[0], range) << highest;
    }
}

// ---- The catalogue read at a level set-up -----------------------------------

class ReadLevelsTest : public level_testing::LevelSetupTest {
  protected:
    // readLevels writes into the game state, so each test gets a new one; without this, a level or
    // saved stage from the fixture's set-up could be mistaken for the result.
    explicit ReadLevelsTest(std::string_view catalogue = "basic") : LevelSetupTest(catalogue) {
        play->GS = std::make_unique<PlayManager::gameState>();
    }
};

TEST_F(ReadLevelsTest, MapLevelIsTheActiveLevelByName) {
    progress().SetActiveLevel(2);
    play->readLevels();
    ASSERT_TRUE(gs().currentLevel);
    EXPECT_EQ(gs().currentLevel->name, "2");
    EXPECT_EQ(gs().currentLevel->numLayers, 3);
    ASSERT_TRUE(gs().world);
    EXPECT_EQ(gs().world->levels->size(), 6u);
}

// The basic catalogue has six levels, so 7 is missing from it. In the second half level 1 is
// chosen, a name any catalogue with an unnamed level would have, so only the failed parse explains
// the empty result.
TEST_F(ReadLevelsTest, MissingLevelOrBrokenCatalogueLeavesNoLevel) {
    progress().SetActiveLevel(7);
    play->readLevels();
    EXPECT_FALSE(gs().currentLevel);

    UseCatalogue("broken");
    progress().SetActiveLevel(1);
    play->readLevels();
    EXPECT_FALSE(gs().currentLevel);
    EXPECT_TRUE(log.Contains("The level catalogue could not be parsed"));
}

TEST_F(ReadLevelsTest, OverridesApplyToMapLevelsOnly) {
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["level_parameter_overrides"] = std::string(
        R"({"levels":[{"level":4,"numColors":2,"punishmentUpperLimit":9,"numPunishmentBubbles":1}]})");
    progress().SetActiveLevel(4);
    play->readLevels();
    EXPECT_EQ(gs().currentLevel->numColors, 2);
    EXPECT_EQ(gs().currentLevel->punishmentUpperLimit, 9);
    EXPECT_EQ(gs().currentLevel->numPunishmentBubbles, 1);

    // The daily puzzle of level 4 keeps the catalogue's values.
    root.openSpecialLevel = "dailyPuzzle";
    // Same level number and same overrides, only the mode differs. That 5 colours and a limit of 6
    // come back also shows that the first read changed its own copy of the level, not the
    // catalogue.
    play->readLevels();
    EXPECT_EQ(gs().dailyPuzzleIndex, 4);
    EXPECT_EQ(gs().currentLevel->name, "4");
    EXPECT_EQ(gs().currentLevel->numColors, 5);
    EXPECT_EQ(gs().currentLevel->punishmentUpperLimit, 6);
}

// In this catalogue an entry named "5" comes first, with level number 77, so picking by position
// and picking by name give different levels.
TEST_F(ReadLevelsTest, NamedLevelComesFirstAndTheChosenLevelIsMadePlayable) {
    UseCatalogue("named_first");
    progress().SetActiveLevel(5);
    play->readLevels();
    EXPECT_EQ(gs().currentLevel->level, 77) << "the named level, not the sixth entry";
    EXPECT_EQ(gs().currentLevel->punishmentUpperLimit, 9);
    EXPECT_EQ(gs().world->levels->at(1).name, "1");

    progress().SetActiveLevel(6);
    play->readLevels();
    // Mending happens during the read: the limit of 0 becomes 1, and the log names the level and
    // the old value.
    EXPECT_EQ(gs().currentLevel->numColors, 6);
    EXPECT_EQ(gs().currentLevel->punishmentUpperLimit, 1);
    EXPECT_TRUE(log.Contains("Level 6: punishmentUpperLimit 0"));
}

TEST_F(ReadLevelsTest, SpecialLevelsDrawAnEarlierLevelUnlessResuming) {
    // Stars on levels 1 to 5 give the draw some finished levels to choose from; the scripted
    // generator then picks 5.
    for (int level = 1; level <= 5; ++level) progress().UpdateStarProgress(level, 3);
    root.openSpecialLevel = "championsLeague";
    engine::testing::ScriptedRandom random;
    random.QueueInts({5});
    play->readLevels();
    EXPECT_EQ(gs().championsLeagueIndex, 5);
    EXPECT_EQ(gs().currentLevel->name, "5");

    // Resuming keeps the saved stage and hands over a positive score delta only.
    gs().shouldLoadInSaveGame = true;
    // A saved stage of 3 differs from the 5 drawn before, so a fresh draw or a leftover index
    // would be noticed.
    gs().championsLeagueIndex = 3;
    // The delta is the points for cleared stages minus the score at the start. A start this high
    // makes it negative, so 0 must be stored, replacing the 55 left from before.
    gs().championsLeagueHighScoreAtLevelStart = 1'000'000'000'000;
    root.passingVariables.newChampionsLeagueHighScoreDeltaToAnimate = 55;
    play->readLevels();
    EXPECT_EQ(gs().currentLevel->name, "3");
    EXPECT_EQ(root.passingVariables.newChampionsLeagueHighScoreDeltaToAnimate, 0);

    // Now two clears outweigh a start of 100, and the difference is passed on as it is.
    gs().championsLeagueStageClears = 2;
    gs().championsLeagueHighScoreAtLevelStart = 100;
    play->readLevels();
    EXPECT_EQ(root.passingVariables.newChampionsLeagueHighScoreDeltaToAnimate,
              2 * PlayManager::GetChampionsLeaguePointsPerStageClear() - 100);
}

TEST_F(ReadLevelsTest, DebugModeSubstitutesDownloadedLevelsFrom101) {
    auto* console = engine::GameObject::Create("DebugConsole")->AddComponent<DebugConsole>();
    // Without debug mode the downloaded levels are not consulted, so it is switched on before the
    // first read.
    console->isDebugModeOn = true;
    play->SaveLoadedLevels(R"({"levels":[{"numColors":1,"numLayers":1},{"numColors":2,"numLayers":1}]})");
    EXPECT_EQ(play->CountLoadedLevels(), 2);

    // Downloaded levels are numbered from 101, so 102 is the second entry, the one with two
    // colours.
    progress().SetActiveLevel(102);
    play->readLevels();
    ASSERT_TRUE(gs().currentLevel);
    EXPECT_EQ(gs().currentLevel->numColors, 2);

    // Past the downloaded levels the catalogue has no such level.
    progress().SetActiveLevel(103);
    play->readLevels();
    EXPECT_FALSE(gs().currentLevel);

    play->SaveLoadedLevels("{\"levels\":[");
    // Unreadable text gives -1, so a caller must not use the count as a size unchecked.
    EXPECT_EQ(play->CountLoadedLevels(), -1);
    EXPECT_TRUE(log.Contains("The downloaded levels could not be read: "));
}

}  // namespace
