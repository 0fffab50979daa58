/*
 * Sets a cloud copy made from the input against a local progress record and lets the save manager
 * sync them. Afterwards the cloud file is either untouched or equal to the local record, and a
 * replacement in either direction needs a strictly higher progress on the winning side.
 */
#include "cloud_copy_readers.h"

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "game_testing/game_run.h"
#include "platform/game_services/local_game_services.h"
#include "progress/progress_manager.h"
#include "reader_drivers.h"
#include "services/cloud_save_manager.h"
#include "services/google_play_saved_games_helper.h"

namespace reader_fuzzing {

void FeedCloudCopy(std::string_view input) {
    // An empty input has no first byte to pick the record with.
    if (input.empty()) return;
    // An odd byte gives the played record: '1' is 49 and plays, '0' is 48 and starts fresh.
    const bool played = static_cast<unsigned char>(input.front()) % 2 == 1;
    const std::string cloud(input.substr(1));
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    if (played) {
        // Three levels won: a local record a small cloud copy loses to.
        progress_records::ProgressData record;
        record.levels = {{"1", 3, 5000}, {"2", 2, 4000}, {"3", 1, 3000}};
        record.highestLevelStarted = 4;
        run.dataFolder().WriteRaw("data.json", engine::ToJsonText(record));
    }
    const std::string cloudFile =
        platform::LocalGameServices::DataFileOf(GooglePlaySavedGamesHelper::saveGameFileName);
    run.dataFolder().WriteRaw(cloudFile, cloud);

    ProgressManager* progress = ProgressManager::Instance();
    Require(progress != nullptr, "the store starts");
    // Taken before the save manager exists, so it is the record as it stood before the sync.
    const std::string local = progress->GetDataAsJson();
    // The manager signs in at its start, and the sign-in syncs.
    CloudSaveManager* manager = engine::GameObject::Create("CloudSave")->AddComponent<CloudSaveManager>();
    run.Step(8);
    const std::string after = run.dataFolder().ReadRaw(cloudFile);
    // An unchanged file passes without further checks, as the sync may leave the copy alone.
    if (after != cloud) {
        Require(after == local, "the cloud copy is only ever replaced by the local record");
        Require(CloudSaveManager::GetProgressHighness(local) > CloudSaveManager::GetProgressHighness(cloud),
                "the cloud copy is replaced only by a higher local record");
    }
    CloudSaveManager::GetProgressStars(cloud);
    CloudSaveManager::GetProgressLevel(cloud);
    if (manager->ShouldWeAskCloudPull()) {
        const std::string offered = manager->TakeOfferedCloudProgress();
        // Measured before the pull, which may replace the local record and leave nothing to
        // compare the offer with.
        const std::int64_t localHighness = CloudSaveManager::GetProgressHighness(progress->GetDataAsJson());
        if (manager->PullProgressFromCloudAndRestartGame()) {
            Require(CloudSaveManager::GetProgressHighness(offered) > localHighness,
                    "only a higher cloud copy is loaded");
        }
        run.Step(2);
    }
}

}  // namespace reader_fuzzing
