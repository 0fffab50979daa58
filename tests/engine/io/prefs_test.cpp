/*
 * Checks that Prefs keeps typed values in prefs.json inside the current data folder. Setters and
 * deletes must reach the file by themselves, with no separate save call. Prefs::Reset forgets what
 * is in memory, so reads after it show what was really stored. A TempDataFolder gives each case a
 * data folder of its own.
 */
#include "engine/io/prefs.h"

#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "engine/testing/temp_data_folder.h"

namespace engine {
namespace {

using testing::TempDataFolder;

TEST(Prefs, ValuesSurviveARestartWithTheirTypes) {
    TempDataFolder folder;
    ASSERT_TRUE(Prefs::SetString("name", "Ada").ok());
    ASSERT_TRUE(Prefs::SetInt("level", -12).ok());
    ASSERT_TRUE(Prefs::SetFloat("volume", 0.1f).ok());
    ASSERT_TRUE(Prefs::SetInt("level", 13).ok());

    Prefs::Reset();  // as a new run: only the file is left
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(Prefs::GetInt("level"), 13);
    // Compared exactly: the file must hold enough digits to give back the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(Prefs::HasKey("volume"));

    // Another type, or a missing key, gives the fallback.
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_EQ(Prefs::GetString("level", "none"), "none");
    // Even a whole number is not converted for GetFloat: the stored 13 is ignored and 2.5 comes
    // back.
    EXPECT_EQ(Prefs::GetFloat("level", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetInt("absent", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("absent"));

    EXPECT_TRUE(ParseJson(folder.ReadRaw("prefs.json")).ok());
}

TEST(Prefs, DeleteKeyAndDeleteAllReachTheFile) {
    TempDataFolder folder;
    ASSERT_TRUE(Prefs::SetInt("a", 1).ok());
    ASSERT_TRUE(Prefs::SetInt("b", 2).ok());
    ASSERT_TRUE(Prefs::DeleteKey("a").ok());
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    ASSERT_TRUE(Prefs::DeleteAll().ok());
    // Asked once before Reset for the values in memory and once after it for those on disk.
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Storage::Exists("prefs.json"));
}

TEST(Prefs, BrokenFileReadsAsEmptyAndIsReplacedByTheNextChange) {
    // The first text is cut off, while the other two are valid JSON but no object. All three must
    // count as empty.
    for (const char* broken : {"{\"a\":", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(broken);
        // A new folder in each round keeps the value stored by the previous one out of the check.
        TempDataFolder folder;
        folder.WriteRaw("prefs.json", broken);
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Prefs::GetInt("a", 5), 5);
        ASSERT_TRUE(Prefs::SetInt("a", 6).ok());
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt("a"), 6);
    }
}

TEST(Prefs, FollowTheDataFolder) {
    TempDataFolder first;
    ASSERT_TRUE(Prefs::SetString("who", "first").ok());
    const auto firstPath = first.path();
    {
        // There is no Reset in this test, so the change of data folder alone must make Prefs drop
        // the values it holds.
        TempDataFolder second;
        EXPECT_FALSE(Prefs::HasKey("who"));
        ASSERT_TRUE(Prefs::SetString("who", "second").ok());
    }
    Storage::SetDataFolder(firstPath);
    EXPECT_EQ(Prefs::GetString("who"), "first");
}

}  // namespace
}  // namespace engine
