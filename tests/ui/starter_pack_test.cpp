/*
 * Follows the starter pack offer from its button on the map to the purchase. Start begins a game
 * with a given number of completed levels, and PlaceButton makes the button, whose first display
 * opens a time window that is stored with the progress. ShowStatusPopup, or a press on the button,
 * then opens the offer, and its handlers drive the purchase through the store of the fixture. Time
 * and frames move only when a test advances the clock or steps the game, so the countdown can be
 * checked to the second.
 */
#include "ui/ui_starter_pack_button_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../services/purchase_fixture.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/pregame_booster_string_enum.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

// 48 hours: 48 * 3600 = 172,800.
constexpr int kWindowSeconds = 172'800;

class StarterPackTest : public PurchaseFixture {
  protected:
    bool Start(int completed, bool switchOn) {
        // The key is removed first because the configured values outlive a single start. With the
        // switch off the key is missing altogether, so that case also covers a configuration that
        // never mentions the offer.
        remoteConfig.values.erase("enable_starter_pack");
        if (switchOn) remoteConfig.values["enable_starter_pack"] = true;
        if (!StartGame(completed)) return false;
        // Comes after the game has started and only if it did; a failed start returns before it.
        FirebaseHelper::SetIsSafeToCallFirebase(true);
        return true;
    }
    // The button as the map's side panel makes it, under a container of two.
    UIStarterPackButtonScript& PlaceButton() {
        engine::GameObject* panel = engine::GameObject::Create("SidePanel");
        // Takes index 0, so the new button starts out at index 1. That makes its later moves
        // visible: 0 means it was brought to the front, 1 that it is last again.
        engine::GameObject::Create("OtherButton")->transform()->SetParent(panel->transform());
        engine::GameObject* button = engine::Templates::Instantiate(UIManager::instance->uiStarterPackButtonPrefab,
                                                                    panel->transform());
        auto* script = button->GetComponent<UIStarterPackButtonScript>();
        // Setup is called by hand and decides whether the button shows, so the state can be read
        // as soon as this function returns.
        script->Setup();
        return *script;
    }
    // The record of the open popup, or null when none is open, so a test can tell a missing offer
    // from a wrong one.
    static std::shared_ptr<PopupDetails> Shown() {
        UIPopupScript* popup = UIPopupScript::Instance();
        return popup->IsPopupOpen() ? popup->GetCurrentPopupDetails() : nullptr;
    }
};

