/*
 * Holds the shipped level catalogue and bubble tutorials against the code that validates,
 * generates and loads them. Shipped reads an asset as text; the tests pass that text to the
 * validator or a reader, or compare it with what the generator writes now. A change to the
 * generator therefore needs the assets written again before these tests pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/board_sprites.h"
#include "board/bubble_tutorial_table.h"
#include "engine/io/resources.h"
#include "levelgen/bubble_tutorials.h"
#include "levelgen/catalogue_text.h"
#include "levelgen/catalogue_validator.h"
#include "levelgen/level_generator.h"
#include "levelgen/special_schedule.h"

namespace {

// The game finds both files as text resources of the assets folder.
std::string Shipped(const char* name) {
    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    // A missing asset marks the test as failed and the caller goes on with an empty text.
    const auto text = engine::Resources::LoadText(name);
    EXPECT_TRUE(text.has_value()) << "no asset " << name;
    return text.value_or("");
}

TEST(ShippedCatalogueTest, PassesEveryFormatAndDesignRule) {
    const auto problems = ValidateCatalogue(Shipped("level"), Shipped("bubble_tutorials"));
    std::string listed;
    // The list stops after 20 problems to keep a failure readable; the message still gives the
    // full count.
    for (std::size_t k = 0; k < problems.size() && k < 20; ++k) listed += problems[k] + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first ones:\n" << listed;
}

TEST(ShippedCatalogueTest, HoldsEveryMapLevelOfEveryWorld) {
    const auto world = CatalogueText::Read(Shipped("level"));
    ASSERT_TRUE(world.ok()) << world.error();
    // The levels are optional even in a text that reads without error, so they are checked before
    // the size is taken from them.
    ASSERT_TRUE(world.value().levels.has_value());
    EXPECT_EQ(world.value().levels->size(), static_cast<std::size_t>(SpecialSchedule::kLevelCount));
}

// Nobody edits the shipped files without the generator, or the other way round.
TEST(ShippedCatalogueTest, IsExactlyWhatTheGeneratorWrites) {
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole catalogues on a
    // mismatch.
    EXPECT_TRUE(CatalogueText::Write(LevelGenerator::GenerateCatalogue()) == Shipped("level"))
        << "assets/level.json differs from the generator's output; run levelgen";
    EXPECT_EQ(BubbleTutorials::Write(BubbleTutorials::Definitions()), Shipped("bubble_tutorials"));
}

TEST(ShippedCatalogueTest, GameLoadsTheShippedTutorials) {
    const auto loaded = BubbleTutorialTable::LoadBuiltIn();
    ASSERT_TRUE(loaded.has_value());
    // Both sides go through the same writer, so this compares what the game loaded with the
    // generator's definitions, whatever the layout of the file.
    EXPECT_EQ(BubbleTutorials::Write(*loaded), BubbleTutorials::Write(BubbleTutorials::Definitions()));
}

TEST(ShippedCatalogueTest, TutorialSpritesAreBoardSprites) {
    const auto tutorials = BubbleTutorialTable::Read(Shipped("bubble_tutorials"));
    ASSERT_TRUE(tutorials.ok()) << tutorials.error();
    const auto sprites = BoardSprites::All();
    for (const auto& definition : tutorials.value()) {
        EXPECT_NE(std::find(sprites.begin(), sprites.end(), definition.sprite), sprites.end())
            << definition.name << " uses an unknown sprite " << definition.sprite;
    }
}

}  // namespace
