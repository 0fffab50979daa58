#include "levelgen/catalogue_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every kind a layout may hold survives our writing and the game's reading,
// including the first entry, which must stay a number.
TEST(CatalogueTextTest, RoundTripsEveryLayoutValueThroughTheGamesReader) {
    PlayManager::mylevel level;
    level.level = 7;
    level.numColors = 6;
    level.numPunishmentBubbles = 4;
    level.punishmentUpperLimit = 5;
    level.rockProbability = 0.03f;
    level.lowFriction = true;
    std::vector<int> layout{PlayManager::ChainStrength1};
    for (int value = 0; value <= 41; ++value) layout.push_back(value);
    while (layout.size() < 49) layout.push_back(0);
    level.layout = layout;
    PlayManager::myworld world;
    world.levels = std::vector<PlayManager::mylevel>{level};

    const std::string text = CatalogueText::Write(world);
    EXPECT_NE(text.find("\"layout\":[30,0,1,"), std::string::npos) << text;
    EXPECT_NE(text.find(",K,A,a,s,"), std::string::npos) << text;

    const auto read = CatalogueText::Read(text);
    ASSERT_TRUE(read.ok()) << read.error();
    const PlayManager::mylevel& back = read.value().levels->front();
    EXPECT_EQ(back.layout, level.layout);
    EXPECT_EQ(back.numColors, 6);
    EXPECT_FLOAT_EQ(back.rockProbability, 0.03f);
    EXPECT_TRUE(back.lowFriction);
    EXPECT_EQ(back.punishmentUpperLimit, 5);
    // The game numbers unnamed levels in catalogue order.
    EXPECT_EQ(back.name, "1");
    EXPECT_EQ(back.level, 1);
}

}  // namespace
