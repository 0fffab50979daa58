#include <gtest/gtest.h>

#include <variant>

#include "engine/core/game_object.h"
#include "engine/testing/headless_game.h"
#include "events/reward_manager.h"
#include "frame/firebase_helper.h"
#include "frame/game_run_state.h"
#include "frame/reward_string_enum.h"
#include "map/map_manager.h"
#include "platform/analytics/fake_analytics.h"
#include "platform/remote_config/fake_remote_config.h"
#include "progress/progress_manager.h"

namespace {

constexpr int kDay = 86400;
constexpr int kNow = 1'800'000'000;

class WelcomeBackGiftTest : public ::testing::Test {
  protected:
    WelcomeBackGiftTest() {
        ResetGameRunState();
        platform::Analytics::Install(&analytics);
        platform::RemoteConfig::Install(&remoteConfig);
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        root->AddComponent<RewardManager>();
        map = root->AddComponent<MapManager>();
    }
    ~WelcomeBackGiftTest() override {
        platform::Analytics::Install(nullptr);
        platform::RemoteConfig::Install(nullptr);
        ResetGameRunState();
    }

    // Wins the levels that unlock the spin and the laser, and with them the gift.
    static void UnlockGifts() {
        for (int level = 1; level <= ProgressManager::UnlockSpinAfterLevel(); ++level)
            ProgressManager::Instance()->ForceStarProgress(level, 3);
    }

    engine::testing::HeadlessGame game;
    platform::FakeAnalytics analytics;
    platform::FakeRemoteConfig remoteConfig;
    MapManager* map = nullptr;
};

TEST_F(WelcomeBackGiftTest, NothingWhileTheGiftIsLockedOrThePlayerWasNotAwayLong) {
    map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 30 * kDay, kNow);
    EXPECT_TRUE(analytics.events.empty()) << "locked";

    UnlockGifts();
    for (const int old : {kNow - 14 * kDay, kNow - 3650 * kDay, 0, kNow}) {
        map->CheckIfWelcomeBackGiftShouldBeGranted(old, kNow);
        EXPECT_TRUE(analytics.events.empty()) << old;
    }
    EXPECT_FALSE(map->welcomeBackGift);
}

TEST_F(WelcomeBackGiftTest, ThreeWeeksAwayIsReportedAndGivesThreeGiftsWhenSwitchedOn) {
    UnlockGifts();
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        remoteConfig.values["enable_welcome_back_gift"] = enabled;
        analytics.events.clear();
        map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 21 * kDay, kNow);
        ASSERT_EQ(analytics.events.size(), 1u);
        const auto& event = analytics.events.front();
        EXPECT_EQ(event.name, "WelcomeBackGiftActivationEvent");
        EXPECT_EQ(event.parameters[0].name, "isWelcomeBackGiftEnabled");
        EXPECT_EQ(std::get<std::int64_t>(event.parameters[0].value), enabled ? 1 : 0);
        EXPECT_EQ(event.parameters[1].name, "daysInactive");
        EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[1].value), 21.0);
        ASSERT_EQ(map->welcomeBackGift.has_value(), enabled);
    }
    EXPECT_EQ(map->welcomeBackGift->quantity, 3);
    // A pending gift is neither replaced nor reported again.
    analytics.events.clear();
    map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 60 * kDay, kNow);
    EXPECT_EQ(map->welcomeBackGift->quantity, 3);
    EXPECT_TRUE(analytics.events.empty());
}

}  // namespace