// Both ends of the range belong to it: 22 and 33 completed levels open the window, 21 and 34 do
// not. The last case repeats 22 with the switch off, to show that the level alone is not enough.
TEST_F(StarterPackTest, TheWindowOpensAtTheFirstDisplayBetweenLevels22And33) {
    struct Case {
        int completed;
        bool switchOn;
        bool firstDisplay;
    };
    const std::vector<Case> cases = {
        {21, true, false}, {22, true, true}, {33, true, true}, {34, true, false}, {22, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        ASSERT_TRUE(Start(c.completed, c.switchOn));
        UIStarterPackButtonScript& button = PlaceButton();
        EXPECT_EQ(button.GetIsDisplayedFirstTime(), c.firstDisplay);
        EXPECT_EQ(button.gameObject()->activeSelf(), c.firstDisplay);
        // The stored timestamp is what marks the window as opened, so it has to stay 0 when the
        // button was not shown.
        EXPECT_EQ(StoredProgress().starterPackFirstShowedTimestamp != 0, c.firstDisplay);
        if (c.firstDisplay) {
            // The clock has not been moved since the button was placed, so the full window is
            // left.
            EXPECT_EQ(button.SecondsRemaining(), kWindowSeconds);
            EXPECT_EQ(button.transform()->GetSiblingIndex(), 0);
            EXPECT_EQ(button.timerText->text(), Helper::GetFormattedTimeRemaining(kWindowSeconds, "Finished", true));
        }
        // Only the first display counts as one.
        EXPECT_FALSE(PlaceButton().GetIsDisplayedFirstTime());
    }
}

// The button looks at the time left only once in a while, so a test has to step up to 30 frames
// after moving the clock before it can expect a change.
TEST_F(StarterPackTest, TheButtonHidesItselfWithin30FramesOfTheWindowsEnd) {
    ASSERT_TRUE(Start(22, true));
    UIStarterPackButtonScript& button = PlaceButton();
    ASSERT_TRUE(button.gameObject()->activeSelf());
    // One hour before the end: the button must stay and its text must have followed the clock.
    game->clock().Advance(std::chrono::seconds(kWindowSeconds - 3600));
    game->Step(31);
    EXPECT_TRUE(button.gameObject()->activeSelf());
    EXPECT_EQ(button.timerText->text(), Helper::GetFormattedTimeRemaining(button.SecondsRemaining(), "Finished", true));
    game->clock().Advance(std::chrono::seconds(3600));
    game->Step(30);
    EXPECT_FALSE(button.gameObject()->activeSelf());
    // Hidden, the button also gives up its place at the front of the container.
    EXPECT_EQ(button.transform()->GetSiblingIndex(), 1);
    // A map opened later shows no button, and no second first display.
    UIStarterPackButtonScript& later = PlaceButton();
    // The first window is over but remains stored, so it does not start afresh.
    EXPECT_FALSE(later.gameObject()->activeSelf());
    EXPECT_FALSE(later.GetIsDisplayedFirstTime());
}

TEST_F(StarterPackTest, TheOfferSellsItsFiveContentsAndGrantsThemThroughTheStore) {
    ASSERT_TRUE(Start(22, true));
    UIStarterPackButtonScript& button = PlaceButton();
    // Drops what the start and the button have logged, so the counts below belong to the offer
    // alone.
    analytics.events.clear();
    int completed = 0;
    UIStarterPackButtonScript::ShowStatusPopup([&] { ++completed; });
    const auto offer = Shown();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(EventsNamed("StarterPackPopupShown").size(), 1u);
    EXPECT_EQ(offer->title, "Starter Pack");
    EXPECT_EQ(offer->subtitle, "Rocket Boost");
    EXPECT_EQ(offer->actionButtonText, "Lstarterpack");
    ASSERT_NE(offer->rewardsBundle, nullptr);
    EXPECT_EQ(offer->rewardsBundle->title, "60% Off");
    EXPECT_EQ(offer->rewardsBundle->GetSecondsRemaining(), kWindowSeconds);
    std::vector<std::pair<std::string, int>> contents;
    for (const auto& item : offer->rewardsBundle->rewardItems) contents.emplace_back(item->itemTypeString, item->quantity);
    EXPECT_EQ(contents, (std::vector<std::pair<std::string, int>>{
                            {"spin", 3}, {"laser", 3}, {"bomb", 2}, {"flashBomb", 2}, {"colorBomb", 2}}));

    // The gain is measured against the count before the purchase, as the player may own spins
    // already.
    const int spins = Progress().GetSpinCount();
    offer->actionButtonOnClick();
    // The purchase is not finished within the call; a few frames let the store deliver. The +3
    // below is the spin entry of the contents above.
    game->Step(4);
    EXPECT_EQ(Progress().GetSpinCount(), spins + 3);
    EXPECT_TRUE(Progress().GetStarterPackPurchased());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Parameter(EventsNamed("InAppPurchase").at(0), "purchaseLocation"),
              platform::AnalyticsParameter::Value(std::string("StarterPackPopup")));
    // The purchase hides the map button as well, at its next look, long before the window has run
    // out.
    game->Step(30);
    EXPECT_FALSE(button.gameObject()->activeSelf());

    // Bought: the action button of an offer still on screen does nothing.
    UIStarterPackButtonScript::ShowStatusPopup(nullptr);
    // Remembers how many purchases were started, so the test can show that the press does not even
    // reach the store.
    const std::size_t started = store.purchasesStarted.size();
    Shown()->actionButtonOnClick();
    game->Step(4);
    EXPECT_EQ(store.purchasesStarted.size(), started);
    EXPECT_EQ(Progress().GetSpinCount(), spins + 3);
}

// The completion belongs to the end of the offer, not to the payment. A declined payment leaves
// the offer open and completes nothing, closing it completes once, and a purchase that arrives
// afterwards grants the pack without a second call.
TEST_F(StarterPackTest, ClosingTheOfferCompletesOnceAndALateDeliveryDoesNotCompleteAgain) {
    ASSERT_TRUE(Start(22, true));
    int completed = 0;
    UIStarterPackButtonScript::ShowStatusPopup([&] { ++completed; });
    const auto offer = Shown();
    store.failures[Id("starterpack")] = platform::PurchaseFailureReason::PaymentDeclined;
    offer->actionButtonOnClick();
    game->Step(4);
    EXPECT_EQ(completed, 0);
    offer->closeButtonOnClick();
    EXPECT_EQ(completed, 1);
    // The declined payment goes through later after all.
    store.unfinished.push_back({Id("starterpack"), "late-1"});
    // Starting the store again makes it hand over the unfinished purchase, with the offer long
    // closed.
    store.Initialize(Iap()->manager, store.registered);
    game->Step(4);
    EXPECT_TRUE(Progress().GetStarterPackPurchased());
    EXPECT_EQ(completed, 1);
}

TEST_F(StarterPackTest, TheMapButtonOpensTheOfferWithoutACompletion) {
    ASSERT_TRUE(Start(22, true));
    UIStarterPackButtonScript& button = PlaceButton();
    button.mapScreenButton->onClick().Invoke();
    const auto offer = Shown();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->title, "Starter Pack");
    // Opened from the map the offer has no completion to call, so closing it must work without
    // one.
    offer->closeButtonOnClick();
}

}  // namespace
