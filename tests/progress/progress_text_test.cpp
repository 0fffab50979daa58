/*
 * Keeps one ProgressText alive while a record changes step by step and compares each text with a
 * fresh serialization of the same record, so a piece kept too long from an earlier step shows up
 * as a difference. A second test holds a pointer into the levels across a call to Of, which must
 * leave them at the same address.
 */
#include "progress/progress_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/json.h"
#include "progress/progress_data.h"

namespace progress_records {
namespace {

// The kept level texts must never let a written file differ from the record
// as it is now, whatever changed between two writes.
TEST(ProgressTextTest, EveryWriteIsTheRecordsOwnText) {
    ProgressData record;
    // This is 2^53 + 1, the smallest positive integer a double cannot hold.
    record.progressId = 9007199254740993;
    record.purchaseTransactionIds = {"t-1", "quote \" and \xff invalid"};
    record.timedChallengeProgresses.emplace_back().type = "stickers";
    ProgressText text;
    const auto step = [&](const char* what, auto change) {
        change();
        EXPECT_EQ(text.Of(record), engine::ToJsonText(record)) << what;
    };
    step("no levels", [] {});
    step("levels added", [&] {
        for (int n = 1; n <= 40; ++n) record.levels.emplace_back("Level" + std::to_string(n), n % 4, n * 100);
    });
    step("nothing changed", [] {});
    step("stars of one level", [&] { record.levels[7].stars = 3; });
    step("high score of the last", [&] { record.levels.back().highScore = 123456; });
    step("a name with a quote and invalid UTF-8", [&] { record.levels[3].name = "L\"4\xc3"; });
    step("another field", [&] { record.laserCount = 5; });
    step("fewer levels", [&] { record.levels.resize(12); });
    step("more again", [&] { record.levels.emplace_back("Level13", 1, 1); });
    step("all gone", [&] { record.levels.clear(); });
}

TEST(ProgressTextTest, LevelsAreBackWhereTheyWere) {
    ProgressData record;
    record.levels.emplace_back("Level1", 3, 1000);
    const LevelData* handedOut = &record.levels.front();
    ProgressText text;
    (void)text.Of(record);
    // Checked with ASSERT because front() of an empty vector is undefined.
    ASSERT_EQ(record.levels.size(), 1u);
    EXPECT_EQ(&record.levels.front(), handedOut);
}

}  // namespace
}  // namespace progress_records
