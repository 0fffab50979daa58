/*
 * Takes the file-backed game services through sign-in, saved games and leaderboards, and a
 * key-value store through its own file, checking both the answers and the files under cloud/.
 * Calls answer by callback on a later frame, so the fixture wraps each as one call plus one step
 * and returns the result. Sign-in has to come first, because opening, committing and reporting are
 * refused without it. services.json switches single steps to failure, while the files under cloud/
 * are the state that calls share and that a test may also edit by hand.
 */
#include "platform/game_services/local_game_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/testing/headless_game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/game_services/local_cloud_key_value_store.h"
#include "platform/game_services/local_leaderboards.h"

namespace {

using platform::GameServices;
using platform::LocalGameServices;
using platform::SavedGameMetadata;
using platform::SavedGameOpenResult;
using platform::SavedGameReadResult;

class LocalGameServicesTest : public ::testing::Test {
  protected:
    LocalGameServicesTest() { engine::Log::SetStderrEnabled(false); }

    // Runs one call and the frame that answers it.
    template <class Result, class Call>
    std::optional<Result> Answer(Call call) {
        // Result appears in the return type and cannot be deduced from the call, so the helpers
        // below name it and pass just a lambda. The callback refers to this local, so the answer
        // must come in the one Step() made here.
        std::optional<Result> answer;
        call([&answer](const Result& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered inside the call";
        game.Step();
        return answer;
    }

    // No answer reads as false, so a sign-in that never reports back fails a test just as a
    // refused one does. Commit() and Report() work the same way.
    bool SignIn() {
        return Answer<bool>([this](auto done) { services.Authenticate(done); }).value_or(false);
    }
    std::optional<SavedGameOpenResult> Open() {
        return Answer<SavedGameOpenResult>([this](auto done) { services.OpenSavedGame("PB_SaveGame", done); });
    }
    // The parameter named game hides the fixture's HeadlessGame in this helper and in Commit().
    // Answer() still steps the member.
    std::optional<SavedGameReadResult> Read(const SavedGameMetadata& game) {
        return Answer<SavedGameReadResult>([&](auto done) { services.ReadSavedGameData(game, done); });
    }
    bool Commit(const SavedGameMetadata& game, const char* description, const char* data) {
        return Answer<bool>([&](auto done) { services.CommitSavedGame(game, description, data, done); })
            .value_or(false);
    }
    bool Report(std::int64_t score, std::string_view board = "stars") {
        return Answer<bool>([&](auto done) { services.ReportScore(board, score, done); }).value_or(false);
    }

    engine::testing::HeadlessGame game;
    LocalGameServices services;
};

TEST_F(LocalGameServicesTest, SavedGameRoundTripsThroughFilesATesterCanReplace) {
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(services.IsAuthenticated());

    // Never written: opens empty.
    auto opened = Open();
    // Opening and reading a save that does not exist both succeed. Failure is kept for a refused
    // or broken call, so a first-time player does not look like an error.
    ASSERT_TRUE(opened && opened->succeeded);
    EXPECT_EQ(opened->metadata, (SavedGameMetadata{"PB_SaveGame", ""}));
    auto read = Read(opened->metadata);
    ASSERT_TRUE(read && read->succeeded);
    EXPECT_EQ(read->data, "");

    ASSERT_TRUE(Commit(opened->metadata, "Saved game at 2026-06-01 10:00:00", R"({"levels":[]})"));
    // One commit writes two files: the data under the save's name and the description beside it
    // with a suffix.
    EXPECT_EQ(game.dataFolder().ReadRaw("cloud/PB_SaveGame"), R"({"levels":[]})");
    EXPECT_EQ(game.dataFolder().ReadRaw("cloud/PB_SaveGame.description"), "Saved game at 2026-06-01 10:00:00");

    // A copy put in place by hand is what the next open and read see.
    game.dataFolder().WriteRaw("cloud/PB_SaveGame", R"({"levels":[{"stars":3}]})");
    opened = Open();
    ASSERT_TRUE(opened && opened->succeeded);
    // The hand edit replaced the data file alone, so the description is still the one from the
    // commit. The two files are read independently of each other.
    EXPECT_EQ(opened->metadata.description, "Saved game at 2026-06-01 10:00:00");
    read = Read(opened->metadata);
    ASSERT_TRUE(read && read->succeeded);
    EXPECT_EQ(read->data, R"({"levels":[{"stars":3}]})");
}

TEST_F(LocalGameServicesTest, ServicesFileMakesEachStepFailAndLeavesTheSavedGameAlone) {
    ASSERT_TRUE(SignIn());
    // This handle is taken while opening still works and is used again below, so reading and
    // writing can be made to fail without another Open().
    const SavedGameMetadata handle = Open().value_or(SavedGameOpenResult{}).metadata;
    ASSERT_TRUE(Commit(handle, "first", "kept"));

    game.dataFolder().WriteRaw("services.json", R"({"gameServices": {"openFails": true}})");
    // The fallback says succeeded, so a call that gives no answer at all fails this check instead
    // of passing as a refusal. The read check below does the same.
    EXPECT_FALSE(Open().value_or(SavedGameOpenResult{true, {}}).succeeded);

    // Each write replaces the whole file, so openFails is gone by now and one switch is tested at
    // a time.
    game.dataFolder().WriteRaw("services.json", R"({"gameServices": {"readFails": true}})");
    EXPECT_FALSE(Read(handle).value_or(SavedGameReadResult{true, "x"}).succeeded);

    game.dataFolder().WriteRaw("services.json", R"({"gameServices": {"writeFails": true}})");
    EXPECT_FALSE(Commit(handle, "second", "lost"));
    // A failed commit must touch neither file, or data and description would no longer belong
    // together.
    EXPECT_EQ(game.dataFolder().ReadRaw("cloud/PB_SaveGame"), "kept");
    EXPECT_EQ(game.dataFolder().ReadRaw("cloud/PB_SaveGame.description"), "first");

    game.dataFolder().WriteRaw("services.json", R"({"gameServices": {"scoreReportFails": true}})");
    EXPECT_FALSE(Report(10));
    // No score was reported earlier in this test, so the missing file shows that a failed report
    // creates nothing.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf("cloud/leaderboards.json")));
}

TEST_F(LocalGameServicesTest, SignInFailureLeavesThePlayerSignedOutAndEveryCallRefused) {
    game.dataFolder().WriteRaw("services.json", R"({"gameServices": {"signInFails": true}})");
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(services.IsAuthenticated());
    EXPECT_FALSE(Open().value_or(SavedGameOpenResult{true, {}}).succeeded);
    // The metadata is built by hand, since Open() gives no usable handle here. signInFails is the
    // one switch set, so these refusals come from being signed out.
    EXPECT_FALSE(Commit({"PB_SaveGame", ""}, "d", "data"));
    EXPECT_FALSE(Report(5));
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf("cloud/PB_SaveGame")));
}

TEST_F(LocalGameServicesTest, LeaderboardKeepsTheBestScoreAndSurvivesADamagedFile) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Report(120));
    ASSERT_TRUE(Report(90));
    // With 120 and then 90 reported, the best stays 120, the last becomes 90 and the count is 2.
    EXPECT_EQ(engine::Json::parse(game.dataFolder().ReadRaw("cloud/leaderboards.json")),
              engine::Json::parse(R"({"stars": {"bestScore": 120, "lastScore": 90, "reports": 2}})"));

    game.dataFolder().WriteRaw("cloud/leaderboards.json", "{broken");
    // Counting starts over after damage: 7 is now the best, although 120 was reported earlier, and
    // the broken text is kept under the .corrupt name.
    ASSERT_TRUE(Report(7));
    EXPECT_EQ(engine::Json::parse(game.dataFolder().ReadRaw("cloud/leaderboards.json")),
              engine::Json::parse(R"({"stars": {"bestScore": 7, "lastScore": 7, "reports": 1}})"));
    EXPECT_EQ(game.dataFolder().ReadRaw("cloud/leaderboards.json.corrupt"), "{broken");
}

