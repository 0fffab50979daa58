/*
 * Feeds progress, consent and reset-code input to the game's managers and checks the state they
 * end up in. Each Feed function starts a fresh GameRun, writes its files, and only then asks for
 * the manager's Instance(), because the checks that follow expect those files to have been read by
 * then. What the manager holds is then compared with fixed ranges, with the raw input and with
 * what was written back to disk. A failed check aborts through Require.
 */
#include "store_readers.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "engine/testing/log_capture.h"
#include "game_testing/game_run.h"
#include "progress/progress_data_ranges.h"
#include "progress/progress_manager.h"
#include "reader_drivers.h"
#include "map/map_manager.h"
#include "map/world_template.h"
#include "screens/ui_settings_script.h"
#include "services/consent_manager.h"

namespace reader_fuzzing {
namespace {

using Ranges = progress_records::ProgressDataRanges;

// The order matters: the first input byte modulo 3 is cast to this type, so 'a' (97) gives 1,
// Backup. Reordering the values changes what existing inputs test.
enum class ProgressSource { Main, Backup, OlderVersion };

// The upper bound of activeLevel is inclusive, so kMaxLevels itself passes. Scores, counters and
// highestLevelStarted are only required not to be negative.
void RequireRecordInRange(const ProgressManager::ProgressData& record) {
    Require(record.levels.size() <= Ranges::kMaxLevels, "the level list is bounded");
    for (const ProgressManager::LevelData& level : record.levels) {
        Require(level.stars >= 0 && level.stars <= 3 && level.highScore >= 0, "level records are in range");
    }
    Require(record.activeLevel >= 0 && record.activeLevel <= static_cast<int>(Ranges::kMaxLevels) &&
                record.highestLevelStarted >= 0 && record.championsLeagueHighScore >= 0 &&
                record.laserCount >= 0 && record.spinCount >= 0 && record.meteorCount >= 0,
            "level numbers, scores and counters are in range");
}

}  // namespace

void FeedProgressStore(std::string_view input) {
    if (input.empty()) return;
    const auto source = static_cast<ProgressSource>(static_cast<unsigned char>(input.front()) % 3);
    const std::string text(input.substr(1));
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    // Must exist before the store starts, since the load message looked up below is logged during
    // that start.
    engine::testing::LogCapture log;
    switch (source) {
        case ProgressSource::Main:
            run.dataFolder().WriteRaw("data.json", text);
            break;
        case ProgressSource::Backup:
            run.dataFolder().WriteRaw("data_backup.json", text);
            break;
        case ProgressSource::OlderVersion:
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the store starts; binary mode keeps its bytes unchanged.
            std::ofstream(run.documentsFolder() / "progress.txt", std::ios::binary) << text;
            break;
    }

    ProgressManager* store = ProgressManager::Instance();
    Require(store != nullptr, "the store starts");
    RequireRecordInRange(store->progress);
    // This message is the only sign used here that the main file was accepted. If its wording
    // changes in the store, it has to change here too, or good main files will be taken for
    // rejected ones.
    const bool mainLoaded = log.Contains("Successfully read progress file");
    // An empty main file is exempt, as it has no content to preserve.
    if (source == ProgressSource::Main && !mainLoaded && !text.empty()) {
        Require(run.dataFolder().ReadRaw("data.json.corrupt") == text, "a main file not loaded is kept");
    }
    if (!mainLoaded) {
        // The fallback's record is written, and reads back as itself; the
        // active level is derived after the write.
        auto written =
            engine::FromJsonText<ProgressManager::ProgressData>(run.dataFolder().ReadRaw("data.json"));
        Require(written.ok(), "the written file parses");
        // Copying the held active level over the parsed one takes that field out of the
        // comparison, so any other difference between disk and memory still fails.
        written.value().activeLevel = store->progress.activeLevel;
        Require(written.value() == store->progress, "the written file holds the loaded record");
    }
    // The results are dropped; the calls show whether a record that passed the range checks can
    // also be queried.
    store->GetNextStarBorder(store->GetTotalStarCount());
    store->GetStarCount(store->GetActiveLevel());
    store->GetHighestCompletedLevel();
}

void FeedConsentFile(std::string_view input) {
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw("consentData.json", input);

    ConsentManager* consent = ConsentManager::Instance();
    Require(consent != nullptr, "the consent manager starts");
    // Whether the manager set the file aside decides which promises apply below.
    const bool kept =
        std::filesystem::exists(run.dataFolder().PathOf(ConsentManager::damagedConsentDataFileName));
    for (const auto* item : {&consent->consentData.adConsent, &consent->consentData.analyticsConsent,
                             &consent->consentData.agePrivacyAndTermsConsent}) {
        // Checked before the dereference on the next line. An empty status means no answer and is
        // allowed.
        Require(item->has_value(), "the record holds its three items");
        const std::string& status = (*item)->consentStatus;
        Require(status.empty() || status == "yes" || status == "no", "a status is an answer or none");
    }
    if (kept) {
        Require(run.dataFolder().ReadRaw(ConsentManager::damagedConsentDataFileName) == input,
                "the damaged file is kept as it was");
        Require(!consent->AnalyticsConsentCountsAsGiven(), "a damaged file never turns collection on");
    } else {
        // The raw input is parsed again here, so the manager's analytics status is compared with
        // what the file itself says. A file that does not parse, or has no analytics item, should
        // have been set aside and fails here.
        auto parsed = engine::FromJsonText<ConsentManager::ConsentData>(input);
        Require(parsed.ok() && parsed.value().analyticsConsent &&
                    parsed.value().analyticsConsent->consentStatus == consent->GetAnalyticsConsentStatus(),
                "a file that was not kept was read as it stands");
    }
    if (consent->GetAnalyticsConsentStatus() == "no")
        Require(!consent->AnalyticsConsentCountsAsGiven(), "a refusal stands");
}

// Only the first line may turn analytics collection on. With the input "no\nyes" the yes belongs
// to the ad consent file, so AnalyticsConsentCountsAsGiven() must stay false.
void FeedOlderConsentFiles(std::string_view input) {
    const auto [consentOutcome, adConsentOutcome] = SplitAtFirstLine(input);
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    std::ofstream(run.documentsFolder() / ConsentManager::coronaConsentFileName, std::ios::binary) << consentOutcome;
    std::ofstream(run.documentsFolder() / ConsentManager::coronaAdConsentFileName, std::ios::binary)
        << adConsentOutcome;

    ConsentManager* consent = ConsentManager::Instance();
    Require(consent != nullptr, "the consent manager starts");
    const std::string status = consent->GetAnalyticsConsentStatus();
    Require(status.empty() || status == "yes" || status == "no", "a status is an answer or none");
    // Only a file that says yes somewhere can carry consent over.
    if (consentOutcome.find("true") == std::string_view::npos &&
        consentOutcome.find("yes") == std::string_view::npos)
        Require(!consent->AnalyticsConsentCountsAsGiven(), "an older file without a yes never turns collection on");
    // The older files alone were written above, so a readable consentData.json here must come from
    // the migration.
    auto written = engine::FromJsonText<ConsentManager::ConsentData>(run.dataFolder().ReadRaw("consentData.json"));
    Require(written.ok() && written.value().analyticsConsent &&
                written.value().analyticsConsent->consentStatus == status,
            "the migrated answers are written as they are held");
}

void FeedResetCode(std::string_view input) {
    const auto [typed, data] = SplitAtFirstLine(input);
    game_testing::GameRun run;
    engine::Log::SetStderrEnabled(false);
    run.dataFolder().WriteRaw("data.json", data);
    ProgressManager* store = ProgressManager::Instance();
    Require(store != nullptr, "the store starts");
    // A map as long as the shipped one, so every level's code is tried.
    constexpr int kLevels = 800;
    MapManager* map = engine::GameObject::Create("GameManager")->AddComponent<MapManager>();
    WorldTemplate world;
    // The optional list has to be created before anything is pushed through it. One world then
    // holds all the levels, named LevelPlaceholder1 to LevelPlaceholder800.
    world.children.emplace();
    for (int k = 0; k < kLevels; ++k) world.children->push_back({"LevelPlaceholder" + std::to_string(k + 1), 0, 0});
    map->worldPrefabs = {world};

    // Text that does not form a code ends the run here, before the store is asked about it.
    const std::optional<std::int64_t> code = UISettingsScript::ParseResetCode(typed);
    if (!code) return;
    const int level = store->CheckAndValidateResetProgressCode(*code);
    // With 800 levels the accepted results run from -1 to 799. Only those above 0 go on to build a
    // reset progress.
    Require(level >= -1 && level < kLevels, "a code names a level of the map or none");
    if (level > 0) store->ConstructResetProgress(level);
}

}  // namespace reader_fuzzing
