/*
 * Tests the decision to give a returning player a gift: who qualifies, how large the gift is, what
 * is reported and what reaches the progress store. Each test passes the last visit and the current
 * time as plain numbers, so nothing depends on the real clock. The gifts must be unlocked first,
 * and the remote switch decides between reporting an absence and also granting for it. A decided
 * gift stays pending on the map manager and blocks further decisions until it is reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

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
// A fixed current time in seconds. It still fits a 32-bit int, as do the differences formed from
// it: 3650 days are 315,360,000 seconds.
constexpr int kNow = 1'800'000'000;

class WelcomeBackGiftTest : public ::testing::Test {
  protected:
    WelcomeBackGiftTest() {
        // The game's statics only: the engine run (and its clock) is this test's.
        ResetGameStatics();
        platform::Analytics::Install(&analytics);
        platform::RemoteConfig::Install(&remoteConfig);
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        root->AddComponent<RewardManager>();
        map = root->AddComponent<MapManager>();
    }
    ~WelcomeBackGiftTest() override {
        // Uninstalled here because the fakes are members and are destroyed right after this body.
        platform::Analytics::Install(nullptr);
        platform::RemoteConfig::Install(nullptr);
        ResetGameRunState();
    }

    // Wins the levels that unlock the spin and the laser, and with them the gift.
    static void UnlockGifts() {
        // The bound is inclusive: the unlocking level itself has to be won.
        for (int level = 1; level <= ProgressManager::UnlockSpinAfterLevel(); ++level)
            ProgressManager::Instance()->ForceStarProgress(level, 3);
    }

    engine::testing::HeadlessGame game;
    platform::FakeAnalytics analytics;
    platform::FakeRemoteConfig remoteConfig;
    MapManager* map = nullptr;
};

TEST_F(WelcomeBackGiftTest, NothingWhileTheGiftIsLockedOrThePlayerWasNotAwayLong) {
    // 30 days would qualify once unlocked, so only the lock can explain the silence.
    map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 30 * kDay, kNow);
    EXPECT_TRUE(analytics.events.empty()) << "locked";

    UnlockGifts();
    // The limits themselves are excluded: exactly 14 days is too short and exactly 3650 too long,
    // while 15 and 3649 both give a gift in a later test. A last visit of 0 lies more than 20,000
    // days back and falls out at the upper limit; equal times mean no absence at all.
    for (const int old : {kNow - 14 * kDay, kNow - 3650 * kDay, 0, kNow}) {
        map->CheckIfWelcomeBackGiftShouldBeGranted(old, kNow);
        EXPECT_TRUE(analytics.events.empty()) << old;
    }
    EXPECT_FALSE(map->welcomeBackGift);
}

// The analytics events of that name, in order.
std::vector<platform::FakeAnalytics::Event> Named(const platform::FakeAnalytics& analytics, const std::string& name) {
    std::vector<platform::FakeAnalytics::Event> found;
    for (const auto& event : analytics.events)
        if (event.name == name) found.push_back(event);
    return found;
}

TEST_F(WelcomeBackGiftTest, ThreeWeeksAwayIsReportedAndGivesThreeGiftsWhenSwitchedOn) {
    UnlockGifts();
    // Off comes first on purpose: it leaves no gift pending, so the second round can decide and
    // report anew. In the other order the pending gift would silence the second round.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        remoteConfig.values["enable_welcome_back_gift"] = enabled;
        analytics.events.clear();
        map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 21 * kDay, kNow);
        const auto activations = Named(analytics, "WelcomeBackGiftActivationEvent");
        // The absence is reported in both rounds; the switch changes only the first parameter and
        // whether a gift results.
        ASSERT_EQ(activations.size(), 1u);
        const auto& event = activations.front();
        EXPECT_EQ(event.parameters[0].name, "isWelcomeBackGiftEnabled");
        EXPECT_EQ(std::get<std::int64_t>(event.parameters[0].value), enabled ? 1 : 0);
        EXPECT_EQ(event.parameters[1].name, "daysInactive");
        EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[1].value), 21.0);
        ASSERT_EQ(map->welcomeBackGift.has_value(), enabled);
    }
    EXPECT_EQ(map->welcomeBackGift->quantity, 3);
    // A pending gift is neither replaced nor reported again.
    analytics.events.clear();
    // 60 days alone would give 5, so a quantity still at 3 shows that the first decision stands.
    map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 60 * kDay, kNow);
    EXPECT_EQ(map->welcomeBackGift->quantity, 3);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(WelcomeBackGiftTest, OneGiftPerWeekAwayFromTwoToFive) {
    UnlockGifts();
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["enable_welcome_back_gift"] = true;
    const struct {
        int days;
        int quantity;
    } cases[] = {{15, 2}, {21, 3}, {28, 4}, {35, 5}, {100, 5}, {3649, 5}};
    // The quantity is the number of whole weeks, capped at 5: 15 / 7 gives 2, 28 / 7 gives 4, and
    // 100 / 7 = 14 is cut to 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Without this, the gift from the previous case would still be pending and the call would
        // decide nothing.
        map->welcomeBackGift.reset();
        map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - c.days * kDay, kNow);
        ASSERT_TRUE(map->welcomeBackGift);
        EXPECT_EQ(map->welcomeBackGift->quantity, c.quantity);
        // The seed is made of the current time and the progress id, not of the days away, so it is
        // the same for all these cases.
        EXPECT_EQ(map->welcomeBackGift->rngSeed,
                  "Welcome_Back_Gift_" + std::to_string(kNow) + "_" +
                      std::to_string(ProgressManager::Instance()->GetProgressId()));
    }
}

TEST_F(WelcomeBackGiftTest, TheGiftIsInTheProgressStoreOnceDecidedWithTheContentsKept) {
    UnlockGifts();
    FirebaseHelper::SetIsSafeToCallFirebase(true);
    remoteConfig.values["enable_welcome_back_gift"] = true;
    ProgressManager* progress = ProgressManager::Instance();
    // Read after unlocking and before the decision, so the difference at the end is the gift
    // alone.
    const int spinsBefore = progress->GetSpinCount();
    const int lasersBefore = progress->GetLaserCount();
    map->CheckIfWelcomeBackGiftShouldBeGranted(kNow - 21 * kDay, kNow);
    ASSERT_TRUE(map->welcomeBackGift);
    ASSERT_TRUE(map->welcomeBackGiftContents.rewardItems);

    int spins = 0;
    int lasers = 0;
    int unlimitedLaserUnits = 0;
    // Quantities are summed by type, as the contents may hold several entries of one type.
    for (const auto& entry : *map->welcomeBackGiftContents.rewardItems) {
        if (entry->itemTypeString == RewardStringEnum::Spin.StringValue) spins += entry->quantity;
        if (entry->itemTypeString == RewardStringEnum::Laser.StringValue) lasers += entry->quantity;
        if (entry->itemTypeString == RewardStringEnum::InfiniteLaser.StringValue) unlimitedLaserUnits += entry->quantity;
    }
    // Keeps the checks below from passing emptily: with none of the three types in the gift they
    // would only compare unchanged balances.
    EXPECT_GT(spins + lasers + unlimitedLaserUnits, 0);
    EXPECT_EQ(progress->GetSpinCount(), spinsBefore + spins);
    EXPECT_EQ(progress->GetLaserCount(), lasersBefore + lasers);
    // Unlimited laser is stored as a time span instead of a count. With 2 units of 30 minutes, for
    // example, the span would be 2 * 30 * 60 = 3600 seconds.
    EXPECT_EQ(progress->progress.infiniteLaserUntilTimestamp - progress->progress.infiniteLaserFromTimestamp,
              unlimitedLaserUnits * RewardManager::instance->infiniteLaserDurationMinutes * 60);
    // Reported as granted, entry by entry, from the welcome-back source.
    const auto granted = Named(analytics, "RewardItemClaimed");
    // One event per entry. The ASSERT also guards the access to the first event below.
    ASSERT_EQ(granted.size(), map->welcomeBackGiftContents.rewardItems->size());
    EXPECT_EQ(std::get<std::string>(granted.front().parameters[3].value), "WelcomeBackGift");
}

}  // namespace
