/*
 * Checks how a sync compares the local record with the cloud copy and what follows from it.
 * Records are scored by stars first and boosters used second; a higher local record is written up,
 * a higher cloud copy can raise an offer, and a cloud text that cannot be read is set aside.
 * Replies are scripted on fake game services, the game is launched or a sync requested, frames are
 * stepped, and then commits, opens and status are compared. Table tests that launch build one run
 * per case through CaseRun, the others use the shared fixture.
 */
#include "services/cloud_save_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "frame/game_manager.h"
#include "progress/progress_data_ranges.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_status.h"
#include "services/cloud_save_test_fixture.h"
#include "services/google_play_saved_games_helper.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

using cloud_save_testing::CloudSaveFixture;
using cloud_save_testing::Progress;
using cloud_save_testing::Text;

// The score is stars times 100,000,000 plus boosters used modulo 100,000,000: {3, 2, 1} with 7
// boosters gives 600,000,007, and 100,000,005 boosters count as 5, so boosters cannot add up to a
// star. The level count leaves out entries with 0 stars, which makes {3, 0, 2} two levels.
TEST(CloudSaveHighnessTest, StarsDecideAndBoostersBreakTies) {
    struct Case {
        std::string text;
        std::int64_t highness;
        std::int64_t stars;
        std::int64_t levels;
    };
    // Forty entries with the last at 0 stars give 117 stars over 39 levels. Their score,
    // 11,700,000,007, no longer fits in 32 bits.
    std::vector<int> many(40, 3);
    many[39] = 0;
    const Case cases[] = {
        {Text(Progress({3, 2, 1}, 7)), 600'000'007, 6, 3},
        {Text(Progress({3, 0, 2}, 100'000'005)), 500'000'005, 5, 2},
        {Text(Progress(many, 7)), 11'700'000'007, 117, 39},
        {Text(Progress({})), 0, 0, 0},
        // Not a progress record with a level list.
        {"", -1, -1, -1},
        {"xx{", -1, -1, -1},
        {"{}", -1, -1, -1},
        {"[]", -1, -1, -1},
        {R"({"levels": 5})", -1, -1, -1},
        {R"({"levels": [{"stars": "three"}]})", -1, -1, -1},
    };
    for (const Case& c : cases) {
        // All three getters answer -1 for a text they cannot read, which keeps it apart from a
        // valid record without levels, where they give 0.
        EXPECT_EQ(CloudSaveManager::GetProgressHighness(c.text), c.highness) << c.text;
        EXPECT_EQ(CloudSaveManager::GetProgressStars(c.text), c.stars) << c.text;
        EXPECT_EQ(CloudSaveManager::GetProgressLevel(c.text), c.levels) << c.text;
    }
    // 120 stars and 7 boosters beat 119 stars and 900 boosters.
    std::vector<int> local(40, 3);
    std::vector<int> cloud(40, 3);
    cloud[39] = 2;
    EXPECT_EQ(CloudSaveManager::GetProgressHighness(Text(Progress(local, 7))), 12'000'000'007);
    EXPECT_EQ(CloudSaveManager::GetProgressHighness(Text(Progress(cloud, 900))), 11'900'000'900);
}

// Idle and error share the fail symbol and differ in their text. A status that is none of the five
// named ones, here 7, gets the error look.
TEST(CloudSaveStatusTest, CloudButtonShowsEachStatus) {
    using CloudSaveStatus::Look;
    using CloudSaveStatus::Symbol;
    EXPECT_EQ(CloudSaveStatus::LookOf(CloudSaveStatus::kIdle), (Look{"Cloud Backup", Symbol::fail}));
    EXPECT_EQ(CloudSaveStatus::LookOf(CloudSaveStatus::kSaved), (Look{"Progress Saved", Symbol::success}));
    EXPECT_EQ(CloudSaveStatus::LookOf(CloudSaveStatus::kConnecting), (Look{"Connecting...", Symbol::wait}));
    EXPECT_EQ(CloudSaveStatus::LookOf(CloudSaveStatus::kSyncing), (Look{"Syncing...", Symbol::wait}));
    EXPECT_EQ(CloudSaveStatus::LookOf(CloudSaveStatus::kError), (Look{"Connection Error", Symbol::fail}));
    EXPECT_EQ(CloudSaveStatus::LookOf(7), (Look{"Connection Error", Symbol::fail}));
}

class CloudSyncTest : public CloudSaveFixture {};

// One launch per table case: the run and its fake live for the case only.
struct CaseRun {
    // The saved game reads as `cloud`.
    explicit CaseRun(const progress_records::ProgressData& local, std::string cloud = "") {
        // Services, replies and the local file have to be in place before Launch, since the
        // start-up sync uses them.
        platform::GameServices::Install(&fake);
        fake.readReplies.SetStanding({true, std::move(cloud)});
        // Kept so that a case can compare against the starting record even if the game has saved
        // over data.json.
        localText = Text(local);
        run.dataFolder().WriteRaw("data.json", localText);
    }
    void Launch() {
        run.Launch();
        ASSERT_TRUE(run.StepUntilScene("Menu", cloud_save_testing::kFramesToSettle));
        // The extra frames let the start-up sync's replies arrive before a case reads the result.
        run.Step(5);
    }

    game_testing::GameRun run;
    platform::FakeGameServices fake;
    std::string localText;
};

// A sync here ends in a write, an offer or neither. In "cloud lower", 6 stars score 600,000,000
// against 500,000,900, so the cloud's 900 boosters do not help it. {3, 1} and {2, 2} with 4
// boosters both score 400,000,004, so neither side moves although the texts differ. A player asked
// before gets no offer, and the higher cloud copy is still left alone.
TEST(CloudSyncTableTest, StartUpSyncWritesUpOnlyAHigherLocalRecord) {
    struct Case {
        const char* name;
        progress_records::ProgressData local;
        std::string cloud;
        bool writesLocalUp;
        bool raisesPull;
    };
    const Case cases[] = {
        {"never written", Progress({3, 3}), "", true, false},
        {"cloud lower", Progress({3, 3}), Text(Progress({3, 2}, 900)), true, false},
        {"equal, other text", Progress({3, 1}, 4), Text(Progress({2, 2}, 4)), false, false},
        {"cloud higher", Progress({3, 1}), Text(Progress({3, 3})), false, true},
        {"cloud higher, asked before", Progress({3, 1}, 0, true), Text(Progress({3, 3})), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseRun launched(c.local, c.cloud);
        platform::FakeGameServices& fake = launched.fake;
        launched.Launch();

        EXPECT_EQ(fake.opened, std::vector<std::string>{"PB_SaveGame"});
        EXPECT_EQ(CloudSaveManager::GetCloudProgress(), c.cloud);
        // Saved is also the status when the cloud is higher and nothing was written.
        EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kSaved);
        EXPECT_EQ(GameManager::instance->shouldPullFromCloud, c.raisesPull);
        const ProgressManager& progress = *ProgressManager::Instance();
        if (c.writesLocalUp) {
            ASSERT_EQ(fake.commits.size(), 1u);
            // The local record as the sync read it.
            EXPECT_EQ(CloudSaveManager::GetProgressHighness(fake.commits[0].data),
                      CloudSaveManager::GetProgressHighness(Text(c.local)));
            EXPECT_EQ(fake.commits[0].game.name, "PB_SaveGame");
            EXPECT_EQ(fake.commits[0].description.rfind("Saved game at ", 0), 0u) << fake.commits[0].description;
            // Writing up also marks the player as asked: the flag is true here although the local
            // record started with false.
            EXPECT_TRUE(progress.GetHasUserBeenAskedToPullFromCloud());
        } else {
            EXPECT_TRUE(fake.commits.empty());
        }
        // A cloud text is never applied by a sync.
        EXPECT_EQ(CloudSaveManager::GetProgressHighness(progress.GetDataAsJson()),
                  CloudSaveManager::GetProgressHighness(Text(c.local)));
    }
}

// 100 won levels, as a backup worth keeping, with one field changed.
std::string HundredLevelsWith(std::string_view field, std::string_view value) {
    std::string text = Text(Progress(std::vector<int>(100, 3)));
    const std::string key = "\"" + std::string(field) + "\":";
    // Finds the first place where the field appears and replaces its value up to the next comma or
    // closing brace; with "stars" that is the first level alone. The field has to exist in the
    // record and hold a plain value without commas. The new value goes in as raw JSON, so a caller
    // who wants a string passes the quotes too.
    const std::size_t at = text.find(key) + key.size();
    const std::size_t end = text.find_first_of(",}", at);
    return text.replace(at, end - at, value);
}

// A text such as xx{ scores -1, below the local 1 star, so comparing scores alone would write over
// the backup. Instead the sync keeps the text unchanged in cloudProgress.json.corrupt, ends in
// error and makes no offer. Well-formed JSON is treated the same way when one value has the wrong
// type or the record has one level more than kMaxLevels.
TEST(CloudSyncTableTest, ACloudCopyThisVersionCannotReadIsKeptAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string cloud;
    };
    const Case cases[] = {
        {"not a progress record", "xx{"},
        {"a star count written as text", HundredLevelsWith("stars", "\"3\"")},
        {"a timestamp written as a fraction", HundredLevelsWith("reviewAskedTime", "1700000000.5")},
        {"more levels than a record holds",
         Text(Progress(std::vector<int>(progress_records::ProgressDataRanges::kMaxLevels + 1, 1)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseRun launched(Progress({1}), c.cloud);
        launched.Launch();
        EXPECT_TRUE(launched.fake.commits.empty()) << "the backup is not written over";
        EXPECT_EQ(launched.run.dataFolder().ReadRaw("cloudProgress.json.corrupt"), c.cloud);
        EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kError);
        EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
    }
}

// 3,000,000,000 is past 2,147,483,647, the largest signed 32-bit value. Unlike a wrong type, a
// number out of range does not make the copy unreadable: its 300 stars still beat the local 1, so
// it is offered and nothing is set aside.
TEST(CloudSyncTableTest, ACloudCopyWithANumberWiderThanItsFieldIsReadWithThatFieldClamped) {
    CaseRun launched(Progress({1}), HundredLevelsWith("highScore", "3000000000"));
    launched.Launch();
    EXPECT_TRUE(launched.fake.commits.empty());
    EXPECT_TRUE(GameManager::instance->shouldPullFromCloud) << "the backup scores as the higher copy";
    EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kSaved);
    EXPECT_FALSE(std::filesystem::exists(launched.run.dataFolder().PathOf("cloudProgress.json.corrupt")));
}

// Each case breaks one step of the chain sign-in, open, read, write, and `reads` tells whether the
// chain got as far as reading. A failed quiet sign-in stays idle, while a later failure ends in
// error. The local 12 stars beat the cloud's 9, so the sync goes on to the write step once reading
// has worked.
TEST(CloudSyncTableTest, ProviderFailuresEndInTheirStatusAndLeaveLocalProgressUntouched) {
    struct Case {
        const char* name;
        bool signIn;
        bool open;
        bool read;
        bool write;
        std::int32_t status;
        bool reads;
    };
    const Case cases[] = {
        {"quiet sign-in fails", false, true, true, true, CloudSaveStatus::kIdle, false},
        {"open fails", true, false, true, true, CloudSaveStatus::kError, false},
        {"read fails", true, true, false, true, CloudSaveStatus::kError, true},
        {"write fails", true, true, true, false, CloudSaveStatus::kError, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseRun launched(Progress({3, 3, 3, 3}));
        platform::FakeGameServices& fake = launched.fake;
        // These replies replace the ones CaseRun scripted, so they have to be set before Launch.
        fake.signInReplies.SetStanding(c.signIn);
        fake.openReplies.SetStanding({c.open, {}});
        fake.readReplies.SetStanding({c.read, Text(Progress({3, 3, 3}))});
        fake.commitReplies.SetStanding(c.write);
        launched.Launch();

        EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), c.status);
        EXPECT_EQ(fake.reads > 0, c.reads);
        EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
        EXPECT_EQ(CloudSaveManager::GetProgressHighness(launched.run.dataFolder().ReadRaw("data.json")),
                  CloudSaveManager::GetProgressHighness(launched.localText));
    }
}

// 59 s after a sync a throttled request is skipped, and at 59 + 1.5 = 60.5 s it runs, although the
// wall clock was set back in between.
TEST_F(CloudSyncTest, ThrottledRequestsWaitSixtySecondsOfRunTimeWhateverTheClock) {
    LaunchWith(Progress({3}));
    ASSERT_EQ(services.opened.size(), 1u);
    CloudSaveManager& cloud = *CloudSaveManager::instance;

    // This runs straight after launch, so the start-up sync does not hold the first throttled
    // request back.
    cloud.SyncCloudProgress(true);
    EXPECT_EQ(services.opened.size(), 2u);
    game.StepSeconds(59);
    cloud.SyncCloudProgress(true);
    EXPECT_EQ(services.opened.size(), 2u);
    EXPECT_TRUE(log.Contains("[CloudSave] Skip cloud sync because it was performed recently"));

    // A clock set back an hour does not hold syncing up.
    game.clock().Advance(std::chrono::hours(-1));
    game.StepSeconds(1.5);
    cloud.SyncCloudProgress(true);
    EXPECT_EQ(services.opened.size(), 3u);

    // Unthrottled requests always run and restart the window.
    cloud.SyncCloudProgress(false);
    EXPECT_EQ(services.opened.size(), 4u);
    game.StepSeconds(30);
    cloud.SyncCloudProgress(true);
    EXPECT_EQ(services.opened.size(), 4u);
}

// A refused sign-in stops the sync before it opens the saved game, so `opened` stays empty even
// for an unthrottled request.
TEST_F(CloudSyncTest, NotSignedInASyncStopsIdle) {
    services.signInReplies.SetStanding(false);
    LaunchWith(Progress({3}));
    CloudSaveManager::instance->SyncCloudProgress(false);
    EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kIdle);
    EXPECT_TRUE(services.opened.empty());
    EXPECT_TRUE(log.Contains("[CloudSave] Not logged in to Google Play Games"));
}

// The offer needs a higher cloud copy and a player below the limit: four completed levels still
// get it, five do not. On a fresh install the asked flag does not block it, whereas a cloud record
// without levels is not higher and is not offered.
TEST(CloudSyncTableTest, APullIsOfferedOnlyToPlayersUpToLevelFour) {
    struct Case {
        const char* name;
        progress_records::ProgressData local;
        std::string cloud;
        bool offered;
    };
    const Case cases[] = {
        {"fresh install, asked before", Progress({}, 0, true), Text(Progress({1})), true},
        {"four levels, cloud higher", Progress({1, 1, 1, 1}), Text(Progress({3, 3, 3, 3, 3})), true},
        {"five levels completed", Progress({1, 1, 1, 1, 1}), Text(Progress({3, 3, 3, 3, 3, 3})), false},
        {"fresh install, empty cloud", Progress({}), Text(Progress({})), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseRun launched(c.local, c.cloud);
        launched.Launch();
        EXPECT_EQ(CloudSaveManager::instance->ShouldWeAskCloudPull(), c.offered);
        // The limit is the first level that ends the offer.
        if (ProgressManager::Instance()->GetHighestCompletedLevel() >= CloudSaveManager::GetLevelLimitForPulling()) {
            // Ties the table to the getter: a limit lowered to four would fail the second case
            // here.
            EXPECT_FALSE(c.offered);
        }
    }
}

TEST_F(CloudSyncTest, PlainAccessorsShareTheStateTheButtonAndTheOfferRead) {
    const std::string cloud = Text(Progress({3, 3}));
    services.readReplies.SetStanding({true, cloud});
    LaunchWith(Progress({3, 1}));
    EXPECT_EQ(GooglePlaySavedGamesHelper::GetCloudProgress(), cloud);
    EXPECT_EQ(GooglePlaySavedGamesHelper::GetCloudSaveStatus(), CloudSaveStatus::kSaved);
    // Written through the helper and read back through both classes, which shows that they keep
    // one status between them.
    GooglePlaySavedGamesHelper::SetCloudSaveStatus(CloudSaveStatus::kError);
    EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kError);
    EXPECT_EQ(GooglePlaySavedGamesHelper::GetCloudSaveStatus(), CloudSaveStatus::kError);

    // The key-value path's damage hook touches neither copy.
    const std::string local = ProgressManager::Instance()->GetDataAsJson();
    const std::size_t commits = services.commits.size();
    CloudSaveManager::instance->CorruptCloudProgress();
    game.Step(5);
    EXPECT_EQ(services.commits.size(), commits);
    EXPECT_EQ(ProgressManager::Instance()->GetDataAsJson(), local);
    EXPECT_EQ(GooglePlaySavedGamesHelper::GetCloudProgress(), cloud);
}

// The first read finds 6 stars against 4 and raises the offer. Once the local record has 6 as
// well, the next sync sees equal scores and clears the flag, which would otherwise stay set from
// launch.
TEST_F(CloudSyncTest, ALaterEqualSyncWithdrawsTheOffer) {
    services.readReplies.Queue({true, Text(Progress({3, 3}))});
    LaunchWith(Progress({3, 1}));
    ASSERT_TRUE(GameManager::instance->shouldPullFromCloud);

    // The player caught up on another device's copy: nothing left to offer.
    ProgressManager::Instance()->SetProgressFromString(Text(Progress({3, 3})));
    services.readReplies.SetStanding({true, Text(Progress({3, 3}))});
    // Unthrottled, so the check does not depend on how long ago another sync ran.
    CloudSaveManager::instance->SyncCloudProgress(false);
    game.Step(5);
    EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
}

// Unlike the quiet sign-in at start, whose failure stays idle, this one ends in error. The status
// turns to connecting inside the call and changes once frames are stepped and the reply is in.
TEST_F(CloudSyncTest, CloudButtonSignInShowsTheBackupOrReportsItsFailure) {
    LaunchWith(Progress({3}));
    ASSERT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kSaved);
    const std::size_t opens = services.opened.size();

    // Signed in and saved: the popup says so and nothing syncs.
    GooglePlaySavedGamesHelper::SignInToCloud(false);
    game.Step(5);
    ASSERT_NE(UIPopupScript::Instance(), nullptr);
    ASSERT_NE(UIPopupScript::Instance()->currentPopupDetails, nullptr);
    EXPECT_EQ(UIPopupScript::Instance()->currentPopupDetails->title, "Cloud Backup");
    EXPECT_EQ(services.opened.size(), opens);

    // A sign-in the player asked for that fails is an error, not idle.
    services.authenticated = false;
    services.signInReplies.SetStanding(false);
    GooglePlaySavedGamesHelper::SignInToCloud(false);
    EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kConnecting);
    game.Step(5);
    EXPECT_EQ(CloudSaveManager::GetCloudAvailability(), CloudSaveStatus::kError);
    EXPECT_TRUE(log.Contains("[CloudSave] Failed to initialize Google Play Games"));
}

// Other builds have to ignore the hook, so there the test checks the unchanged commit count and
// ends. In a development build each hook adds one commit; the damaged-data flag is cleared between
// the two calls so that the second one writes its own text.
TEST_F(CloudSyncTest, ForcedDamagedOrEmptyWritesExistOnlyInDevelopmentBuilds) {
    LaunchWith(Progress({3, 3}));
    const std::size_t commits = services.commits.size();
    GooglePlaySavedGamesHelper::ForceWriteCorruptData();
    game.Step(5);
    if (!BuildSettings::kDevelopmentBuild) {
        EXPECT_EQ(services.commits.size(), commits);
        return;
    }
    ASSERT_EQ(services.commits.size(), commits + 1);
    EXPECT_EQ(services.commits.back().data, "xx{");
    // With the damaged-data hook off, the empty-data hook writes the empty text.
    GooglePlaySavedGamesHelper::isForceWriteCorruptData = false;
    GooglePlaySavedGamesHelper::ForceWriteEmptyData();
    game.Step(5);
    ASSERT_EQ(services.commits.size(), commits + 2);
    EXPECT_EQ(services.commits.back().data, "");
}

}  // namespace
