/*
 * Checks how two JSON texts from the remote settings, the world publish schedule and the level
 * overrides, are parsed, validated and used. Each text is accepted or refused as a whole, and a
 * refusal logs one line about the first problem found. An accepted schedule is compared with the
 * last server time, the number of published worlds and the clock difference kept in the
 * ProgressManager store, and the countdown also with the game's clock. The tests put a text in
 * place with SetRemote and then call the facade, which picks up the current text on each call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/firebase_helper_fixture.h"

namespace {

using engine::LogLevel;

// Unix seconds of 00:00 UTC of a day, plus some hours.
long long UnixSeconds(int year, unsigned month, unsigned day, int hours = 0) {
    using namespace std::chrono;
    // The count is in whole days since 1970-01-01. 2024-03-01 is day 19,783, which gives 19,783 *
    // 86,400 = 1,709,251,200 seconds, and 12 hours add 43,200. The LL suffix keeps the products in
    // 64 bits.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return date.time_since_epoch().count() * 86'400LL + hours * 3'600LL;
}

class FirebaseScheduleTest : public FirebaseHelperTest {
  protected:
    // Runs after the base constructor has reset the statics, so the flag stays set for the test;
    // without it the reads would give defaults and not the texts set here.
    FirebaseScheduleTest() { FirebaseHelper::SetIsSafeToCallFirebase(true); }

    // Sets one key and leaves the others alone, so a normal text and its debug counterpart can be
    // present together.
    void SetRemote(const std::string& key, const std::string& text) { remoteConfig.values[key] = text; }
};

TEST_F(FirebaseScheduleTest, ScheduleIsRejectedWholeOnItsFirstBadEntry) {
    std::string longSchedule = R"({"worldPublishSchedule": [)";
    // Counting from 0 to 1000 makes 1001 entries, one more than allowed. They all share one date
    // and one number, so the expected message about the size also shows that the size is checked
    // before the order of the entries.
    for (int i = 0; i <= 1000; ++i) {
        longSchedule +=
            std::string(i > 0 ? "," : "") + R"({"publishDate": "2024-03-01", "totalWorldsPublished": 1})";
    }
    longSchedule += "]}";
    struct Case {
        const char* text;
        bool accepted;
        LogLevel level;
        const char* line;  // the one line logged, a prefix for parse errors
    };
    // A date has to be a real day written with two-digit month and day, which rules out 2024-02-30
    // and 2024-4-15. Dates and world counts both have to rise strictly, so repeating either is
    // refused. A count of 0 or a missing date is invalid, and a missing date leaves the end of the
    // message empty. An absent or empty list is only news at Info level, and unknown fields such
    // as "note" are ignored.
    const Case cases[] = {
        {"{}", false, LogLevel::Info, "World publish schedule was empty"},
        {R"({"worldPublishSchedule": []})", false, LogLevel::Info, "World publish schedule was empty"},
        {"{\"worldPublishSchedule\": [", false, LogLevel::Error,
         "ERROR: worldPublishSchedule json-data could not be parsed: "},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 0}]})", false,
         LogLevel::Error, "Invalid data found in world publish schedule at date 2024-03-01"},
        {R"({"worldPublishSchedule": [{"totalWorldsPublished": 3}]})", false, LogLevel::Error,
         "Invalid data found in world publish schedule at date "},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-02-30", "totalWorldsPublished": 3}]})", false,
         LogLevel::Error, "Invalid data found in world publish schedule at date 2024-02-30"},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10},
             {"publishDate": "2024-03-01", "totalWorldsPublished": 12}]})",
         false, LogLevel::Error,
         "Non-monotonic publishing dates found in world publishing schedule: 2024-03-01"},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10},
             {"publishDate": "2024-04-01", "totalWorldsPublished": 10}]})",
         false, LogLevel::Error, "Non-monotonic number of worlds found in world publishing schedule: 10"},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10},
             {"publishDate": "2024-04-01", "totalWorldsPublished": 12},
             {"publishDate": "2024-4-15", "totalWorldsPublished": 13}]})",
         false, LogLevel::Error, "Invalid data found in world publish schedule at date 2024-4-15"},
        // Hostile values: more worlds than the game can hold, dates at the end of time, endless lists.
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 2147483647}]})",
         false, LogLevel::Error, "Invalid data found in world publish schedule at date 2024-03-01"},
        {R"({"worldPublishSchedule": [{"publishDate": "9999-12-31", "totalWorldsPublished": 1000},
             {"publishDate": "2147483647-12-31", "totalWorldsPublished": 1001}]})",
         false, LogLevel::Error, "Invalid data found in world publish schedule at date 2147483647-12-31"},
        // Wider than its field: clamped (with a warning of its own), then refused like the largest int.
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 2147483648}]})",
         false, LogLevel::Error, "Invalid data found in world publish schedule at date 2024-03-01"},
        {longSchedule.c_str(), false, LogLevel::Error,
         "World publish schedule has 1001 entries, more than 1000"},
        {R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10, "note": "x"},
             {"publishDate": "2024-04-01", "totalWorldsPublished": 12}]})",
         true, LogLevel::Info, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetRemote("world_publish_schedule", c.text);
        log.Clear();
        const auto schedule = FirebaseHelper::GetSanityCheckedWorldPublishSchedule();
        EXPECT_EQ(schedule.has_value(), c.accepted);
        const auto lines = LinesAt(c.level);
        // A null line marks the accepted row, for which nothing may be logged at any level.
        if (c.line == nullptr) {
            EXPECT_TRUE(Lines().empty());
            continue;
        }
        // Warnings are left out of the count because the clamped 2147483648 adds one of its own.
        // Exactly one other line has to remain, at the level named in the row.
        ASSERT_EQ(Lines().size() - LinesAt(LogLevel::Warning).size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with(c.line)) << lines[0];
        // A refused schedule behaves like none at all: 0 scheduled worlds, and -1 because there is
        // no release to count down to.
        EXPECT_EQ(FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck(), 0);
        EXPECT_EQ(FirebaseHelper::GetSecondsToNextWorldPublish(), -1);
    }
}

// In debug mode the two normal keys are filled but not used. The debug keys have no text yet, so
// both reads come back empty.
TEST_F(FirebaseScheduleTest, DebugModeReadsTheDebugKeys) {
    SetRemote("world_publish_schedule",
              R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10}]})");
    SetRemote("level_parameter_overrides", R"({"levels": [{"level": 1, "numColors": 3}]})");
    AddConsole(true);
    EXPECT_FALSE(FirebaseHelper::GetSanityCheckedWorldPublishSchedule());
    EXPECT_FALSE(FirebaseHelper::GetSanityCheckedLevelParameterOverrides());
    // The same schedule that was passed over above is accepted under the debug key, so the key
    // made the difference and not the content.
    SetRemote("world_publish_schedule_DEBUG",
              R"({"worldPublishSchedule": [{"publishDate": "2024-03-01", "totalWorldsPublished": 10}]})");
    EXPECT_TRUE(FirebaseHelper::GetSanityCheckedWorldPublishSchedule());
}

// The scheduled number comes from the latest entry that had begun at the last server time. The
// next date is that of the first entry offering more worlds than are already published, which is
// why 12 published worlds leave no next date even on 1 March. The countdown runs from the game's
// clock to 00:00 UTC of that date.
TEST_F(FirebaseScheduleTest, ReleasesAreMeasuredAgainstTheLastServerTime) {
    struct Case {
        const char* name;
        long long serverTime;  // 0: no check has succeeded
        int publishedSoFar;
        // A difference of 59 seconds is still accepted, while 60 and -60 switch off the countdown
        // but leave the next date as it is.
        int clockDifference;
        long long now;
        int scheduled;
        std::optional<std::string> next;
        // -1 means that no countdown can be given, and 0 that the release day has already begun.
        std::int32_t countdown;
    };
    // On the first row the clock shows 23:00 on 31 May, one hour or 3,600 seconds before 1 June.
    // On the last row it shows 1 February 2024, a leap year, so 29 days remain until 1 March.
    const Case cases[] = {
        {"on the first day", UnixSeconds(2024, 3, 1, 12), 10, 0, UnixSeconds(2024, 5, 31, 23), 10,
         "2024-06-01", 3600},
        {"before the first day", UnixSeconds(2024, 2, 28), 0, 0, UnixSeconds(2024, 2, 29), 0, "2024-03-01",
         86'400},
        {"after the last day", UnixSeconds(2024, 7, 1), 12, 0, UnixSeconds(2024, 7, 2), 12, std::nullopt, -1},
        {"everything published", UnixSeconds(2024, 3, 1), 12, 0, UnixSeconds(2024, 3, 2), 10, std::nullopt,
         -1},
        {"device clock off", UnixSeconds(2024, 3, 1), 10, 60, UnixSeconds(2024, 3, 2), 10, "2024-06-01", -1},
        {"device clock off the other way", UnixSeconds(2024, 3, 1), 10, -60, UnixSeconds(2024, 3, 2), 10,
         "2024-06-01", -1},
        {"release day began since the check", UnixSeconds(2024, 5, 31), 10, 59, UnixSeconds(2024, 6, 1, 5),
         10, "2024-06-01", 0},
        {"no check yet", 0, 0, 0, UnixSeconds(2024, 2, 1), 0, "2024-03-01", 29 * 86'400},
    };
    SetRemote("world_publish_schedule", R"({"worldPublishSchedule": [
        {"publishDate": "2024-03-01", "totalWorldsPublished": 10},
        {"publishDate": "2024-06-01", "totalWorldsPublished": 12}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressManager& store = Store();
        // The cast to int loses nothing here: times in 2024 are about 1.7 billion seconds, below
        // the limit of 2,147,483,647.
        store.progress.lastRetrievedServerUnixTimestamp = static_cast<int>(c.serverTime);
        store.progress.maxPublishedWorlds = c.publishedSoFar;
        store.progress.lastRetrievedLocalTimeDifferenceSeconds = c.clockDifference;
        // Moves only the game's clock, not the stored server time. In the row where the release
        // day has begun the clock is already at 05:00 on 1 June, yet the scheduled number stays at
        // 10 until a later check stores a new server time.
        game.clock().SetUnixSeconds(c.now);
        EXPECT_EQ(FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck(), c.scheduled);
        EXPECT_EQ(FirebaseHelper::GetNextWorldPublishDateStringAtLastServerTimeCheck(), c.next);
        EXPECT_EQ(FirebaseHelper::GetSecondsToNextWorldPublish(), c.countdown);
    }
}

TEST_F(FirebaseScheduleTest, CountdownToAFarReleaseSaturates) {
    SetRemote("world_publish_schedule", R"({"worldPublishSchedule": [
        {"publishDate": "2024-03-01", "totalWorldsPublished": 10},
        {"publishDate": "9999-12-31", "totalWorldsPublished": 12}]})");
    Store().progress.lastRetrievedServerUnixTimestamp = static_cast<int>(UnixSeconds(2024, 3, 1));
    Store().progress.maxPublishedWorlds = 10;
    // Almost 8,000 years are about 250 billion seconds, which does not fit in 32 bits. The result
    // stops at the largest value instead of wrapping to a negative number, which could be mistaken
    // for the -1 that means no countdown.
    EXPECT_EQ(FirebaseHelper::GetSecondsToNextWorldPublish(), 2'147'483'647);
}

TEST_F(FirebaseScheduleTest, OverridesAreRejectedWholeOnTheirFirstBadEntry) {
    struct Case {
        const char* text;
        bool accepted;
        LogLevel level;
        const char* line;
    };
    // The rows stand close to the limits: numColors may be 0 but not 1 or 7, numPunishmentBubbles
    // may be 20 but not 21, and punishmentUpperLimit may be 12 but not 13 or -1. The level number
    // is required. One bad entry refuses the valid ones before it, as with level 5 after level 4,
    // and an unknown field such as "layout" is ignored.
    const Case cases[] = {
        {"{}", false, LogLevel::Info, "Parameter level_parameter_overrides was empty. Doing nothing."},
        {R"({"levels": []})", false, LogLevel::Info,
         "Parameter level_parameter_overrides was empty. Doing nothing."},
        {R"({"levels": 5})", false, LogLevel::Error,
         "ERROR: level_parameter_overrides json-data could not be parsed: "},
        {R"({"levels": [{"numColors": 3}]})", false, LogLevel::Error,
         "Missing level number found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "numColors": 3}, {"level": 5, "numColors": 1}]})", false,
         LogLevel::Error, "Erroneous numColors found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "numColors": 7}]})", false, LogLevel::Error,
         "Erroneous numColors found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "numPunishmentBubbles": 21}]})", false, LogLevel::Error,
         "Erroneous numPunishmentBubbles found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "punishmentUpperLimit": 13}]})", false, LogLevel::Error,
         "Erroneous punishmentUpperLimit found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "punishmentUpperLimit": -1}]})", false, LogLevel::Error,
         "Erroneous punishmentUpperLimit found in level_parameter_overrides. Doing nothing."},
        {R"({"levels": [{"level": 4, "numColors": 0, "numPunishmentBubbles": 20, "punishmentUpperLimit": 12,
             "layout": [1, 2]}]})",
         true, LogLevel::Info, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetRemote("level_parameter_overrides", c.text);
        log.Clear();
        const auto overrides = FirebaseHelper::GetSanityCheckedLevelParameterOverrides();
        EXPECT_EQ(overrides.has_value(), c.accepted);
        if (c.line == nullptr) {
            EXPECT_TRUE(Lines().empty());
            continue;
        }
        const auto lines = LinesAt(c.level);
        // Stricter than the schedule test: a refusal logs one line in all, with no extra warning
        // allowed.
        ASSERT_EQ(Lines().size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with(c.line)) << lines[0];
    }
}

// Accepting a text logs nothing in normal mode; debug mode adds one line for each entry. Only the
// fields present in the entry are listed, so level 8 shows a single one. Their order is fixed and
// not that of the JSON: punishmentUpperLimit comes before numPunishmentBubbles although level 3
// gives them the other way round.
TEST_F(FirebaseScheduleTest, DebugModeDescribesEachAcceptedOverride) {
    AddConsole(true);
    SetRemote("level_parameter_overrides_DEBUG", R"({"levels": [
        {"level": 3, "numColors": 4, "numPunishmentBubbles": 5, "punishmentUpperLimit": 7},
        {"level": 8, "numPunishmentBubbles": 2}]})");
    const auto overrides = FirebaseHelper::GetSanityCheckedLevelParameterOverrides();
    ASSERT_TRUE(overrides);
    // The list inside an accepted result is optional as well, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(overrides->levels);
    EXPECT_EQ(overrides->levels->at(0).numColors, 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Level 3 overrides: numColors: 4, punishmentUpperLimit: 7, "
                                                 "numPunishmentBubbles: 5, ",
                                                 "Level 8 overrides: numPunishmentBubbles: 2, "}));
}

}  // namespace
