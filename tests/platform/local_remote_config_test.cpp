/*
 * Runs the file-backed RemoteConfig inside a headless game and checks what its getters return
 * after fetches, activations and restarts. A test writes remote_config.json, which Fetch reads, or
 * remote_config_cache.json, which carries the fetch time and the activated values into the next
 * run. Answers arrive through callbacks that need a frame, so the fixture's helpers make the call,
 * step the game once and hand the answer back. The getters see a fetched value only after its
 * activation and fall back to the registered defaults.
 */
#include "platform/remote_config/local_remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/testing/headless_game.h"
#include "platform/remote_config/remote_config.h"

namespace {

using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::RemoteConfig;
using platform::TaskStatus;
using std::chrono::hours;
using std::chrono::minutes;

class LocalRemoteConfigTest : public ::testing::Test {
  protected:
    LocalRemoteConfigTest() { engine::Log::SetStderrEnabled(false); }

    RemoteConfig& Config() { return RemoteConfig::Current(); }

    // The callback writes to a local by reference, so the answer has to come within the single
    // Step before this returns. A missing answer becomes Canceled, which no test here expects, so
    // the caller's own check fails as well.
    TaskStatus FetchNow() {
        std::optional<TaskStatus> answer;
        Config().Fetch([&answer](TaskStatus s) { answer = s; });
        EXPECT_FALSE(answer) << "answered inside the call";
        game.Step();
        EXPECT_TRUE(answer);
        return answer.value_or(TaskStatus::Canceled);
    }

    // EXPECT_TRUE on the optional checks that an answer came, not that it was true; a plain false
    // from Activate passes here and is returned.
    bool ActivateNow() {
        std::optional<bool> activated;
        Config().Activate([&activated](const platform::TaskResult<bool>& r) { activated = r.value; });
        game.Step();
        EXPECT_TRUE(activated);
        return activated.value_or(false);
    }

    void Register(const platform::RemoteDefaults& defaults) {
        Config().SetDefaults(defaults, nullptr);
        game.Step();
    }

    // Only the RemoteConfig state is reset; the game, its clock and the files in its data folder
    // carry on. Tests give settings and defaults again after calling it.
    void Restart() { RemoteConfig::ResetRunState(); }

    engine::testing::HeadlessGame game;
};

TEST_F(LocalRemoteConfigTest, WithoutAFileTheFetchFailsWithAnError) {
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Pending);
    EXPECT_EQ(FetchNow(), TaskStatus::Faulted);
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(LocalRemoteConfigTest, FileThatIsNotAnObjectFailsTheFetch) {
    for (const char* text : {"[1, 2]", "{\"spin\": ", "\"text\""}) {
        game.dataFolder().WriteRaw("remote_config.json", text);
        EXPECT_EQ(FetchNow(), TaskStatus::Faulted) << text;
        EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Error) << text;
    }
}

TEST_F(LocalRemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
    Register({{"spin_reward_probability", 0.5}});
    game.dataFolder().WriteRaw("remote_config.json", R"({"spin_reward_probability": 0.8})");
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(Config().GetDouble("spin_reward_probability"), 0.5);
    EXPECT_TRUE(ActivateNow());
    EXPECT_EQ(Config().GetDouble("spin_reward_probability"), 0.8);
    EXPECT_FALSE(ActivateNow()) << "nothing new to activate";
}

TEST_F(LocalRemoteConfigTest, FetchWithinTheMinimumIntervalIsThrottledAlsoInTheNextRun) {
    Config().SetConfigSettings({0, 3'600'000}, nullptr);
    game.dataFolder().WriteRaw("remote_config.json", R"({"enable_star_race": true})");
    ASSERT_EQ(FetchNow(), TaskStatus::Completed);
    ASSERT_TRUE(ActivateNow());
    const auto fetchTime = Config().Info().fetchTime;

    game.clock().Advance(minutes(30));
    Restart();
    Config().SetConfigSettings({0, 3'600'000}, nullptr);
    // This test registers no defaults, so true can only come from the cache file.
    EXPECT_TRUE(Config().GetBool("enable_star_race")) << "activated values are cached";
    EXPECT_EQ(FetchNow(), TaskStatus::Faulted);
    EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The cache keeps whole milliseconds.
    EXPECT_EQ(Config().Info().throttledEndTime,
              std::chrono::floor<std::chrono::milliseconds>(fetchTime) + hours(1));

    // 30 and 31 minutes make 61, just past the interval of 3,600,000 ms, so the fetch goes through
    // again.
    game.clock().Advance(minutes(31));
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
}

