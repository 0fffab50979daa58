#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "engine/testing/killed_child.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_data_folder.h"
#include "engine/ui/button.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"
#include "services/consent_data.h"
#include "services/consent_manager.h"
#include "services/ui_consent_view_script.h"

// The game plays, is killed at a random moment, and one file of its data
// folder is damaged before the next start, over and over. Every start must
// come up, keep the damaged file, keep the progress of the files left intact,
// and keep analytics off for the player who declined it.
namespace {

constexpr int kRunsPerShard = 25;
constexpr int kFramesToMenu = 120;
constexpr int kPlayFrames = 600;
// The kill lands within this much of the child's start-up report: long
// enough for the level to come to rest and be saved in some of the runs.
constexpr std::chrono::microseconds kLongestPlay{1'200'000};

// What a start reports before it plays on.
enum StartReport : std::int64_t {
    kStarted = 1,
    kNoMenu,
    kProgressLost,
    kDamagedFileLost,
    kAnalyticsOn,
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One damage of the kinds a disk, a crash or an editor leaves behind.
std::string Damaged(std::string text, std::mt19937& random) {
    const auto pick = [&random](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    switch (pick(4)) {
        case 0:  // cut short
            return text.substr(0, pick(text.size() + 1));
        case 1:  // one flipped byte
            if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
            return text;
        case 2: {  // a number replaced by a huge one
            const std::size_t digit = text.find_first_of("0123456789", pick(text.size() + 1));
            if (digit == std::string::npos) return text + "99999999999999999999";
            const std::size_t end = text.find_first_not_of("0123456789", digit);
            const char* huge[] = {"2147483647", "-2147483648", "9223372036854775807", "99999999999999999999"};
            return text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                                huge[pick(4)]);
        }
        default: {  // deep nesting at a value
            const std::size_t colon = text.find(':', pick(text.size() + 1));
            const std::string deep = std::string(20000, '[') + std::string(20000, ']');
            if (colon == std::string::npos) return deep;
            return text.insert(colon + 1, deep + ",");
        }
    }
}

// The files a damage may hit: the game's own that it reads back, not the
// copies it kept nor the event logs it only appends to (the test reads those).
std::vector<std::filesystem::path> DamageableFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with('.') || name.find(".corrupt") != std::string::npos ||
            name.ends_with(".jsonl"))
            continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool AnyKeptCopyHolds(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string kept = entry.path().filename().string();
        if (kept.starts_with(name + ".corrupt") && entry.is_regular_file() && ReadAll(entry.path()) == text)
            return true;
    }
    return false;
}

// What the next start must show, worked out before it runs.
struct Expectation {
    // Stars per level of an intact progress file; none when it was damaged.
    std::optional<std::vector<int>> stars;
    // The damaged file and what it holds now.
    std::string damagedName;
    std::string damagedText;
};

StartReport CheckStart(const std::filesystem::path& folder, const Expectation& expect,
                       const engine::testing::LogCapture& log) {
    ProgressManager* progress = ProgressManager::Instance();
    if (expect.stars) {
        for (std::size_t i = 0; i < expect.stars->size(); ++i) {
            if (progress->GetStarCount(static_cast<int>(i) + 1) < (*expect.stars)[i]) return kProgressLost;
        }
    }
    // A damaged store or consent file was either read as it stands or kept.
    const std::pair<const char*, const char*> keeping[] = {
        {"data.json", "Successfully read progress file"},
        {"consentData.json", "Successfully read Consent file"}};
    for (const auto& [name, readLine] : keeping) {
        if (expect.damagedName == name && !log.Contains(readLine) &&
            !AnyKeptCopyHolds(folder, name, expect.damagedText) && !expect.damagedText.empty())
            return kDamagedFileLost;
    }
    if (ConsentManager::Instance()->AnalyticsConsentCountsAsGiven()) return kAnalyticsOn;
    return kStarted;
}

// The child: starts the game over the folder, reports how the start went,
// then plays a level, tapping shots, until it is killed.
void StartAndPlay(const std::filesystem::path& folder, const Expectation& expect, unsigned seed,
                  const engine::testing::ChildReport& report) {
    game_testing::GameRun game;
    engine::Log::SetStderrEnabled(false);
    engine::Storage::SetDataFolder(folder);
    // A catalogue of a few small levels: each start sets its level up quickly.
    engine::Resources::SetAssetsFolder(POMBERLY_TEST_FIXTURES "/levels/basic");
    engine::testing::LogCapture log;
    game.Launch();
    // A start without progress asks for the terms first, as a first launch does.
    const bool atMenu = game.StepUntil(
        [] {
            if (auto* terms = engine::GameObject::FindObjectOfType<UIConsentViewScript>()) {
                if (engine::Button* accept = terms->actionButton.Get()) accept->Click();
            }
            return engine::SceneManager::ActiveSceneName() == std::string("Menu");
        },
        kFramesToMenu);
    if (!atMenu) {
        report(kNoMenu);
        return;
    }
    report(CheckStart(folder, expect, log));
    GameManager::instance->GoToScene("Play");
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(120, 420);
    std::uniform_real_distribution<float> y(300, 480);
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        if (frame % 30 == 0) {
            const float atX = x(random);
            const float atY = y(random);
            engine::Input::Queue({engine::PointerEvent::Kind::Down, atX, atY});
            engine::Input::Queue({engine::PointerEvent::Kind::Up, atX, atY});
        }
        game.Step();
    }
}

