#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/play_manager.h"
#include "engine/io/json.h"
#include "map/world_publish_schedule.h"
#include "platform/analytics/analytics_parameter.h"
#include "platform/cloud_functions/cloud_functions.h"
#include "platform/remote_config/remote_config.h"
#include "platform/task.h"

// The game's one way to its analytics, remote configuration and cloud
// function services (platform::Analytics, RemoteConfig, CloudFunctions).
// Implemented by topic: firebase_helper_analytics.cpp (events),
// firebase_helper_remote_config.cpp (keys, start-up fetch, accessors),
// firebase_helper_server_time.cpp (server time check) and
// firebase_helper.cpp (shared state, publish schedule, level overrides).
// Every call and every answer runs on the main thread.
class FirebaseHelper {
  public:
    FirebaseHelper() = delete;

    static constexpr std::int32_t SERVER_TIME_CHECK_INTERVAL_SECONDS = 3600;

    // True once the services passed their dependency check; until then reads
    // give the compiled-in defaults with a warning.
    static bool IsSafeToCallFirebase();
    static void SetIsSafeToCallFirebase(bool value);
    // The first remote configuration fetch has ended, with or without values.
    static bool HasRemoteConfigLoadedOrBeenAttempted();
    // Start-of-run state: services unusable, nothing fetched, no check, no id.
    static void ResetRunState();

    // ---- Analytics -------------------------------------------------------

    // A missing title or text content is replaced and logged as an error.
    static platform::AnalyticsParameter FirebaseParameter(std::optional<std::string_view> title,
                                                          std::optional<std::string_view> content);
    static platform::AnalyticsParameter FirebaseParameter(std::optional<std::string_view> title,
                                                          std::int64_t longContent);
    static platform::AnalyticsParameter FirebaseParameter(std::optional<std::string_view> title,
                                                          double doubleContent);
    // Narrower integers are widened with their sign.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) static platform::AnalyticsParameter
        FirebaseParameter(std::optional<std::string_view> title, T content) {
        return FirebaseParameter(title, static_cast<std::int64_t>(content));
    }

    // Sends the event with the caller's parameters followed by the ten
    // player-state parameters every event carries.
    static void Log(std::string_view eventName,
                    const std::vector<platform::AnalyticsParameter>& parameters = {});
    // The ten player-state parameters, read now.
    static std::vector<platform::AnalyticsParameter> CommonParameters();
    // "hasValidBubblePass" from the progress store.
    static void SetUserPropertyHasValidBubblePass();
    // "AppOpen" with the free storage and the long aim line switch.
    static void LogAppOpenEvents();
    // Asks for the analytics instance id; kept once a lookup succeeds.
    static void CacheFirebaseInstanceId();
    // "N/A" until the lookup has succeeded.
    static std::string GetFirebaseInstanceId();

    // The text in double quotes, inner quotes and line breaks escaped.
    static std::string Quote(std::string_view s);
    // A readable multi-line form of a nested value, for debugging.
    static std::string DebugString(const engine::Json& o, std::string_view indent = "");

    // ---- Remote configuration ---------------------------------------------

    // Every key with its compiled-in default, in the order they are
    // registered with the service and printed by the fetch log.
    static const platform::RemoteDefaults& remoteConfigParameterDefaultValues();

    // Registers the defaults, fetches and activates; each step starts when
    // the one before it has answered. Returns at once.
    static void InitializeRemoteConfig();
    static void FetchRemoteConfigParameters();
    static void FetchComplete(platform::TaskStatus fetchTask);
    static void OnRemoteConfigFetchSuccessful();

    // The active value of a key of the table, in that kind; the compiled-in
    // default with a warning while the services are unusable.
    static double GetActiveDoubleParameterValue(std::string_view key);
    static std::string GetActiveStringParameterValue(std::string_view key);
    static std::int64_t GetActiveLongParameterValue(std::string_view key);
    static bool GetActiveBoolParameterValue(std::string_view key);

