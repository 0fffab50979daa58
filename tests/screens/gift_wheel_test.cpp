/*
 * Checks the daily gift wheel, from the angle rule that names the winning sector to the popup a
 * player sees on the map. The tests of the angle rule and of equal neighbours call static
 * functions on plain values and need no running game. The others launch a game, move it to the map
 * and keep pointers to the wheel script and the popup. They open the popup, call its button
 * callbacks directly and step simulated time, then compare the popup record with the progress, the
 * analytics events and the angle at which the wheel stops.
 */
#include "screens/ui_gift_wheel_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "game_testing/game_run.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/fake_analytics.h"
#include "progress/progress_manager.h"
#include "screens/ui_gift_wheel_panel_script.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

// Each of the eight sectors spans 45 degrees, and sector 0 runs from -7.5 up to but not including
// 37.5. Whole turns do not count: -977.5 plus 1080 is 102.5, which lies 110 degrees past the start
// of sector 0, and 110 / 45 gives index 2. The cases sit close to the edges, so -7.6 already falls
// into sector 7 and 37.5 into sector 1.
TEST(GiftWheelSectorTest, RotationGivesTheSectorUnderThePointer) {
    struct Case {
        float rotation;
        int sector;
    };
    const Case cases[] = {
        {-977.5f, 2},  // opened at 22.5 and turned by -1000
        {-7.5f, 0}, {-7.6f, 7}, {22.5f, 0}, {37.4f, 0}, {37.5f, 1}, {352.5f, 0}, {-1382.5f, 1}, {325.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        EXPECT_EQ(UIGiftWheelScript::GiftWheelRotationToPrizeSectorIndex(c.rotation), c.sector);
    }
}

// Two kinds taking turns over an even number of sectors leave no equal pair, not even where the
// last sector meets the first.
TEST(GiftWheelSectorTest, NeighboursIncludeTheLastAndTheFirst) {
    GiftWheelDefinition layout;
    for (const char* kind : {"spin", "laser", "spin", "laser", "spin", "laser", "spin", "laser"}) {
        layout.sectors.push_back(std::make_shared<RewardItem>(kind, 1, "seed"));
    }
    EXPECT_FALSE(UIGiftWheelScript::HasEqualNeighbours(layout));
    layout.sectors.back()->itemTypeString = "spin";
    EXPECT_TRUE(UIGiftWheelScript::HasEqualNeighbours(layout));
}

// The map of a player past level 12 with the gift wheel button on it.
class GiftWheelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Analytics::Install(&analytics);
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
        // Set before the map is entered, so that the wheel script starts out on the morning the
        // tests compare against.
        game.clock().SetUnixSeconds(kMorning);
        ProgressManager::Instance()->ConstructDummyProgress(30, true);
        GameManager::instance->GoToScene("Map");
        ASSERT_TRUE(game.StepUntilScene("Map", 200));
        game.Step(5);
        auto* button = engine::GameObject::Find("UIGiftWheelButton");
        ASSERT_NE(button, nullptr);
        wheel = button->GetComponent<UIGiftWheelScript>();
        // A failed ASSERT in the set-up makes the framework skip the test body, so the tests use
        // this pointer without a null check.
        ASSERT_NE(wheel, nullptr);
        popup = UIPopupScript::Instance();
    }

    std::vector<std::string> SectorKinds() const {
        std::vector<std::string> kinds;
        for (const auto& sector : wheel->giftWheelLayout->sectors) kinds.push_back(sector->itemTypeString);
        return kinds;
    }
    // Counts from the moment the fake was installed, launch included, so tests compare two
    // readings instead of expecting a fixed total.
    long Claims() const {
        return std::count_if(analytics.events.begin(), analytics.events.end(),
                             [](const auto& e) { return e.name == "RewardItemClaimed"; });
    }
    // Parses the stored file anew on each call, which shows what was saved and not just what the
    // progress manager holds in memory.
    engine::Json StoredProgress() { return engine::Json::parse(game.dataFolder().ReadRaw("data.json")); }

    // 2026-06-01 09:00 UTC.
    static constexpr long long kMorning = 1'780'304'400;
    game_testing::GameRun game;
    platform::FakeAnalytics analytics;
    UIGiftWheelScript* wheel = nullptr;
    UIPopupScript* popup = nullptr;
};

TEST_F(GiftWheelTest, LayoutStaysTheSameUntilTheNextSpin) {
    wheel->ShowGiftWheelPopup();
    const auto first = SectorKinds();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_FALSE(UIGiftWheelScript::HasEqualNeighbours(*wheel->giftWheelLayout));
    popup->ClosePopup();
    game.Step(40);
    wheel->ShowGiftWheelPopup();
    EXPECT_EQ(SectorKinds(), first);
    EXPECT_EQ(popup->currentPopupDetails->actionButtonText, "Spin!");
    EXPECT_EQ(popup->currentPopupDetails->title, "Daily Gift");

    std::vector<std::vector<std::string>> days;
    for (int day = 0; day < 3; ++day) {
        ProgressManager::Instance()->SetGiftWheelLastUsedTimestamp();
        wheel->ShowGiftWheelPopup();
        days.push_back(SectorKinds());
        game.clock().Advance(std::chrono::hours(24));
    }
    // Two days may happen to draw the same kinds; only three equal layouts in a row fail the test.
    EXPECT_FALSE(days[0] == days[1] && days[1] == days[2]);
}