TEST_F(LocalRemoteConfigTest, HostileFilesFallBackToTheDefaults) {
    Register({{"enable_star_race", false}});
    struct Case {
        const char* family;
        const char* file;
        std::string text;
    };
    // Valid JSON, but deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // The two extreme times are valid 64-bit millisecond counts, but overflow once converted to a
    // clock with finer ticks, such as nanoseconds.
    const Case cases[] = {
        {"fetch time at the 64-bit top", "remote_config_cache.json",
         R"({"fetchTimeMillis":9223372036854775807,"activated":{"enable_star_race":true}})"},
        {"fetch time at the 64-bit bottom", "remote_config_cache.json",
         R"({"fetchTimeMillis":-9223372036854775808,"activated":{"enable_star_race":true}})"},
        {"cache nested ten thousand deep", "remote_config_cache.json",
         R"({"fetchTimeMillis":0,"activated":{"enable_star_race":)" + deep + "}}"},
        {"values nested ten thousand deep", "remote_config.json", R"({"enable_star_race":)" + deep + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // Both files go, so that no case sees what the one before left; remove just returns false
        // for a file that is not there. The new file has to be written before Restart, so that the
        // fresh run finds it.
        std::filesystem::remove(game.dataFolder().PathOf("remote_config_cache.json"));
        std::filesystem::remove(game.dataFolder().PathOf("remote_config.json"));
        game.dataFolder().WriteRaw(c.file, c.text);
        Restart();
        Register({{"enable_star_race", false}});
        // A bad remote_config.json shows up as a failed fetch, while a bad cache has to be dropped
        // whole, leaving the fetch time at the clock's epoch.
        if (std::string_view(c.file) == "remote_config.json") {
            EXPECT_EQ(FetchNow(), TaskStatus::Faulted);
        } else {
            EXPECT_EQ(Config().Info().fetchTime, std::chrono::system_clock::time_point{});
        }
        EXPECT_FALSE(Config().GetBool("enable_star_race"));
    }
}

TEST_F(LocalRemoteConfigTest, ZeroIntervalNeverThrottles) {
    Config().SetConfigSettings({0, 0}, nullptr);
    game.dataFolder().WriteRaw("remote_config.json", "{}");
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
    EXPECT_EQ(FetchNow(), TaskStatus::Completed);
}

TEST_F(LocalRemoteConfigTest, ValuesReadInTheKindAskedForOrFallBackToTheDefault) {
    // The file below has no entry for s and l, which must come back as registered; its entries for
    // d and b cannot be read as their kind.
    Register({{"d", 0.5}, {"s", std::string("fallback")}, {"l", std::int64_t{-1}}, {"b", true}});
    game.dataFolder().WriteRaw("remote_config.json", R"({
        "d_text": "0.25", "d_nan": "nan", "d_word": "many",
        "s_json": {"worldPublishSchedule": []}, "s_number": 12,
        "l_text": "-42", "l_fraction": 1.5, "l_whole": 7.0, "l_huge": 18446744073709551615,
        "b_text": "FALSE", "b_number": 1,
        "d": "oops", "b": "maybe"})");
    ASSERT_EQ(FetchNow(), TaskStatus::Completed);
    ASSERT_TRUE(ActivateNow());
    const RemoteConfig& config = Config();
    EXPECT_EQ(config.GetDouble("d_text"), 0.25);
    EXPECT_TRUE(std::isnan(config.GetDouble("d_nan")));
    EXPECT_EQ(config.GetDouble("d_word"), 0.0);
    EXPECT_EQ(config.GetDouble("d"), 0.5) << "unreadable remote value: the default";
    EXPECT_EQ(config.GetString("s_json"), R"({"worldPublishSchedule":[]})");
    EXPECT_EQ(config.GetString("s_number"), "12");
    EXPECT_EQ(config.GetString("s"), "fallback");
    EXPECT_EQ(config.GetLong("l_text"), -42);
    // A fraction is refused, not cut to 1, while 7.0 below counts as whole. l_huge is 2^64 - 1,
    // beyond the signed 64-bit range, and gives 0 too.
    EXPECT_EQ(config.GetLong("l_fraction"), 0);
    EXPECT_EQ(config.GetLong("l_whole"), 7);
    EXPECT_EQ(config.GetLong("l_huge"), 0);
    EXPECT_EQ(config.GetLong("l"), -1);
    EXPECT_FALSE(config.GetBool("b_text"));
    EXPECT_FALSE(config.GetBool("b_number"));
    EXPECT_TRUE(config.GetBool("b"));
    EXPECT_EQ(config.GetString("unknown"), "");
}

}  // namespace