TEST_F(LocalGameServicesTest, ReportCountAtTheTopOfItsTypeStaysInTheCountedRange) {
    ASSERT_TRUE(SignIn());
    constexpr auto kMax = platform::LocalLeaderboards::kMaxReports;
    struct Case {
        // Kept as text because 18446744073709551615 does not fit std::int64_t. It is pasted into
        // the JSON as it stands.
        const char* reports;
        std::int64_t after;
    };
    // Both huge counts end at kMax, so the added report cannot overflow. The lowest 64-bit value
    // ends at 1, as if nothing had been counted before, and an ordinary 41 becomes 42.
    const Case cases[] = {
        {"9223372036854775807", kMax},
        {"18446744073709551615", kMax},
        {"-9223372036854775808", 1},
        {"41", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reports);
        game.dataFolder().WriteRaw("cloud/leaderboards.json",
                                   std::string(R"({"stars": {"bestScore": 50, "lastScore": 50, "reports": )") +
                                       c.reports + "}}");
        ASSERT_TRUE(Report(60));
        const auto file = engine::Json::parse(game.dataFolder().ReadRaw("cloud/leaderboards.json"));
        EXPECT_EQ(file["stars"]["reports"].get<std::int64_t>(), c.after);
        // The reported 60 beats the stored 50, so the rest of the entry is still read and updated
        // when its count is out of range.
        EXPECT_EQ(file["stars"]["bestScore"], 60);
    }
}

