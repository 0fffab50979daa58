/*
 * Checks how GameServicesHelper signs in, reports a score and opens a leaderboard, using the
 * fixture's fake game services. Opening a board reports the score first and goes on even when that
 * report fails, while a failed sign-in runs the caller's action and stops there. The game is
 * stepped after the calls so that answers can arrive before the records are read.
 */
#include "services/game_services_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/progress_manager.h"
#include "services/cloud_save_test_fixture.h"

namespace {

using cloud_save_testing::Progress;
using platform::FakeGameServices;

class GameServicesHelperTest : public cloud_save_testing::CloudSaveFixture {
  protected:
    // The three star counts add up to 6, the total the first test expects in the report.
    void SetUp() override { LaunchWith(Progress({3, 2, 1})); }

    void ShowStars() {
        GameServicesHelper::ShowStarsLeaderboard([this] { ++signInFailures; });
        game.Step(5);
    }

    int signInFailures = 0;
};

TEST_F(GameServicesHelperTest, SignedInPlayerReportsTheStarTotalAndSeesTheBoard) {
    ASSERT_TRUE(services.authenticated);
    // Signing in during the launch may already have been counted, so the test compares with this
    // number, not with zero.
    const int signIns = services.signInRequests;
    ShowStars();
    EXPECT_EQ(services.signInRequests, signIns);
    EXPECT_EQ(services.reports, (std::vector<FakeGameServices::Report>{{std::string(GameServicesHelper::starsLeaderboardId), 6}}));
    EXPECT_EQ(services.shownLeaderboards, std::vector<std::string>{std::string(GameServicesHelper::starsLeaderboardId)});
    EXPECT_TRUE(log.Contains("[GS] Update Score Success for " + std::string(GameServicesHelper::starsLeaderboardId)));
}

TEST_F(GameServicesHelperTest, FailedReportStillOpensTheBoard) {
    services.reportReplies.SetStanding(false);
    GameServicesHelper::ShowChampionsLeagueLeaderboard([this] { ++signInFailures; });
    game.Step(5);
    EXPECT_EQ(services.reports, (std::vector<FakeGameServices::Report>{
                                    {std::string(GameServicesHelper::championsLeagueLeaderboardId), ProgressManager::Instance()->GetChampionsLeagueHighScore()}}));
    EXPECT_EQ(services.shownLeaderboards, std::vector<std::string>{std::string(GameServicesHelper::championsLeagueLeaderboardId)});
    // The action belongs to a failed sign-in, so a failed report does not run it.
    EXPECT_EQ(signInFailures, 0);
}

TEST_F(GameServicesHelperTest, FailedSignInRunsTheCallersActionAndOpensNothing) {
    services.authenticated = false;
    services.signInReplies.SetStanding(false);
    ShowStars();
    EXPECT_EQ(signInFailures, 1);
    EXPECT_TRUE(services.reports.empty());
    EXPECT_TRUE(services.shownLeaderboards.empty());
    EXPECT_TRUE(log.Contains("[GS] Silent Login failed"));
}

TEST_F(GameServicesHelperTest, LocalPlayerSignInFailsOnADesktopWithoutAsking) {
    services.authenticated = false;
    const int signIns = services.signInRequests;
    int succeeded = 0;
    int failed = 0;
    GameServicesHelper::initIos([&] { ++succeeded; }, [&] { ++failed; });
    GameServicesHelper::initIos([&] { ++succeeded; }, nullptr);
    game.Step(5);
    // Both calls fail, but the second has no failure action to run, so the count stays at 1.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(services.signInRequests, signIns);
    EXPECT_FALSE(services.authenticated);
    EXPECT_TRUE(log.Contains("[GS] Authentication Failed"));
}

}  // namespace
