/*
 * Puts one fuzz input in place as a settings file, a cache file or a cloud reply, then runs the
 * game's platform services on it. Each Feed function builds its own GameRun, places the input
 * before the service that reads it starts work, and steps the run so that asynchronous answers can
 * arrive. Objects handed to an Install call live on a function's stack, so they are uninstalled
 * before that function returns. Only the analytics reader checks a promise with Require; the
 * others exercise the code without judging its results.
 */
#include "platform_readers.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "frame/firebase_helper.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/local_analytics.h"
#include "platform/cloud_functions/cloud_functions.h"
#include "platform/cloud_functions/fake_cloud_functions.h"
#include "platform/cloud_functions/local_cloud_functions.h"
#include "platform/game_services/local_game_services.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/remote_config/remote_config.h"
#include "platform/services_settings.h"
#include "progress/progress_manager.h"
#include "reader_drivers.h"
#include "services/iap_manager.h"

namespace reader_fuzzing {
namespace {

// What the game reads of the remote values: the publish schedule, the
// release countdown and the level overrides.
void ReadWhatTheGameReads() {
    FirebaseHelper::GetSanityCheckedWorldPublishSchedule();
    FirebaseHelper::GetScheduledNumberOfPublishedWorldsAtLastServerTimeCheck();
    FirebaseHelper::GetSecondsToNextWorldPublish();
    FirebaseHelper::GetSanityCheckedLevelParameterOverrides();
}

// A server time check answered by the given cloud functions.
void CheckServerTime(game_testing::GameRun& run, platform::CloudFunctions& functions) {
    // The check is answered through the installed functions, so they go in first, and the progress
    // manager is made before the answer can arrive.
    platform::CloudFunctions::Install(&functions);
    ProgressManager::Instance();
    FirebaseHelper::ServerTimeCheckAsync(true);
    run.Step(2);
    ProgressManager::Instance()->WasUserDeviceClockAtRightTimeAtLastCheck();
    // The caller owns the functions object, and the installed pointer would dangle once that
    // caller returns.
    platform::CloudFunctions::Install(nullptr);
}

}  // namespace

void StartStoreAndBuyLasers(game_testing::GameRun& run) {
    engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
    run.Step(3);
    // The purchase goes through the static instance, and is left out if that is still null after
    // the first steps.
    if (IAPManager::instance != nullptr)
        IAPManager::instance->PurchaseProduct(
            IAPManager::ProductId("laser10"), [] {}, "Fuzz");
    run.Step(3);
}

void FeedRemoteConfig(std::string_view input) {
    if (input.empty()) return;
    // An odd first byte picks the cache file, an even one the remote file: '1' is 49 and lands in
    // the cache, '0' is 48 and does not. A one-byte input leaves the chosen file empty.
    const bool cache = static_cast<unsigned char>(input.front()) % 2 == 1;
    const std::string text(input.substr(1));
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(
        cache ? platform::LocalRemoteConfig::kCacheFile : platform::LocalRemoteConfig::kRemoteFile, text);
    platform::LocalRemoteConfig config;
    platform::RemoteConfig::Install(&config);
    // The same reads run before the fetch and after the activation, so the values are met in both
    // states.
    ReadWhatTheGameReads();
    // A day's throttle from the cached fetch time, then the fetch itself.
    config.SetConfigSettings({0, 24ULL * 3600 * 1000}, nullptr);
    config.Fetch(nullptr);
    config.Activate(nullptr);
    run.Step(3);
    ReadWhatTheGameReads();
    platform::RemoteConfig::Install(nullptr);
}

void FeedServicesFile(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::ServicesSettings::kFile, input);
    platform::LocalCloudFunctions functions;
    CheckServerTime(run, functions);
    // The game services read the same file at every step.
    platform::LocalGameServices services;
    services.Authenticate(nullptr);
    run.Step();
    services.OpenSavedGame("PB_SaveGame", nullptr);
    services.ReportScore("stars", 1, nullptr);
    run.Step();
    // The local store reads the same file.
    StartStoreAndBuyLasers(run);
}

void FeedCloudFunctionsReply(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    platform::FakeCloudFunctions functions;
    // Input that does not parse is still sent, as a completed call without a value, so the time
    // check meets that case as well as odd JSON.
    auto reply = engine::ParseJson(input);
    functions.replies.SetStanding(platform::CallResult::Completed(
        reply.ok() ? std::optional<engine::Json>(reply.value()) : std::nullopt));
    CheckServerTime(run, functions);
}

void FeedAnalyticsSettings(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::LocalAnalytics::kClientFile, input);
    // Reset once the file is in place, so that state left by an earlier input cannot decide
    // whether this event is logged.
    platform::Analytics::ResetRunState();
    platform::Analytics::Current().LogEvent("FuzzProbe", {});
    // The check runs one way: an events file demands a true collectionEnabled, and a missing key
    // counts as false, but no events file is never an error.
    if (engine::Storage::Exists(platform::LocalAnalytics::kEventsFile)) {
        auto parsed = engine::ParseJson(input);
        Require(parsed.ok() && parsed.value().is_object() && parsed.value().value("collectionEnabled", false),
                "events are written only when the settings say collection is on");
    }
    platform::Analytics::ResetRunState();
}

}  // namespace reader_fuzzing