TEST_F(LocalGameServicesTest, LeaderboardScreenShowsItsTitleAndThePlayersRowUntilClosed) {
    const auto textOf = [](const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        return found != nullptr ? found->GetComponent<engine::Text>()->text() : std::string("<none>");
    };
    ASSERT_TRUE(SignIn());
    services.ShowLeaderboardUI(BuildSettings::kStarsLeaderboardId);
    game.Step();
    // The board's title, never its id, and no row before a score was reported.
    EXPECT_EQ(textOf("Title"), "Total Stars");
    EXPECT_EQ(textOf("NoScores"), "No scores yet");
    EXPECT_EQ(engine::GameObject::Find("Row1"), nullptr);
    // The screen is closed before another is shown, because the objects are looked up by name and
    // a leftover Title could be found in place of the new one.
    engine::GameObject::Find("CloseButton")->GetComponent<engine::Button>()->Click();
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("LocalLeaderboardScreen"), nullptr);

    ASSERT_TRUE(Report(42, BuildSettings::kChampionsLeagueLeaderboardId));
    ASSERT_TRUE(Report(17, BuildSettings::kChampionsLeagueLeaderboardId));
    services.ShowLeaderboardUI(BuildSettings::kChampionsLeagueLeaderboardId);
    game.Step();
    EXPECT_EQ(textOf("Title"), "Champions League");
    EXPECT_EQ(textOf("Rank"), "1");
    EXPECT_EQ(textOf("Player"), "You");
    // The row shows the best score, 42, and not the 17 that was reported last.
    EXPECT_EQ(textOf("Score"), "42");
    engine::GameObject::Find("CloseButton")->GetComponent<engine::Button>()->Click();
    game.Step();
    EXPECT_EQ(engine::GameObject::Find("LocalLeaderboardScreen"), nullptr);

    // A board id without a title of its own gets the general heading, so the raw id does not reach
    // the screen here either.
    services.ShowLeaderboardUI("someone_elses_board");
    game.Step();
    EXPECT_EQ(textOf("Title"), "Leaderboard");
}

TEST(LocalCloudKeyValueStoreTest, KeysPersistOnlyWhenSynchronised) {
    engine::testing::HeadlessGame game;
    game.dataFolder().WriteRaw("cloud/key_value_store.json", R"({"cloudProgress": "old", "highestLevelStarted": 4})");
    platform::LocalCloudKeyValueStore store;
    EXPECT_EQ(store.GetString("cloudProgress"), "old");
    EXPECT_EQ(store.GetInt("highestLevelStarted"), 4);
    // Asking for a number under a key that holds a string gives no value, neither 0 nor a failure.
    EXPECT_EQ(store.GetInt("cloudProgress"), std::nullopt);

    store.SetString("cloudProgress", "");
    // A second store reads the file and not the first store's memory, so it still sees the old
    // text until Synchronize() has run.
    EXPECT_EQ(platform::LocalCloudKeyValueStore().GetString("cloudProgress"), "old");
    ASSERT_TRUE(store.Synchronize());
    EXPECT_EQ(platform::LocalCloudKeyValueStore().GetString("cloudProgress"), "");
    // This key was not touched, yet it has to survive the write that saved the other one.
    EXPECT_EQ(platform::LocalCloudKeyValueStore().GetInt("highestLevelStarted"), 4);
}

}  // namespace
