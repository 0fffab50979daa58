/*
 * Drives the analytics client behind Analytics::Current() on a headless game and judges it by the
 * lines in analytics.jsonl and by what its callbacks receive. A test logs events or flips the
 * collection switch, then parses the file, or steps one frame to let a pending answer arrive.
 * Restart() resets the client's run state but leaves the data folder alone, so a setting or id
 * found again afterwards must have been kept outside that run state.
 */
#include "platform/analytics/local_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/testing/headless_game.h"
#include "platform/analytics/analytics.h"

namespace {

using platform::Analytics;
using platform::AnalyticsParameter;
using platform::TaskResult;
using platform::TaskStatus;

class LocalAnalyticsTest : public ::testing::Test {
  protected:
    LocalAnalyticsTest() { engine::Log::SetStderrEnabled(false); }

    // A file that does not exist counts as no lines, so a test can ask for emptiness without
    // knowing whether anything was ever logged.
    std::vector<engine::Json> Lines() {
        std::vector<engine::Json> lines;
        if (!std::filesystem::exists(game.dataFolder().PathOf("analytics.jsonl"))) return lines;
        std::istringstream text(game.dataFolder().ReadRaw("analytics.jsonl"));
        for (std::string line; std::getline(text, line);) {
            // A line that does not parse fails the test but is left out of the result, so later
            // indexes count the good lines. EXPECT is used because googletest's ASSERT macros
            // cannot return from a function that gives back a value.
            auto parsed = engine::ParseJson(line);
            EXPECT_TRUE(parsed.ok()) << line;
            if (parsed.ok()) lines.push_back(parsed.value());
        }
        return lines;
    }

    // A new run over the same data folder, as a restart of the game.
    void Restart() { Analytics::ResetRunState(); }

    // The callback writes to a local by reference, so the answer has to come within the single
    // Step() below. An empty return means that frame brought no answer; callers check for it
    // before they look inside.
    std::optional<TaskResult<std::string>> LookUpId() {
        std::optional<TaskResult<std::string>> answer;
        Analytics::Current().GetAnalyticsInstanceId(
            [&answer](const TaskResult<std::string>& r) { answer = r; });
        EXPECT_FALSE(answer) << "answered inside the call";
        game.Step();
        return answer;
    }

    engine::testing::HeadlessGame game;
};

TEST_F(LocalAnalyticsTest, EventLineKeepsTheParametersInOrderWithTheirKinds) {
    // The names are not in alphabetical order, so a client that sorted them would put alpha first
    // and fail. The integer lies below the 32-bit minimum of -2,147,483,648, so narrowing it would
    // show as well.
    Analytics::Current().LogEvent(
        "LevelStarted",
        {{"zeta", std::string("text")}, {"alpha", std::int64_t{-9'000'000'000}}, {"mid", 0.25}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "LevelStarted");
    EXPECT_EQ(lines[0]["timestampMillis"], engine::testing::HeadlessGame::kStartUnixSeconds * 1000);
    EXPECT_EQ(lines[0]["parameters"], engine::Json::parse(R"([{"name":"zeta","value":"text"},
        {"name":"alpha","value":-9000000000},{"name":"mid","value":0.25}])"));
}

TEST_F(LocalAnalyticsTest, NothingIsWrittenWhileCollectionIsOffAndTheSwitchOutlivesTheRun) {
    Analytics::Current().SetAnalyticsCollectionEnabled(false);
    Analytics::Current().LogEvent("Dropped", {});
    Analytics::Current().SetUserProperty("hasValidBubblePass", "true");
    Restart();
    Analytics::Current().LogEvent("StillDropped", {});
    EXPECT_TRUE(Lines().empty());

    Analytics::Current().SetAnalyticsCollectionEnabled(true);
    Restart();
    Analytics::Current().SetUserProperty("hasValidBubblePass", "false");
    Analytics::Current().LogEvent("Kept", {});
    const auto lines = Lines();
    // Two lines, not more: what was tried while collection was off is not queued and written
    // later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], engine::Json::parse(R"({"userProperty":"hasValidBubblePass","value":"false"})"));
    EXPECT_EQ(lines[1]["event"], "Kept");
}

TEST_F(LocalAnalyticsTest, UnreadableSettingsKeepCollectionOff) {
    // Broken JSON, an unknown key, a number in place of a boolean and very deep nesting each have
    // to leave collection off. The text is written before Restart(), so the client meets it as a
    // new run would.
    for (
        const char* text :
        {"{not json", R"({"collectionEnabld":true})", R"({"collectionEnabled":1})",
         R"({"collectionEnabled":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})"}) {
        game.dataFolder().WriteRaw("analytics_client.json", text);
        Restart();
        Analytics::Current().LogEvent("Dropped", {});
        EXPECT_TRUE(Lines().empty()) << text;
    }
}

TEST_F(LocalAnalyticsTest, InstanceIdIsStableAcrossRunsAndRefusedWhileCollectionIsOff) {
    const auto first = LookUpId();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, TaskStatus::Completed);
    EXPECT_EQ(first->value.size(), 32u);
    Restart();
    const auto again = LookUpId();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->value, first->value);

    Analytics::Current().SetAnalyticsCollectionEnabled(false);
    // A refusal also arrives by callback on the next frame, and it comes even though an id was
    // already made and handed out.
    const auto refused = LookUpId();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, TaskStatus::Faulted);
    EXPECT_TRUE(refused->value.empty());
}

TEST_F(LocalAnalyticsTest, DependencyCheckAnswersAvailableOnALaterFrame) {
    std::optional<TaskResult<platform::DependencyStatus>> answer;
    Analytics::Current().CheckAndFixDependencies([&answer](const auto& r) { answer = r; });
    EXPECT_FALSE(answer);
    game.Step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, TaskStatus::Completed);
    EXPECT_EQ(answer->value, platform::DependencyStatus::Available);
}

}  // namespace
