/*
 * Checks that the bubble tutorial table is read from JSON field by field, and that one bad entry
 * rejects the whole table with a message naming the entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/bubble_tutorial_table.h"

namespace {

TEST(BubbleTutorialTableTest, ReadsEveryFieldInOrder) {
    const auto table = BubbleTutorialTable::Read(
        R"({"bubbleTutorialDefinitions":[
            {"numCode":7,"levelNum":12,"name":"Rock","description":"Rocks stay.","sprite":"bubble_rock"},
            {"numCode":43,"levelNum":0,"name":"Gold","description":"Gold melts.","sprite":"gold"}]})");
    // Stops the test here on failure, as value() is read on the next lines.
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_EQ(table.value().size(), 2u);
    const auto& rock = table.value()[0];
    // The number in the text is the same code the play controller uses for its kinds, so 7 must
    // equal Rock and 43 Gold.
    EXPECT_EQ(rock.numCode, PlayManager::Rock);
    EXPECT_EQ(rock.levelNum, 12);
    EXPECT_EQ(rock.name, "Rock");
    EXPECT_EQ(rock.description, "Rocks stay.");
    EXPECT_EQ(rock.sprite, "bubble_rock");
    EXPECT_EQ(table.value()[1].numCode, PlayManager::Gold);
}

// Entries are counted from 1 in messages. In the fourth case the first entry is fine and the
// second has its number as text, so the error says entry 2 and the good entry is not returned
// either. A fraction such as 1.5 does not count as a whole number.
TEST(BubbleTutorialTableTest, ABadEntryFailsTheTableAndSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"levels":[]})", "no array \"bubbleTutorialDefinitions\""},
        {R"({"bubbleTutorialDefinitions":{}})", "no array \"bubbleTutorialDefinitions\""},
        {R"({"bubbleTutorialDefinitions":[3]})", "entry 1: not an object"},
        {R"({"bubbleTutorialDefinitions":[{"numCode":7,"levelNum":1,"name":"R","description":"d","sprite":"s"},
            {"numCode":"7","levelNum":1,"name":"R","description":"d","sprite":"s"}]})",
         "entry 2: missing whole number \"numCode\""},
        {R"({"bubbleTutorialDefinitions":[{"numCode":7,"levelNum":1.5,"name":"R","description":"d","sprite":"s"}]})",
         "entry 1: missing whole number \"levelNum\""},
        {R"({"bubbleTutorialDefinitions":[{"numCode":7,"levelNum":1,"name":"R","description":"d"}]})",
         "entry 1: missing text \"sprite\""},
    };
    for (const auto& [text, message] : cases) {
        const auto table = BubbleTutorialTable::Read(text);
        ASSERT_FALSE(table.ok()) << text;
        EXPECT_EQ(table.error(), message) << text;
    }
    EXPECT_FALSE(BubbleTutorialTable::Read("{\"bubbleTutorialDefinitions\":[").ok());
}

}  // namespace