TEST_F(GiftWheelTest, PrizeIsGrantedWhenTheSpinStartsAndShownWhenItStops) {
    wheel->ShowGiftWheelPopup();
    game.Step(30);
    // Kept because the wheel changes this same record: its button reads "Continue" once the spin
    // is over.
    const auto details = popup->currentPopupDetails;
    const long before = Claims();
    details->actionButtonOnClick();
    // In the store at once: a run that ends now keeps the prize and finds the wheel used.
    EXPECT_GT(Claims(), before);
    EXPECT_EQ(StoredProgress()["giftWheelLastUsed"], kMorning);
    ASSERT_NE(wheel->pendingPrize(), nullptr);
    // Copied, so that the prize can still be compared after the spin, whatever becomes of the
    // pending one.
    const RewardItem granted = *wheel->pendingPrize();
    EXPECT_EQ(granted.rngSeed, "GW_" + std::to_string(kMorning));
    EXPECT_GT(ProgressManager::Instance()->GetSecondsToNextAvailableGiftWheelSpin(), 0);

    game.StepSeconds(wheel->spinDuration + 0.5);
    // The wheel keeps its angle within one turn; the rule reads it the same.
    const float end = popup->wheel->transform()->localEulerZ();
    const int sector = UIGiftWheelScript::GiftWheelRotationToPrizeSectorIndex(end);
    // Kind and quantity are compared instead of an index, so any sector that carries the granted
    // prize will do.
    EXPECT_EQ(wheel->giftWheelLayout->sectors[static_cast<std::size_t>(sector)]->itemTypeString, granted.itemTypeString);
    EXPECT_EQ(wheel->giftWheelLayout->sectors[static_cast<std::size_t>(sector)]->quantity, granted.quantity);
    EXPECT_EQ(details->actionButtonText, "Continue");

    const long afterSpin = Claims();
    details->actionButtonOnClick();
    game.StepSeconds(3);
    EXPECT_EQ(Claims(), afterSpin) << "the claim only shows the prize";
}

TEST_F(GiftWheelTest, ValidPassShowsItsTimeAndOpensThePassPopup) {
    wheel->ShowGiftWheelPopup();
    EXPECT_FALSE(popup->currentPopupDetails->dropActionButtonText.has_value());
    EXPECT_TRUE(popup->currentPopupDetails->dropActionSlideInAnimation);
    ProgressManager::Instance()->GrantBubblePass();
    // The earlier record was made without a pass, so the popup is shown again to get one that
    // reflects the grant.
    wheel->ShowGiftWheelPopup();
    const auto details = popup->currentPopupDetails;
    ASSERT_TRUE(details->dropActionButtonText.has_value());
    EXPECT_EQ(*details->dropActionButtonText,
              Helper::timeRemainingShort(ProgressManager::Instance()->GetBubblePassSecondsRemaining(), "0", 54) +
                  " left");
    EXPECT_FALSE(details->dropActionSlideInAnimation);
    details->dropActionButtonOnClick();
    // A different record shows that the button replaced the wheel popup with another one.
    EXPECT_NE(popup->currentPopupDetails, details);
}

TEST_F(GiftWheelTest, LockedWheelOffersNotificationsAndClosesAtMidnight) {
    // Spun at 23:59:58: the wheel opens again at midnight.
    game.clock().SetUnixSeconds(86'400 * (kMorning / 86'400 + 1) - 2);
    // The day after kMorning's is number 20606 since the epoch, so the clock now stands at 20606 *
    // 86400 - 2 = 1780358398.
    ProgressManager::Instance()->SetGiftWheelLastUsedTimestamp();
    game.Step();
    wheel->ShowGiftWheelPopup();
    const auto details = popup->currentPopupDetails;
    ASSERT_TRUE(details->giftWheelLockText.has_value());
    EXPECT_FALSE(details->actionButtonText.has_value());
    ASSERT_TRUE(details->genericButtonGroupItems.has_value());
    EXPECT_EQ(details->genericButtonGroupItems->front().text, "<color=yellow>Enable Notifications</color>");
    EXPECT_TRUE(popup->IsPopupOpen());
    // Three seconds outlast the two that were left before midnight. No button is pressed, so the
    // popup has to close by itself.
    game.StepSeconds(3);
    EXPECT_FALSE(popup->IsPopupOpen());
    EXPECT_TRUE(wheel->isNewGiftAvailable);
}

}  // namespace