// A player who has played level 1, accepted the terms and declined analytics.
void WriteDecliningPlayer(const std::filesystem::path& folder) {
    progress_records::ProgressData progress;
    progress.highestLevelStarted = 1;
    progress.activeLevel = 1;
    progress.laserCount = 2;
    WriteAll(folder / "data.json", engine::ToJsonText(progress));
    const auto answer = [](const char* status) {
        ConsentVariable item;
        item.consentStatus = status;
        return item;
    };
    ConsentData consent;
    consent.adConsent = answer("no");
    consent.analyticsConsent = answer("no");
    consent.agePrivacyAndTermsConsent = answer("yes");
    WriteAll(folder / "consentData.json", engine::ToJsonText(consent));
    WriteAll(folder / "analytics_client.json", R"({"collectionEnabled":false})");
    // Remote values with a publish schedule and level overrides, and the local
    // services' settings, so that their readers meet damage too.
    WriteAll(folder / "remote_config.json",
             R"({"world_publish_schedule":"{\"worldPublishSchedule\":[{\"publishDate\":\"2024-03-01\",)"
             R"(\"totalWorldsPublished\":10}]}","level_parameter_overrides":"{\"levels\":[{\"level\":2,)"
             R"(\"numColors\":3}]}"})");
    WriteAll(folder / "services.json", R"({"cloudFunctions":{"serverUnixTimestamp":{"offsetSeconds":30}}})");
}

class KillAndCorruptSoak : public ::testing::TestWithParam<unsigned> {};

TEST_P(KillAndCorruptSoak, EveryStartComesUpKeepsWhatWasDamagedAndNeverCollects) {
    engine::testing::TempDataFolder scratch;
    const std::filesystem::path folder = scratch.path() / "soak";
    std::filesystem::create_directories(folder);
    WriteDecliningPlayer(folder);
    std::mt19937 random(GetParam());
    int killed = 0;

    for (int run = 0; run < kRunsPerShard; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + " of seed " + std::to_string(GetParam()));
        Expectation expect;
        if (run > 0) {
            const auto files = DamageableFiles(folder);
            ASSERT_FALSE(files.empty());
            const std::filesystem::path victim =
                files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(random)];
            expect.damagedName = victim.filename().string();
            expect.damagedText = Damaged(ReadAll(victim), random);
            WriteAll(victim, expect.damagedText);
        }
        if (expect.damagedName != "data.json") {
            auto progress =
                engine::FromJsonText<progress_records::ProgressData>(ReadAll(folder / "data.json"));
            ASSERT_TRUE(progress.ok()) << "an intact progress file reads: " << progress.error();
            std::vector<int> stars;
            for (const auto& level : progress.value().levels) stars.push_back(level.stars);
            expect.stars = stars;
        }
        const auto killAfter = std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, kLongestPlay.count())(random));
        const unsigned playSeed = static_cast<unsigned>(random());
        const auto child = engine::testing::RunChildUntilKilled(
            [&](const engine::testing::ChildReport& report) {
                StartAndPlay(folder, expect, playSeed, report);
            },
            killAfter, true);

        ASSERT_TRUE(child.signal == SIGKILL || (child.signal == 0 && child.exitStatus == 0))
            << "the game ended by signal " << child.signal << ", status " << child.exitStatus
            << " after damage to " << expect.damagedName;
        ASSERT_FALSE(child.reports.empty()) << "the start never reported";
        killed += child.signal == SIGKILL ? 1 : 0;
        EXPECT_EQ(child.reports.front(), kStarted) << "after damage to " << expect.damagedName;
    }
    std::cout << "[ soak     ] " << killed << " of " << kRunsPerShard << " runs killed; the folder holds";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::cout << " " << entry.path().filename().string();
    std::cout << "\n";
    // Nothing was ever collected for the player who declined; attribution
    // may only have counted an anonymised user.
    const auto analytics = folder / "analytics.jsonl";
    EXPECT_TRUE(!std::filesystem::exists(analytics) || ReadAll(analytics).empty()) << ReadAll(analytics);
    std::istringstream attribution(std::filesystem::exists(folder / "attribution.jsonl")
                                       ? ReadAll(folder / "attribution.jsonl")
                                       : std::string());
    for (std::string line; std::getline(attribution, line);) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(event.is_object() && event.value("anonymized", false)) << "attribution.jsonl: " << line;
    }
}

// Eight shards of 25 runs, so that ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Seeds, KillAndCorruptSoak,
                         ::testing::Values(11u, 23u, 37u, 59u, 71u, 83u, 97u, 101u));

}  // namespace
