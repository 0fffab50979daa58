/*
 * Drives the offer to load a higher cloud copy through its buttons and checks what each answer
 * leaves behind: the stars, the asked flag, the pending-pull flag, the analytics outcome and the
 * scene. Each test begins on the map with the offer raised by the start-up sync. Loading saves the
 * cloud record merged with local purchases and restarts into the menu, while declining or an
 * overtaken offer keeps the local progress and calls the completion callback.
 */
#include "services/cloud_pull_popups.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/scene_manager.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"
#include "services/cloud_save_test_fixture.h"
#include "services/google_play_saved_games_helper.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

using cloud_save_testing::Progress;
using cloud_save_testing::Text;

// A player on level 3 with a higher cloud copy from another device, on the
// map that offers it.
class CloudPullPopupsTest : public cloud_save_testing::CloudSaveFixture {
  protected:
    // The reply has to be scripted before launch, because the start-up sync reads it. The cloud
    // copy has 3+3+3+2 = 11 stars against 3+1 = 4 here, which sets shouldPullFromCloud. Start-up
    // events are dropped before going to the map, so the recorded list begins with the map's own.
    void SetUp() override {
        services.readReplies.SetStanding({true, cloudText});
        LaunchWith(Progress({3, 1}));
        ASSERT_TRUE(GameManager::instance->shouldPullFromCloud);
        analytics.events.clear();
        ASSERT_TRUE(GoTo("Map"));
    }

    // Null when there is no popup or it is closed. The returned pointer shares ownership, so a
    // test can still press the offer's buttons after the popup has moved on.
    static std::shared_ptr<PopupDetails> Shown() {
        UIPopupScript* popup = UIPopupScript::Instance();
        return popup != nullptr && popup->IsPopupOpen() ? popup->currentPopupDetails : nullptr;
    }

    // Takes the first outcome event and reads its first parameter, which has to hold a string,
    // since std::get throws on another type. Without such an event the last return is reached.
    std::string Outcome() const {
        for (const auto& event : analytics.events) {
            if (event.name == "CloudPullPopupOutcome") return std::get<std::string>(event.parameters.front().value);
        }
        return "";
    }

    const std::string cloudText = Text(Progress({3, 3, 3, 2}, 12));
};

TEST_F(CloudPullPopupsTest, MapOffersTheCloudCopyAndLoadRestartsIntoIt) {
    const auto offer = Shown();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->title, "Load Progress");
    EXPECT_EQ(offer->messageAbove, "Load your progress from cloud?");
    EXPECT_EQ(offer->message, "<size=90><line-height=125%>Level 4\n11 stars</line-height></size>");
    EXPECT_EQ(offer->actionButtonText, "Load");
    // The bytes C2 A0 are a UTF-8 no-break space, so the same text with an ordinary space would
    // not match.
    EXPECT_TRUE(log.Contains("[CloudSave]\xC2\xA0Pulling progress from cloud, should show popup here..."));
    // Reported as the map opens, right after the map screen itself.
    const auto names = EventNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "MapScreenOpen");
    EXPECT_EQ(names[1], "CloudPullPopupShown");

    offer->actionButtonOnClick();
    ASSERT_TRUE(game.StepUntilScene("Menu", cloud_save_testing::kFramesToSettle));
    const ProgressManager& progress = *ProgressManager::Instance();
    EXPECT_EQ(progress.GetTotalStarCount(), 11);
    EXPECT_TRUE(progress.GetHasUserBeenAskedToPullFromCloud());
    EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
    EXPECT_EQ(Outcome(), "yes");
    // 11 stars times 100,000,000 plus 12 boosters used: the file on disk holds the cloud record
    // too, not just the manager in memory.
    EXPECT_EQ(CloudSaveManager::GetProgressHighness(game.dataFolder().ReadRaw("data.json")), 1'100'000'012);
}