    // A development build with debug mode on: fetches are never throttled.
    static bool IsEditorAndDebugMode();

    // Tuning values, narrowed to float; a NaN reads as the default.
    static float GetPlaySpeedupFactorIncrement();         // 0..1
    static float GetActiveBetaTestingPopupProbability();  // not clamped; 1 in debug mode
    static float GetSpinRewardProbability();              // 0..1; 0.55 in debug mode
    static float GetLaserRewardProportion();              // 0..1; 0.42 in debug mode
    static float GetInfiniteLaserRewardProportion();      // 0..1; 0.4 in debug mode
    static float GetPregameBoosterRewardProportion();     // 0..1; 0.07 in debug mode
    static float GetLevelCompletionRewardThreshold();     // 0..33; 0.5 in debug mode
    // The social page; the default unless the remote value is an https:// address.
    static std::string GetInstagramUrl();

    // Feature switches; those marked so are on in debug mode.
    static bool IsButterflyEventsEnabled();  // on in debug mode
    static bool ShowHardLevelsVisualization();
    // "spread_out_daily_puzzle_rewards"; on in debug mode.
    static bool SpreadOutDailyPuzzleRewards();
    static bool IsWelcomeBackGiftEnabled();
    static bool IsLongAimlineSupportEnabled();  // on in debug mode
    static bool IsStarterPackEnabled();         // on in debug mode
    static bool IsMeteorBoosterEnabled();       // on in debug mode
    static bool IsTreasureQuestEnabled();       // on in debug mode
    static bool IsChampionsLeagueEnabled();     // on in debug mode
    static bool IsStarRaceEnabled();            // on in debug mode
    static bool IsPregameBoosterBombEnabled() { return true; }
    static bool IsPregameBoosterFlashBombEnabled() { return true; }
    static bool IsPregameBoosterColorBombEnabled() { return true; }

    // -1 (off) when the remote value is 0 or less.
    static std::int64_t GetChampionsLeagueHighScoreCutOff();
    static bool IsChampionsLeagueHighScoreCutOffEnabled();

    // ---- Server time check --------------------------------------------------

    // Due once the services are usable and the first fetch has ended: at once,
    // then when more than an hour of real time has passed since the last start.
    static bool ShouldRunServerTimeCheck();
    // Asks the cloud function for the server time and hands it to the progress
    // store; with sendDebugEvents the start and end are sent as events.
    static void ServerTimeCheckAsync(bool sendDebugEvents);

    // ---- World publish schedule and level overrides -------------------------

    // The schedule of "world_publish_schedule" ("world_publish_schedule_DEBUG"
    // in debug mode); none, with a log line, when empty, unreadable or unsound.
    static std::optional<WorldPublishSchedule> GetSanityCheckedWorldPublishSchedule();
    // Worlds the schedule releases up to the UTC day of the last server time
    // check; 0 without a schedule.
    static int GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck();
    // The day of the next release after the last server time check that adds
    // worlds beyond those published so far; none when there is none.
    static std::optional<std::string> GetNextWorldPublishDateStringAtLastServerTimeCheck();
    // Whole seconds until 00:00 UTC of that day, at least 0; -1 when there is
    // no such release or the device clock was off at the last check.
    static std::int32_t GetSecondsToNextWorldPublish();
    // The overrides of "level_parameter_overrides" ("..._DEBUG" in debug
    // mode); none, with a log line, when empty, unreadable or unsound.
    static std::optional<PlayManager::myworld> GetSanityCheckedLevelParameterOverrides();

  private:
    static void HandleServerTimeResponse(const platform::CallResult& outcome, bool sendDebugEvents);

    static inline std::string firebaseInstanceId = "N/A";
    static inline bool isSafeToCallFirebase = false;
    // Real time since start-up at which the last server time check started; -1: none yet.
    static inline float lastServerTimeCheckTime = -1;
    static inline bool hasRemoteConfigLoadedOrBeenAttempted = false;
};
