/*
 * Sets up Remote Config at start-up and offers typed reads of its parameters. Start-up is a chain
 * of callbacks (settings, defaults, fetch, activation) that ends by setting
 * hasRemoteConfigLoadedOrBeenAttempted. The table in remoteConfigParameterDefaultValues is the
 * hub: it is handed to the platform, decides which keys may be read, and supplies values while
 * Firebase cannot be called. The accessors read through ActiveValue, and some put a fixed debug
 * value, a clamp or a validity check on top.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "build_settings.h"
#include "frame/date_time.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/text_form.h"
#include "platform/remote_config/remote_config.h"

namespace {

using platform::RemoteValue;

constexpr std::uint64_t kMinimumFetchIntervalMilliseconds = 43'200'000;  // 12 hours
constexpr const char* kDefaultInstagramUrl = "https://www.instagram.com/pomberlygame/";

// Searches the table from the front. The pointer stays valid because the table is a static that is
// not modified; null means the key is not listed.
const RemoteValue* FindDefault(std::string_view key) {
    const auto& defaults = FirebaseHelper::remoteConfigParameterDefaultValues();
    const auto found =
        std::find_if(defaults.begin(), defaults.end(), [key](const auto& e) { return e.first == key; });
    return found != defaults.end() ? &found->second : nullptr;
}

std::string DefaultText(const RemoteValue& value) {
    return std::visit([](const auto& v) { return TextForm(v); }, value);
}

// A default boxed in another kind reads as that kind's zero.
template <class T>
T DefaultAs(std::string_view key) {
    // get_if matches the exact stored type and converts nothing, so asking for a double under a
    // key whose default is false gives 0.0. An unlisted key gives zero as well.
    const RemoteValue* boxed = FindDefault(key);
    const T* value = boxed != nullptr ? std::get_if<T>(boxed) : nullptr;
    return value != nullptr ? *value : T{};
}

// Shared body of the typed getters. A key without a default gives T{} and an error even when
// Firebase is ready, so a new parameter has to be added to the default table before it can be
// read. With Firebase ready, read picks the matching platform getter; otherwise the table's
// default comes back with a warning, where kind serves only as wording.
template <class T>
T ActiveValue(std::string_view key, std::string_view kind,
              T (platform::RemoteConfig::*read)(std::string_view) const) {
    if (FindDefault(key) == nullptr) {
        DebugConsole::LogError("No default value for remote config parameter " + std::string(key));
        return T{};
    }
    if (FirebaseHelper::IsSafeToCallFirebase()) return (platform::RemoteConfig::Current().*read)(key);
    const T value = DefaultAs<T>(key);
    DebugConsole::LogWarning(
        "Trying to read " + std::string(kind) + " parameter " + std::string(key) +
        " but IsSafeToCallFirebase() is false. Returning default value = " + TextForm(value));
    return value;
}

// Beyond float's range a double becomes an infinity, as the hardware would
// round it, instead of the undefined conversion.
float NarrowToFloat(double value) {
    // Callers that clamp bring an infinity back into range: a remote 1e39 exceeds float's maximum
    // of about 3.4e38, becomes infinity and ends as the upper bound.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest) return std::numeric_limits<float>::infinity();
    if (value < -kLargest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// NaN would pass every clamp, so it reads as the key's default.
float RemoteTuning(std::string_view key) {
    const double value = FirebaseHelper::GetActiveDoubleParameterValue(key);
    return NarrowToFloat(std::isnan(value) ? DefaultAs<double>(key) : value);
}

// Debug mode returns the fixed value without reading Remote Config. Otherwise the result lies
// between 0 and upperBound: with a bound of 1, a remote 1.7 gives 1 and -0.2 gives 0.
float DebugOrClamped(std::string_view key, float debugValue, float upperBound) {
    if (DebugConsole::IsDebugModeOn()) return debugValue;
    return std::clamp(RemoteTuning(key), 0.0f, upperBound);
}

// Debug mode turns the feature on whatever the remote value says; the read is then skipped, and
// with it the warning about Firebase not being ready.
bool DebugOnOrRemote(std::string_view key) {
    return DebugConsole::IsDebugModeOn() || FirebaseHelper::GetActiveBoolParameterValue(key);
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

// Printable ASCII that may stand in an address as it is.
bool IsAddressCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // The bounds shut out the space, control characters and the bytes of non-ASCII UTF-8
    // characters, so such text has to arrive percent-encoded.
    return u > 0x20 && u < 0x7f && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// "https://" then a host name (labels of letters, digits and '-'), an
// optional port, and an optional path, query or fragment. No user part, so
// "https://known.page@elsewhere" cannot pose as the known page.
bool IsWellFormedHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (!url.starts_with(kScheme)) return false;
    const std::string_view rest = url.substr(kScheme.size());
    if (!std::all_of(rest.begin(), rest.end(), IsAddressCharacter)) return false;
    // For a rest of some-host:443/a the authority is some-host:443, the host some-host and the
    // port 443. When no separator is found, the search returns npos and substr takes everything.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    // The empty test has to come first, since front and back are undefined on an empty view. An @
    // is not a host character, so a user part fails here, or in the port check when it holds a
    // colon.
    if (host.empty() || host.front() == '.' || host.back() == '.' ||
        host.find("..") != std::string_view::npos ||
        !std::all_of(host.begin(), host.end(), IsHostCharacter)) {
        return false;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = authority.substr(colon + 1);
    return !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string UtcText(std::chrono::system_clock::time_point instant) {
    return TextForm(DateTime::FromTimePoint(instant, DateTimeKind::Utc));
}

}  // namespace

// Built on first use and then shared by reference. The stored type matters as much as the value,
// because DefaultAs and the listing after a fetch go by it: a fraction needs a double such as 0.0,
// a flag a bool and a whole number std::int64_t.
const platform::RemoteDefaults& FirebaseHelper::remoteConfigParameterDefaultValues() {
    static const platform::RemoteDefaults defaults = {
        {"play_speedup_factor_increment", 0.0},
        {"beta_testing_popup_probability", 0.0},
        {"more_levels_text", std::string("More levels coming soon!")},
        {"instagram_url", std::string(kDefaultInstagramUrl)},
        {"world_publish_schedule", std::string("{}")},
        {"world_publish_schedule_DEBUG", std::string("{}")},
        {"level_parameter_overrides", std::string("{}")},
        {"level_parameter_overrides_DEBUG", std::string("{}")},
        {"is_butterfly_events_enabled", false},
        {"spin_reward_probability", 0.5},
        {"laser_reward_proportion", 0.5},
        {"infinite_laser_reward_proportion", 0.4},
        {"pregame_booster_reward_proportion", 0.05},
        {"level_completion_reward_threshold", 1.0},
        {"show_hard_levels_visualization", false},
        {"spread_out_daily_puzzle_rewards", false},
        {"enable_welcome_back_gift", false},
        {"enable_long_aimline_support", false},
        {"enable_starter_pack", false},
        {"enable_meteor_booster", false},
        {"is_treasure_quest_enabled", false},
        {"enable_champions_league", false},
        {"enable_star_race", false},
        {"champions_league_high_score_cut_off", std::int64_t{-1}},
    };
    return defaults;
}

// ---- Start-up chain ---------------------------------------------------------

void FirebaseHelper::InitializeRemoteConfig() {
    platform::RemoteConfig& remoteConfig = platform::RemoteConfig::Current();
    DebugConsole::Log("MinimumFetchIntervalInMilliseconds: " +
                      TextForm(remoteConfig.ConfigSettings().minimumFetchIntervalInMilliseconds));
    platform::RemoteConfigSettings settings;
    settings.fetchTimeoutInMilliseconds = 0;
    // An interval of 0 lets a debug run of a development build fetch anew instead of getting
    // values cached for up to 12 hours.
    settings.minimumFetchIntervalInMilliseconds =
        IsEditorAndDebugMode() ? 0 : kMinimumFetchIntervalMilliseconds;
    // Each later step starts inside the callback of the one before, so the interval and the
    // defaults have been handled before the fetch begins. The callbacks ignore the status they
    // get, so a failed step does not stop the chain.
    remoteConfig.SetConfigSettings(settings, [](platform::TaskStatus) {
        platform::RemoteConfig& current = platform::RemoteConfig::Current();
        DebugConsole::Log("Updated MinimumFetchIntervalInMilliseconds: " +
                          TextForm(current.ConfigSettings().minimumFetchIntervalInMilliseconds));
        current.SetDefaults(remoteConfigParameterDefaultValues(),
                            [](platform::TaskStatus) { FetchRemoteConfigParameters(); });
    });
}

void FirebaseHelper::FetchRemoteConfigParameters() {
    DebugConsole::Log("Fetching data...");
    platform::RemoteConfig::Current().Fetch(FetchComplete);
}

void FirebaseHelper::FetchComplete(platform::TaskStatus fetchTask) {
    // The task status is only logged; what happens next depends on lastFetchStatus below.
    switch (fetchTask) {
        case platform::TaskStatus::Canceled:
            DebugConsole::LogWarning("Fetch canceled.");
            break;
        case platform::TaskStatus::Faulted:
            DebugConsole::LogWarning("Fetch encountered an error.");
            break;
        case platform::TaskStatus::Completed:
            DebugConsole::Log("Fetch completed successfully!");
            break;
    }
    platform::RemoteConfig& remoteConfig = platform::RemoteConfig::Current();
    const platform::ConfigInfo info = remoteConfig.Info();
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Success:
            // Fetched values take effect only on activation, so the flag is set in this callback,
            // after the listing has run. Code that waits for the flag, such as
            // ShouldRunServerTimeCheck, then starts with the activation finished.
            remoteConfig.Activate([](const platform::TaskResult<bool>&) {
                OnRemoteConfigFetchSuccessful();
                hasRemoteConfigLoadedOrBeenAttempted = true;
            });
            DebugConsole::Log("Remote data loaded and ready (last fetch time " + UtcText(info.fetchTime) +
                              ").");
            break;
        case platform::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case platform::FetchFailureReason::Throttled:
                    DebugConsole::Log("Fetch throttled until " + UtcText(info.throttledEndTime));
                    break;
                case platform::FetchFailureReason::Error:
                    DebugConsole::LogWarning("Fetch failed for unknown reason");
                    break;
                case platform::FetchFailureReason::Invalid:
                    break;
            }
            // A failed fetch still counts as attempted; otherwise code waiting on the flag would
            // stay blocked. Reads go on with the values already active or the defaults.
            hasRemoteConfigLoadedOrBeenAttempted = true;
            break;
        case platform::LastFetchStatus::Pending:
            DebugConsole::Log("Latest Fetch call still pending.");
            hasRemoteConfigLoadedOrBeenAttempted = true;
            break;
    }
}

void FirebaseHelper::OnRemoteConfigFetchSuccessful() {
    for (const auto& [key, defaultValue] : remoteConfigParameterDefaultValues()) {
        if (key == "world_publish_schedule" || key == "world_publish_schedule_DEBUG") continue;
        const std::string& name = key;
        // Only the type of the default matters to this visitor: it selects the getter that reads
        // the same kind, and what is not a double, string or bool goes to the long getter.
        const std::string active = std::visit(
            [&name](const auto& boxed) -> std::string {
                using Kind = std::decay_t<decltype(boxed)>;
                if constexpr (std::is_same_v<Kind, double>) {
                    return TextForm(GetActiveDoubleParameterValue(name));
                } else if constexpr (std::is_same_v<Kind, std::string>) {
                    return GetActiveStringParameterValue(name);
                } else if constexpr (std::is_same_v<Kind, bool>) {
                    return TextForm(GetActiveBoolParameterValue(name));
                } else {
                    return TextForm(GetActiveLongParameterValue(name));
                }
            },
            defaultValue);
        DebugConsole::Log("Remote Config Parameter: " + key + "  = " + active +
                          " (default = " + DefaultText(defaultValue) + ")");
    }
}

// ---- Typed reads --------------------------------------------------------------

double FirebaseHelper::GetActiveDoubleParameterValue(std::string_view key) {
    return ActiveValue<double>(key, "double", &platform::RemoteConfig::GetDouble);
}

std::string FirebaseHelper::GetActiveStringParameterValue(std::string_view key) {
    return ActiveValue<std::string>(key, "string", &platform::RemoteConfig::GetString);
}

std::int64_t FirebaseHelper::GetActiveLongParameterValue(std::string_view key) {
    return ActiveValue<std::int64_t>(key, "long", &platform::RemoteConfig::GetLong);
}

bool FirebaseHelper::GetActiveBoolParameterValue(std::string_view key) {
    return ActiveValue<bool>(key, "bool", &platform::RemoteConfig::GetBool);
}

// False outside a development build, whatever the debug switch says, so the 12-hour fetch interval
// holds there.
bool FirebaseHelper::IsEditorAndDebugMode() {
    return BuildSettings::kDevelopmentBuild && DebugConsole::IsDebugModeOn();
}

// ---- Accessors ------------------------------------------------------------------

float FirebaseHelper::GetPlaySpeedupFactorIncrement() {
    // There is no fixed debug value here: the remote number is used, and clamped, in debug mode
    // too.
    return std::clamp(RemoteTuning("play_speedup_factor_increment"), 0.0f, 1.0f);
}

float FirebaseHelper::GetActiveBetaTestingPopupProbability() {
    if (DebugConsole::IsDebugModeOn()) return 1.0f;
    return RemoteTuning("beta_testing_popup_probability");
}

float FirebaseHelper::GetSpinRewardProbability() {
    return DebugOrClamped("spin_reward_probability", 0.55f, 1.0f);
}

float FirebaseHelper::GetLaserRewardProportion() {
    return DebugOrClamped("laser_reward_proportion", 0.42f, 1.0f);
}

float FirebaseHelper::GetInfiniteLaserRewardProportion() {
    return DebugOrClamped("infinite_laser_reward_proportion", 0.4f, 1.0f);
}

float FirebaseHelper::GetPregameBoosterRewardProportion() {
    return DebugOrClamped("pregame_booster_reward_proportion", 0.07f, 1.0f);
}

// Unlike the proportions above, this one may go up to 33: a remote 40 gives 33.
float FirebaseHelper::GetLevelCompletionRewardThreshold() {
    return DebugOrClamped("level_completion_reward_threshold", 0.5f, 33.0f);
}

std::string FirebaseHelper::GetInstagramUrl() {
    std::string url = GetActiveStringParameterValue("instagram_url");
    // The remote text may be anything, so a malformed one is replaced by the built-in address. The
    // table's default is the same constant, so callers get that address before Firebase is ready
    // too.
    if (IsWellFormedHttpsUrl(url)) return url;
    DebugConsole::LogWarning("instagram_url is not a well-formed https:// address; using the default");
    return kDefaultInstagramUrl;
}

bool FirebaseHelper::IsButterflyEventsEnabled() {
    return DebugOnOrRemote("is_butterfly_events_enabled");
}

// Debug mode does not switch this flag on; it follows the remote value alone, as
// IsWelcomeBackGiftEnabled does.
bool FirebaseHelper::ShowHardLevelsVisualization() {
    return GetActiveBoolParameterValue("show_hard_levels_visualization");
}

bool FirebaseHelper::SpreadOutDailyPuzzleRewards() {
    return DebugOnOrRemote("spread_out_daily_puzzle_rewards");
}

bool FirebaseHelper::IsWelcomeBackGiftEnabled() {
    return GetActiveBoolParameterValue("enable_welcome_back_gift");
}

bool FirebaseHelper::IsLongAimlineSupportEnabled() {
    return DebugOnOrRemote("enable_long_aimline_support");
}

bool FirebaseHelper::IsStarterPackEnabled() {
    return DebugOnOrRemote("enable_starter_pack");
}

bool FirebaseHelper::IsMeteorBoosterEnabled() {
    return DebugOnOrRemote("enable_meteor_booster");
}

bool FirebaseHelper::IsTreasureQuestEnabled() {
    return DebugOnOrRemote("is_treasure_quest_enabled");
}

bool FirebaseHelper::IsChampionsLeagueEnabled() {
    return DebugOnOrRemote("enable_champions_league");
}

bool FirebaseHelper::IsStarRaceEnabled() {
    return DebugOnOrRemote("enable_star_race");
}

std::int64_t FirebaseHelper::GetChampionsLeagueHighScoreCutOff() {
    const std::int64_t value = GetActiveLongParameterValue("champions_league_high_score_cut_off");
    // Zero and negative values all become -1, which gives callers a single value for no cut-off: 0
    // and -7 both give -1, while 5000 stays 5000.
    return value <= 0 ? -1 : value;
}

bool FirebaseHelper::IsChampionsLeagueHighScoreCutOffEnabled() {
    return GetChampionsLeagueHighScoreCutOff() > 0;
}
