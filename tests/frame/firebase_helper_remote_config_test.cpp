/*
 * Checks how remote settings reach the game: the typed accessors, the fetch chain at start-up and
 * what is logged on the way. Three things decide a read: the values held by the service, the flag
 * set through SetIsSafeToCallFirebase and the console's debug mode. InitializeRemoteConfig starts
 * the chain, which moves on as frames are stepped until HasRemoteConfigLoadedOrBeenAttempted turns
 * true, and that happens after a failed fetch too. Most tests use the recording fake; the last two
 * remove it and run the local service on the game's data folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "build_settings.h"
#include "frame/firebase_helper_fixture.h"
#include "frame/helper.h"
#include "frame/text_form.h"

namespace {

using engine::LogLevel;
using platform::FetchFailureReason;
using platform::LastFetchStatus;
using platform::RemoteValue;
using platform::TaskStatus;

class FirebaseRemoteConfigTest : public FirebaseHelperTest {
  protected:
    // Lines logged from here on.
    void MarkLog() { log.Clear(); }

    // Runs frames until the chain has no step left to answer.
    void RunChain() { game.Step(4); }
};

// Wraps an accessor of any return type in a function that gives text, so that float, bool and
// integer settings fit in one table. The accessor is called only when the wrapper is, so it sees
// the flags and values set inside the loop and not those present when the table was built.
template <class F>
std::function<std::string()> Shown(F accessor) {
    return [accessor] { return TextForm(accessor()); };
}

TEST_F(FirebaseRemoteConfigTest, AccessorsGiveDefaultsClampedRemoteValuesAndDebugOverrides) {
    // Each row is read three times: unsafeDefault is expected while the services are not usable,
    // asRemote once they are, and inDebugMode with the console's debug mode switched on as well.
    struct Case {
        std::function<std::string()> read;
        const char* key;
        RemoteValue remote;
        const char* unsafeDefault;
        const char* asRemote;
        const char* inDebugMode;
    };
    // NaN compares false with both ends of a range, so a plain clamp would let it through. The
    // accessors have to give the default instead: 0.5 for the spin reward and 0 for the popup.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Values outside a range move to its nearest end: 1.7 becomes 1, -0.2 becomes 0 and 50 becomes
    // 33. So does 1e300, which is far beyond what a float can hold. The cut-off treats numbers
    // below 1 as -1, so 0 and -5 both give -1 while 1 is kept. Debug mode mostly brings a fixed
    // value, but the cut-off of 1 and the Instagram address still come from the remote side.
    const Case cases[] = {
        {Shown(FirebaseHelper::GetSpinRewardProbability), "spin_reward_probability", 1.7, "0.5", "1", "0.55"},
        {Shown(FirebaseHelper::GetSpinRewardProbability), "spin_reward_probability", -0.2, "0.5", "0",
         "0.55"},
        {Shown(FirebaseHelper::GetSpinRewardProbability), "spin_reward_probability", kNaN, "0.5", "0.5",
         "0.55"},
        {Shown(FirebaseHelper::GetLaserRewardProportion), "laser_reward_proportion", 0.3, "0.5", "0.3",
         "0.42"},
        {Shown(FirebaseHelper::GetInfiniteLaserRewardProportion), "infinite_laser_reward_proportion", 0.9,
         "0.4", "0.9", "0.4"},
        {Shown(FirebaseHelper::GetPregameBoosterRewardProportion), "pregame_booster_reward_proportion", 0.2,
         "0.05", "0.2", "0.07"},
        {Shown(FirebaseHelper::GetLevelCompletionRewardThreshold), "level_completion_reward_threshold", 50.0,
         "1", "33", "0.5"},
        {Shown(FirebaseHelper::GetLevelCompletionRewardThreshold), "level_completion_reward_threshold", 1e300,
         "1", "33", "0.5"},
        {Shown(FirebaseHelper::GetPlaySpeedupFactorIncrement), "play_speedup_factor_increment", 2.0, "0", "1",
         "1"},
        {Shown(FirebaseHelper::GetActiveBetaTestingPopupProbability), "beta_testing_popup_probability", 5.0,
         "0", "5", "1"},
        {Shown(FirebaseHelper::GetActiveBetaTestingPopupProbability), "beta_testing_popup_probability", kNaN,
         "0", "0", "1"},
        {Shown(FirebaseHelper::IsStarRaceEnabled), "enable_star_race", false, "False", "False", "True"},
        {Shown(FirebaseHelper::IsButterflyEventsEnabled), "is_butterfly_events_enabled", true, "False",
         "True", "True"},
        {Shown(FirebaseHelper::SpreadOutDailyPuzzleRewards), "spread_out_daily_puzzle_rewards", false,
         "False", "False", "True"},
        {Shown(FirebaseHelper::IsWelcomeBackGiftEnabled), "enable_welcome_back_gift", true, "False", "True",
         "True"},
        {Shown(FirebaseHelper::ShowHardLevelsVisualization), "show_hard_levels_visualization", false, "False",
         "False", "False"},
        {Shown(FirebaseHelper::GetChampionsLeagueHighScoreCutOff), "champions_league_high_score_cut_off",
         std::int64_t{0}, "-1", "-1", "-1"},
        {Shown(FirebaseHelper::GetChampionsLeagueHighScoreCutOff), "champions_league_high_score_cut_off",
         std::int64_t{-5}, "-1", "-1", "-1"},
        {Shown(FirebaseHelper::GetChampionsLeagueHighScoreCutOff), "champions_league_high_score_cut_off",
         std::int64_t{1}, "-1", "1", "1"},
        {FirebaseHelper::GetInstagramUrl, "instagram_url",
         std::string("https://www.instagram.com/elsewhere/?a=1"), "https://www.instagram.com/pomberlygame/",
         "https://www.instagram.com/elsewhere/?a=1", "https://www.instagram.com/elsewhere/?a=1"},
    };
    // One console serves all rows; the loop switches its flag instead of adding another.
    DebugConsole* console = AddConsole(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " +
                     std::visit([](const auto& v) { return TextForm(v); }, c.remote));
        // Replaces the whole map, so no key from an earlier row remains.
        remoteConfig.values = {{c.key, c.remote}};
        // The row before left both switches on, so they are turned off first. The remote value is
        // already in place here, which shows that the read ignores it and gives the default.
        FirebaseHelper::SetIsSafeToCallFirebase(false);
        console->isDebugModeOn = false;
        MarkLog();
        EXPECT_EQ(c.read(), c.unsafeDefault);
        const auto warnings = LinesAt(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The word for the type, such as double, bool or long, stands between the two matched
        // pieces and differs from row to row.
        EXPECT_TRUE(warnings[0].starts_with("Trying to read ")) << warnings[0];
        EXPECT_NE(
            warnings[0].find(std::string(" parameter ") + c.key + " but IsSafeToCallFirebase() is false."),
            std::string::npos);

        FirebaseHelper::SetIsSafeToCallFirebase(true);
        EXPECT_EQ(c.read(), c.asRemote);
        // The services stay usable, so a fixed debug value has to win over a remote one: a spin
        // reward of 1.7 reads as 1 before this line and as 0.55 after it.
        console->isDebugModeOn = true;
        EXPECT_EQ(c.read(), c.inDebugMode);
    }
}

TEST_F(FirebaseRemoteConfigTest, BeforeTheServicesAreUsableReadsWarnWithTheDefaultText) {
    EXPECT_EQ(FirebaseHelper::GetSpinRewardProbability(), 0.5f);
    EXPECT_FALSE(FirebaseHelper::IsStarRaceEnabled());
    EXPECT_EQ(FirebaseHelper::GetChampionsLeagueHighScoreCutOff(), -1);
    // Reads the cut-off number itself and takes -1 as switched off, which is why the cut-off
    // warning is expected twice below.
    EXPECT_FALSE(FirebaseHelper::IsChampionsLeagueHighScoreCutOffEnabled());
    EXPECT_EQ(
        LinesAt(LogLevel::Warning),
        (std::vector<std::string>{
            "Trying to read double parameter spin_reward_probability but IsSafeToCallFirebase() is false. "
            "Returning default value = 0.5",
            "Trying to read bool parameter enable_star_race but IsSafeToCallFirebase() is false. Returning "
            "default value = False",
            "Trying to read long parameter champions_league_high_score_cut_off but IsSafeToCallFirebase() is "
            "false. Returning default value = -1",
            "Trying to read long parameter champions_league_high_score_cut_off but IsSafeToCallFirebase() is "
            "false. Returning default value = -1",
        }));
    EXPECT_TRUE(remoteConfig.calls.empty()) << "no read reaches the service";

    MarkLog();
    // The services are still not usable. Debug values are given before that is checked, so these
    // two reads log no warning.
    AddConsole(true);
    EXPECT_EQ(FirebaseHelper::GetSpinRewardProbability(), 0.55f);
    EXPECT_TRUE(FirebaseHelper::IsStarRaceEnabled());
    EXPECT_TRUE(LinesAt(LogLevel::Warning).empty()) << "debug values read nothing";
}

// Levels 30 and 38 count as hard and 31 does not, but with the switch off even 30 is reported as
// normal. The switch is read on every call, so a changed value takes effect at once.
TEST_F(FirebaseRemoteConfigTest, HardLevelsShowOnlyWhileTheRemoteSwitchIsOn) {
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values = {{"show_hard_levels_visualization", true}};
    EXPECT_TRUE(Helper::IsHardLevel(30));
    EXPECT_TRUE(Helper::IsHardLevel(38));
    EXPECT_FALSE(Helper::IsHardLevel(31));
    remoteConfig.values = {{"show_hard_levels_visualization", false}};
    EXPECT_FALSE(Helper::IsHardLevel(30));
}

TEST_F(FirebaseRemoteConfigTest, InstagramUrlMustBeAWellFormedHttpsAddress) {
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    for (const char* url : {"http://www.instagram.com/x", "javascript:alert(1)", "https://", "https:///path",
                            "https://known.page@elsewhere.example/", "https://a b.example/", "https://a..b/",
                            "https://host:99999999/", "https://host/<script>", "file:///etc/passwd", ""}) {
        remoteConfig.values = {{"instagram_url", std::string(url)}};
        EXPECT_EQ(FirebaseHelper::GetInstagramUrl(), "https://www.instagram.com/pomberlygame/") << url;
    }
    // Port, path and fragment are accepted, and so is a different host: the check is about the
    // form of the address, not about which site it names.
    remoteConfig.values = {{"instagram_url", std::string("https://example.org:8443/page#top")}};
    EXPECT_EQ(FirebaseHelper::GetInstagramUrl(), "https://example.org:8443/page#top");
}

TEST_F(FirebaseRemoteConfigTest, FetchChainRunsItsStepsInOrderAndSetsTheFlagAfterActivation) {
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values = {{"spin_reward_probability", 0.8}};
    remoteConfig.info.lastFetchStatus = LastFetchStatus::Success;
    // This is 2024-01-01 00:00:00 UTC, the time that the "last fetch time" line must show.
    remoteConfig.info.fetchTime = std::chrono::system_clock::time_point(std::chrono::seconds(1'704'067'200));

    FirebaseHelper::InitializeRemoteConfig();
    EXPECT_EQ(Lines(), std::vector<std::string>{"MinimumFetchIntervalInMilliseconds: 43200000"});
    // The settings call goes out at once, before any frame has run. 43,200,000 milliseconds are 12
    // * 3,600 * 1,000, or 12 hours.
    EXPECT_EQ(remoteConfig.calls, std::vector<std::string>{"SetConfigSettings(0, 43200000)"});

    // Each step waits for the reply to the one before, so one frame brings one new call: defaults,
    // then fetch, then activation, and on the fourth frame the flag.
    game.Step();
    EXPECT_EQ(remoteConfig.calls.back(), "SetDefaults(24 keys)");
    EXPECT_EQ(remoteConfig.registeredDefaults, FirebaseHelper::remoteConfigParameterDefaultValues());
    game.Step();
    EXPECT_EQ(remoteConfig.calls.back(), "Fetch");
    game.Step();
    EXPECT_EQ(remoteConfig.calls.back(), "Activate");
    // Activation has been requested but not yet answered. If the flag were set here, callers
    // waiting for it could read values from before the fetch.
    EXPECT_FALSE(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted()) << "not before the activation";
    game.Step();
    EXPECT_TRUE(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted());

    const std::vector<std::string> lines = Lines();
    // Guards the iterator ranges below, which assume that at least six lines exist.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{
                  "MinimumFetchIntervalInMilliseconds: 43200000",
                  "Updated MinimumFetchIntervalInMilliseconds: 43200000", "Fetching data...",
                  "Fetch completed successfully!",
                  "Remote data loaded and ready (last fetch time 2024-01-01 00:00:00).",
                  "Remote Config Parameter: play_speedup_factor_increment  = 0 (default = 0)"}));
    // The fetch log names every key but the two schedule keys, in table order.
    const std::vector<std::string> fetchLog(lines.begin() + 5, lines.end());
    // The 24 registered keys less the two schedule keys leave 22 lines. They begin at index 5 of
    // the log, after the five lines about the progress of the fetch.
    ASSERT_EQ(fetchLog.size(), 22u);
    for (const std::string& line : fetchLog)
        EXPECT_EQ(line.find("world_publish_schedule"), std::string::npos) << line;
    EXPECT_EQ(fetchLog[2],
              "Remote Config Parameter: more_levels_text  = More levels coming soon! (default = More "
              "levels coming soon!)");
    EXPECT_EQ(fetchLog[4], "Remote Config Parameter: level_parameter_overrides  = {} (default = {})");
    EXPECT_EQ(fetchLog[5], "Remote Config Parameter: level_parameter_overrides_DEBUG  = {} (default = {})");
    // The only key with a remote value in this test, so its two numbers differ; the other lines
    // checked here show the default on both sides.
    EXPECT_EQ(fetchLog[7], "Remote Config Parameter: spin_reward_probability  = 0.8 (default = 0.5)");
    EXPECT_EQ(fetchLog[6], "Remote Config Parameter: is_butterfly_events_enabled  = False (default = False)");
    EXPECT_EQ(fetchLog[21],
              "Remote Config Parameter: champions_league_high_score_cut_off  = -1 (default = -1)");
}

// Calls FetchComplete directly instead of running the chain. The task status decides the first
// line, and the status and reason in the service's info decide whether a second one follows:
// Failure with the reason Invalid adds none, while Pending does.
TEST_F(FirebaseRemoteConfigTest, EveryFetchOutcomeIsLoggedAndEndsTheFirstFetch) {
    struct Case {
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
        std::vector<std::string> lines;
        // Those of the lines that are warnings: the fetch did not bring values.
        std::vector<std::string> warnings;
    };
    // The lines about throttling and about a pending fetch are logged below warning level, so they
    // are missing from the warnings column.
    const Case cases[] = {
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until 2024-01-01 12:00:00"},
         {"Fetch encountered an error."}},
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Invalid,
         {"Fetch encountered an error."},
         {"Fetch encountered an error."}},
        {TaskStatus::Canceled,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."},
         {"Fetch canceled."}},
    };
    for (const Case& c : cases) {
        // The case before left the flag set, and without this reset the last check of the loop
        // would pass whatever FetchComplete did.
        FirebaseHelper::ResetRunState();
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        // 43,200 seconds after midnight is noon, the end time shown in the throttled line.
        remoteConfig.info = {
            c.status,
            c.reason,
            std::chrono::system_clock::time_point(std::chrono::seconds(1'704'067'200 + 43'200)),
            {}};
        MarkLog();
        FirebaseHelper::FetchComplete(c.task);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(LinesAt(LogLevel::Warning), c.warnings);
        EXPECT_TRUE(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted()) << c.lines.back();
    }
    // The calls are not cleared between cases, so this covers all four: a fetch that brought no
    // values never goes on to activation.
    EXPECT_EQ(std::count(remoteConfig.calls.begin(), remoteConfig.calls.end(), "Activate"), 0);
}

// The interval drops to 0 only if debug mode and a development build come together; in other
// builds debug mode keeps the 12 hours. The expected text is chosen by the same build flag, so the
// test holds in both kinds.
TEST_F(FirebaseRemoteConfigTest, DebugModeInADevelopmentBuildLiftsTheFetchInterval) {
    AddConsole(true);
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    FirebaseHelper::InitializeRemoteConfig();
    const auto expected =
        BuildSettings::kDevelopmentBuild ? "SetConfigSettings(0, 0)" : "SetConfigSettings(0, 43200000)";
    EXPECT_EQ(remoteConfig.calls, std::vector<std::string>{expected});
}

TEST_F(FirebaseRemoteConfigTest, LocalServiceChainReadsTheRemoteFileOrFallsBackToTheDefaults) {
    // Without the fake, the facade runs on the local service, which takes its remote values from
    // remote_config.json in the data folder.
    platform::RemoteConfig::Install(nullptr);
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    game.dataFolder().WriteRaw("remote_config.json",
                               R"({"spin_reward_probability": 0.7, "enable_star_race": true})");
    FirebaseHelper::InitializeRemoteConfig();
    // The limit of 10 frames turns a chain that never finishes into a failure instead of an
    // endless wait.
    ASSERT_TRUE(game.StepUntil(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted, 10));
    EXPECT_EQ(FirebaseHelper::GetSpinRewardProbability(), 0.7f);
    EXPECT_TRUE(FirebaseHelper::IsStarRaceEnabled());
    EXPECT_TRUE(log.Contains("Remote Config Parameter: spin_reward_probability  = 0.7 (default = 0.5)"));

    // The next run is within the fetch interval: throttled, yet on the values activated before.
    platform::RemoteConfig::ResetRunState();
    // The service and the facade both start again, but the data folder stays as it was. The fetch
    // time and the activated values survive the resets, so 0.7 is still read although this fetch
    // is refused.
    FirebaseHelper::ResetRunState();
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    FirebaseHelper::InitializeRemoteConfig();
    ASSERT_TRUE(game.StepUntil(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted, 10));
    EXPECT_TRUE(log.Contains("Fetch throttled until "));
    EXPECT_EQ(FirebaseHelper::GetSpinRewardProbability(), 0.7f);
}

// With no file to read the fetch fails, yet the flag still turns true and reads give the
// registered defaults. The list at the end allows only the two fetch warnings, so the reads
// themselves must not warn.
TEST_F(FirebaseRemoteConfigTest, LocalServiceWithoutAFileRunsOnTheRegisteredDefaults) {
    platform::RemoteConfig::Install(nullptr);
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    FirebaseHelper::InitializeRemoteConfig();
    ASSERT_TRUE(game.StepUntil(FirebaseHelper::HasRemoteConfigLoadedOrBeenAttempted, 10));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(FirebaseHelper::GetSpinRewardProbability(), 0.5f);
    EXPECT_EQ(FirebaseHelper::GetInstagramUrl(), "https://www.instagram.com/pomberlygame/");
    // A fetch that brought nothing is a warning, not news.
    EXPECT_EQ(LinesAt(LogLevel::Warning),
              (std::vector<std::string>{"Fetch encountered an error.", "Fetch failed for unknown reason"}));
}

}  // namespace