// Levels come from the cloud, but the rest is merged: flags set on either side stay set,
// transaction ids are joined with the cloud's first, and counters take the larger side rather than
// the sum, so 3 and 25 lasers give 25.
TEST_F(CloudPullPopupsTest, LoadKeepsEveryPurchaseOfBothCopies) {
    // Bought on this device before loading; the cloud copy knows other purchases.
    progress_records::ProgressData cloud = Progress({3, 3, 3, 2}, 12);
    cloud.purchaseTransactionIds = {"cloud-1"};
    cloud.laserCount = 3;
    cloud.spinCount = 40;
    cloud.cumulativeRevenueUSDCents = 199;
    cloud.starterPackPurchased = true;
    cloud.pregameBoosterData.push_back({"Bomb", 1, true, 0, 0});
    GooglePlaySavedGamesHelper::cloudProgress = Text(cloud);
    // The offer holds its own copy, so the new text has to be taken again before the pull can use
    // it.
    CloudSaveManager::instance->TakeOfferedCloudProgress();
    ProgressManager& local = *ProgressManager::Instance();
    local.progress.removeadsalreadypurchased = true;
    local.progress.isBuyer = true;
    local.progress.purchaseTransactionIds = {"local-1", "local-2"};
    local.progress.laserCount = 25;
    local.progress.spinCount = 2;
    local.progress.cumulativeRevenueUSDCents = 1098;
    local.progress.pregameBoosterData = {{"Bomb", 6, true, 0, 0}};
    local.progress.pregameBoosterData.push_back({"ColorBomb", 2, false, 0, 0});

    ASSERT_TRUE(CloudSaveManager::instance->PullProgressFromCloudAndRestartGame());
    ASSERT_TRUE(game.StepUntilScene("Menu", cloud_save_testing::kFramesToSettle));
    const auto pulled = engine::FromJsonText<progress_records::ProgressData>(game.dataFolder().ReadRaw("data.json"));
    ASSERT_TRUE(pulled.ok()) << pulled.error();
    const progress_records::ProgressData& saved = pulled.value();
    EXPECT_EQ(saved.levels, cloud.levels) << "the cloud's levels are loaded";
    EXPECT_TRUE(saved.removeadsalreadypurchased);
    EXPECT_TRUE(saved.starterPackPurchased);
    EXPECT_TRUE(saved.isBuyer);
    EXPECT_EQ(saved.purchaseTransactionIds, (std::deque<std::string>{"cloud-1", "local-1", "local-2"}));
    EXPECT_EQ(saved.laserCount, 25);
    EXPECT_EQ(saved.spinCount, 40);
    EXPECT_EQ(saved.cumulativeRevenueUSDCents, 1098);
    const auto countOf = [&saved](const std::string& name) {
        for (const auto& booster : saved.pregameBoosterData) {
            if (booster.referenceName == name) return booster.count;
        }
        return -1;
    };
    EXPECT_EQ(countOf("Bomb"), 6);
    EXPECT_EQ(countOf("ColorBomb"), 2);
}

// The offer was raised at 4 stars against 11, but local progress now has 12. Load therefore
// finishes without a restart: the callback runs, the map stays, the pending flag is cleared and no
// outcome is reported.
TEST_F(CloudPullPopupsTest, LoadReplacesNothingOnceLocalProgressOvertookTheOffer) {
    const auto offer = Shown();
    ASSERT_NE(offer, nullptr);
    // Won meanwhile, past the offered copy's 11 stars.
    ProgressManager::Instance()->SetProgressFromString(Text(Progress({3, 3, 3, 3})));

    bool completed = false;
    CloudPullPopups::ShowCloudPullPopup([&completed] { completed = true; });
    Shown()->actionButtonOnClick();
    game.Step(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
    EXPECT_EQ(ProgressManager::Instance()->GetTotalStarCount(), 12);
    EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
    EXPECT_EQ(Outcome(), "");
}

// The damaged text becomes the current cloud text, yet Load still ends with the 11 stars offered
// before it. The completion callback stays uncalled because the game restarts instead of carrying
// on.
TEST_F(CloudPullPopupsTest, AnOpenOfferKeepsItsCopyWhenALaterSyncReadsAnother) {
    bool completed = false;
    CloudPullPopups::ShowCloudPullPopup([&completed] { completed = true; });
    // Another sync reads a damaged cloud text while the offer is open.
    services.readReplies.SetStanding({true, "xx{"});
    CloudSaveManager::instance->SyncCloudProgress(false);
    game.Step(5);
    ASSERT_EQ(CloudSaveManager::GetCloudProgress(), "xx{");

    Shown()->actionButtonOnClick();
    ASSERT_TRUE(game.StepUntilScene("Menu", cloud_save_testing::kFramesToSettle));
    EXPECT_FALSE(completed);
    EXPECT_EQ(ProgressManager::Instance()->GetTotalStarCount(), 11);
}

// Closing the offer leads to a second question, whose main button goes back rather than declining.
// Outcome() reads the first event, so "no" also shows that going back reported no other answer
// earlier.
TEST_F(CloudPullPopupsTest, DecliningAfterGoingBackOnceStartsOverWithOneNo) {
    bool completed = false;
    CloudPullPopups::ShowCloudPullPopup([&completed] { completed = true; });
    Shown()->closeButtonOnClick();
    auto sure = Shown();
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->title, "Are you sure?");
    EXPECT_EQ(sure->messageSmallPrint,
              "If you do not load progress, you will\nstart over from <b><color=#EC930E>level 3</color></b>.");
    EXPECT_EQ(sure->actionButtonText, "NO, GO BACK");
    sure->actionButtonOnClick();
    ASSERT_EQ(Shown()->title, "Load Progress");
    Shown()->closeButtonOnClick();
    ASSERT_EQ(Shown()->negativeActionButtonText, "Yes, start from level 3");
    Shown()->negativeActionButtonOnClick();
    game.Step(30);

    EXPECT_TRUE(completed);
    EXPECT_EQ(Outcome(), "no");
    EXPECT_EQ(ProgressManager::Instance()->GetTotalStarCount(), 4);
    EXPECT_TRUE(ProgressManager::Instance()->GetHasUserBeenAskedToPullFromCloud());
    EXPECT_FALSE(GameManager::instance->shouldPullFromCloud);
    EXPECT_FALSE(CloudSaveManager::instance->ShouldWeAskCloudPull());
}

}  // namespace
