/*
 * Writes the input to the files in which the local platform services keep their state, then uses
 * the services as the game does. The file is written before the service starts, so the service has
 * to cope with whatever it finds. Require covers what must work regardless of the old content: a
 * new notification is pending, a new score is stored, a new key reads back.
 */
#include "local_service_readers.h"

#include <chrono>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_testing/game_run.h"
#include "platform/attribution/attribution.h"
#include "platform/attribution/local_attribution.h"
#include "platform/game_services/cloud_key_value_store.h"
#include "platform/game_services/local_cloud_key_value_store.h"
#include "platform/game_services/local_game_services.h"
#include "platform/game_services/local_leaderboards.h"
#include "platform/notifications/local_notifications.h"
#include "platform/notifications/notifications.h"
#include "platform/purchasing/local_purchasing.h"
#include "platform_readers.h"
#include "progress/progress_manager.h"
#include "reader_drivers.h"
#include "screens/ui_settings_script.h"
#include "services/cloud_save_manager.h"
#include "services/google_play_saved_games_helper.h"

namespace reader_fuzzing {

void FeedNotificationsFile(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::LocalNotifications::kStateFile, input);
    platform::LocalNotifications notifications;
    platform::Notifications::Install(&notifications);
    notifications.PermissionStatus();
    notifications.Pending();
    // Scheduling rewrites the file with every pending entry's delivery texts.
    platform::LocalNotification next;
    next.channelId = "fuzz";
    next.title = "Fuzz";
    // An hour ahead keeps the entry from falling due before the check that it is pending.
    next.deliveryTime = std::chrono::system_clock::now() + std::chrono::hours(1);
    notifications.Schedule(next);
    Require(!notifications.Pending().empty(), "a scheduled notification is pending");
    notifications.OpenSettings();
    run.Step();
    notifications.CancelAll();
    Require(notifications.Pending().empty(), "nothing is pending after a cancel");
    // The service was declared after the run and is destroyed before it, so the shared pointer is
    // cleared first; otherwise the run's teardown could reach a dead object.
    platform::Notifications::Install(nullptr);
}

void FeedPurchasesFile(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::LocalPurchasing::kTransactionsFile, input);
    // Called for its effect, so that the progress store is in place before the purchase is made.
    ProgressManager::Instance();
    // The purchase takes the next transaction number.
    StartStoreAndBuyLasers(run);
}

void FeedCloudLeaderboards(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::LocalGameServices::kLeaderboardsFile, input);
    platform::LocalGameServices services;
    services.Authenticate(nullptr);
    // A frame passes after the sign-in before the service is used, as the answer may arrive in a
    // later frame. No callback waits for it.
    run.Step();
    services.ShowLeaderboardUI("stars");
    bool reported = false;
    // The callback sets a local variable by reference and has to have run by the end of the next
    // step.
    services.ReportScore("stars", 120, [&](bool succeeded) { reported = succeeded; });
    run.Step();
    Require(reported, "a score is reported into any leaderboards file");
    // Read from the file and not through the service, which shows that the score was really
    // stored.
    const auto boards = platform::LocalLeaderboards::Read(platform::LocalGameServices::kLeaderboardsFile);
    const auto stars = boards.find("stars");
    // The board is looked up before its fields are read. Its report count is at least 1 and not
    // exactly 1, since the input may already hold earlier reports.
    Require(stars != boards.end() && stars->second.lastScore == 120 && stars->second.reports >= 1,
            "the reported score is in the file");
}

void FeedCloudDescriptionAndKeyValues(std::string_view input) {
    // One input serves two files: the first line becomes the saved game's description, the rest
    // the key-value store.
    const auto [description, keyValues] = SplitAtFirstLine(input);
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(
        platform::LocalGameServices::DescriptionFileOf(GooglePlaySavedGamesHelper::saveGameFileName), description);
    run.dataFolder().WriteRaw(platform::LocalCloudKeyValueStore::kFile, keyValues);

    platform::LocalGameServices services;
    services.Authenticate(nullptr);
    run.Step();
    // Opening the saved game comes after the sign-in and a frame, with the description file
    // already in place for it to find.
    services.OpenSavedGame(GooglePlaySavedGamesHelper::saveGameFileName, nullptr);
    run.Step();

    platform::LocalCloudKeyValueStore store;
    platform::CloudKeyValueStore::Install(&store);
    ProgressManager::Instance();
    CloudSaveManager* manager = engine::GameObject::Create("CloudSave")->AddComponent<CloudSaveManager>();
    // The same key is announced under three reasons, so the handler's branches for them meet the
    // same stored value.
    for (const auto reason : {platform::CloudChangeReason::AccountChange, platform::CloudChangeReason::InitialSyncChange,
                              platform::CloudChangeReason::ServerChange})
        manager->OnCloudChange({"cloudProgress"}, reason);
    // A missing key is passed on as empty text, so the conflict code also has to handle a value
    // that is no progress record.
    manager->ResolveConflictForCloudProgress(store.GetString("cloudProgress").value_or(""), "fuzz");
    // Writes the key's own number back, or 0 when it has none, so the key exists for the
    // comparison below.
    store.SetInt("highestLevelStarted", store.GetInt("highestLevelStarted").value_or(0));
    Require(store.Synchronize(), "the store's keys are written back");
    // A second store made after the synchronisation has nothing in memory from the first, so a
    // match shows that the number went through the file.
    platform::LocalCloudKeyValueStore reread;
    Require(reread.GetInt("highestLevelStarted") == store.GetInt("highestLevelStarted"),
            "a written key reads back");
    platform::CloudKeyValueStore::Install(nullptr);
}

void FeedAttributionId(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw(platform::LocalAttribution::kDeviceIdFile, input);
    platform::LocalAttribution attribution;
    platform::Attribution::Install(&attribution);
    ProgressManager::Instance();
    // Built while the attribution service is installed, so that the id from the input can be part
    // of the text.
    const std::string info = UISettingsScript::TechnicalInfoText();
    // The popup's text box: wrapped at its width.
    engine::RectTransform* box = engine::GameObject::Create("TechnicalInfo")->AddComponent<engine::RectTransform>();
    box->SetSizeDelta({600, 400});
    engine::Text* text = box->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetText(info + "\n\n(tap to copy)");
    // Height and layout are asked for just to run the text code over whatever the id contains; the
    // results are dropped.
    text->preferredHeight();
    text->layout();
    platform::Attribution::Install(nullptr);
}

}  // namespace reader_fuzzing
