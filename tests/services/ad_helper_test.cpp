/*
 * Checks what interstitial and rewarded requests do when no network is registered, and how the
 * frequency cap spaces interstitials. The fixture sets the game clock and collects log lines and
 * analytics events; a test that wants ads registers a fake network whose show callback appends to
 * `shown`. The tests move time by advancing game.clock(), so the gaps are exact to the second.
 */
#include "services/ad_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/log_capture.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"

namespace {

class AdHelperTest : public ::testing::Test {
  protected:
    AdHelperTest() {
        platform::Analytics::Install(&analytics);
        game.clock().SetUnixSeconds(1'780'000'000);
    }

    // A network that always has the interstitial placement "map" ready.
    void RegisterReadyNetwork() {
        AdHelper::AdProvider network;
        network.name = "TestNetwork";
        network.interstitialPlacementMapping = {{"map", "test-map-id"}};
        network.IsPreloadedInterstitial = [](const std::string&) { return true; };
        network.ShowInterstitial = [this](const std::string& placement) { shown.push_back(placement); };
        AdHelper::adProviders.push_back(network);
    }

    game_testing::GameRun game;
    engine::testing::LogCapture log;
    platform::FakeAnalytics analytics;
    std::vector<std::string> shown;
};

TEST_F(AdHelperTest, EmptyRegistryCompletesInterstitialsAndNeverRewards) {
    int completed = 0;
    // The completion runs even though nothing is shown, so a caller waiting on it can go on.
    AdHelper::ShowInterstitial("map", [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("[ADS] Failed! No ads preloaded for map"));

    bool rewarded = false;
    AdHelper::ShowRewarded([&rewarded] { rewarded = true; }, "doubleReward");
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(log.Contains("[ADS] Failed! No rewarded ads preloaded."));
    EXPECT_FALSE(AdHelper::IsInterstitialPlacementPreloaded("map"));
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AdHelperTest, FrequencyCapHoldsInterstitials135SecondsApart) {
    RegisterReadyNetwork();
    struct Case {
        int secondsLater;
        bool shows;
    };
    // Each gap counts from the last interstitial actually shown.
    const Case cases[] = {{0, true}, {134, false}, {1, true}, {135, true}};
    int completed = 0;
    // The second request comes 134 s after the first ad and is blocked; one second later the gap
    // is 135 s and the third shows. The bound is therefore inclusive, and a blocked try does not
    // restart the window.
    for (const Case& c : cases) {
        game.clock().Advance(std::chrono::seconds(c.secondsLater));
        const std::size_t before = shown.size();
        AdHelper::ShowInterstitial("map", [&completed] { ++completed; });
        EXPECT_EQ(shown.size() > before, c.shows) << c.secondsLater;
    }
    // The blocked request completes as well, and so do the three shown ones, although the fake
    // network merely records the placement.
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(AdHelper::TimeLeftInFreqCap(), 135);
    EXPECT_TRUE(log.Contains("[ADS] Frequency cap (135 s) blocked ad show event!"));
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.front().name, "AdShowed");
}

}  // namespace
