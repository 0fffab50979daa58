/*
 * Drives the shop and the bubble pass popup from opening through purchase to closing, against a
 * store whose prices and failures the tests set. A tap on a pack starts the purchase, and the
 * answer arrives while the game is stepped, so tests look at the state both before and after those
 * frames. Closing takes time as well, which is why a second is stepped before a popup is expected
 * to be gone. Grants, analytics events and the progress file show what a purchase really changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "../services/purchase_fixture.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

class ShopScreenTest : public PurchaseFixture {
  protected:
    static UIPopupScript& Popup() { return *UIPopupScript::Instance(); }
    // Gives null once the popup is closed, so tests can tell a closed popup from one whose details
    // are still stored.
    static std::shared_ptr<PopupDetails> Shown() {
        return Popup().IsPopupOpen() ? Popup().GetCurrentPopupDetails() : nullptr;
    }
    // Unset groups are treated as an empty list, so a shop with nothing to sell compares equal to
    // {}. An untitled group adds an empty string.
    static std::vector<std::string> GroupTitles(const PopupDetails& details) {
        std::vector<std::string> titles;
        for (const UIShopItemGroup& group : details.shopItemGroups.value_or(std::vector<UIShopItemGroup>{}))
            titles.push_back(group.title.value_or(""));
        return titles;
    }
    // Finds an item by group title and position. The reference points into the details, so they
    // have to stay alive while it is used; in a call such as Item(*Shown(), ...).OnClickEvent()
    // the temporary pointer lasts until the statement ends. An unknown group or a position past
    // the end throws, which fails the test.
    static const UIShopItem& Item(const PopupDetails& details, const std::string& group, std::size_t index) {
        for (const UIShopItemGroup& g : *details.shopItemGroups)
            if (g.title == group) return g.items.at(index);
        throw std::out_of_range(group);
    }
};

// A group appears when it is both unlocked and asked for. After 3 completed levels neither is
// unlocked, after 4 the lasers are, and after 10 both are. A counter additionally needs its group
// on screen: with 4 completed and everything asked for, just the laser counter shows.
TEST_F(ShopScreenTest, GroupsFollowWhatIsUnlockedAndAskedFor) {
    struct Case {
        int completed;
        bool spins, lasers, counters;
        std::vector<std::string> groups;
        bool spinCounter, laserCounter;
    };
    const std::vector<Case> cases = {
        {3, true, true, true, {}, false, false},
        {4, true, true, true, {"Laser"}, false, true},
        {10, true, false, false, {"Super Spin"}, false, false},
        {10, false, true, false, {"Laser"}, false, false},
        {10, true, true, true, {"Super Spin", "Laser"}, true, true},
        {4, true, false, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        ASSERT_TRUE(StartGame(c.completed));
        // Starting the game may already have sent events, and the counts below are meant for one
        // opening and one closing.
        analytics.events.clear();
        UIManager::instance->ShowShopScreen(c.spins, c.lasers, c.counters);
        const auto shown = Shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->title, "Shop");
        EXPECT_TRUE(shown->showShopMarquee);
        EXPECT_TRUE(shown->isCloseButtonVisible);
        EXPECT_EQ(GroupTitles(*shown), c.groups);
        // The text stands in for the missing groups and must not appear beside real ones.
        EXPECT_EQ(shown->messageSmallPrint, c.groups.empty() ? std::optional<std::string>("Coming Soon!") : std::nullopt);
        EXPECT_EQ(shown->showSpinCounter, c.spinCounter);
        EXPECT_EQ(shown->showLaserCounter, c.laserCounter);
        EXPECT_EQ(EventsNamed("ShopScreenOpen").size(), 1u);
        // The close event is sent at once, while the popup itself is gone only after the second
        // stepped below.
        shown->closeButtonOnClick();
        EXPECT_EQ(EventsNamed("ShopScreenClose").size(), 1u);
        game->StepSeconds(1);
        EXPECT_FALSE(Popup().IsPopupOpen());
    }
}

TEST_F(ShopScreenTest, PacksShowTheirQuantityPriceAndTag) {
    // Set before the game starts, so the price is there when the store's products are read.
    store.prices[Id("laser25")] = "9,99 €";
    ASSERT_TRUE(StartGame(10));
    UIManager::instance->ShowShopScreen(true, true, false);
    const auto shown = Shown();
    ASSERT_NE(shown, nullptr);
    // Both groups sell the same five sizes in this order, and the tags belong to the positions:
    // "Most Popular" to the pack of 25 and "Best Value" to the pack of 300.
    const std::vector<std::string> names = {"5", "10", "25", "100", "300"};
    const std::vector<std::optional<std::string>> tags = {std::nullopt, std::nullopt, "Most Popular", std::nullopt,
                                                          "Best Value"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Item(*shown, "Super Spin", i).displayName, names[i]);
        EXPECT_EQ(Item(*shown, "Laser", i).displayName, names[i]);
        EXPECT_EQ(Item(*shown, "Super Spin", i).tag, tags[i]);
        EXPECT_EQ(Item(*shown, "Laser", i).tag, tags[i]);
    }
    EXPECT_EQ(Item(*shown, "Laser", 2).price, "9,99 €");
    // No price was set for this pack, so the expected text carries the pack's name in place of an
    // amount.
    EXPECT_EQ(Item(*shown, "Super Spin", 4).price, "Lsuperspin300pack");
    const UIShopItemGroup& spins = shown->shopItemGroups->at(0);
    EXPECT_EQ(spins.buttonImageIndex, 3);
    // Colours are kept as fractions of 1, so the 8-bit value 185 becomes about 0.725. The
    // tolerance absorbs the rounding of the division.
    EXPECT_NEAR(spins.titleBgColor.r, 185.0f / 255, 1e-6);
    EXPECT_NEAR(shown->shopItemGroups->at(1).quantityTextColor.g, 226.0f / 255, 1e-6);
}

TEST_F(ShopScreenTest, ABoughtPackIsGrantedByTheStoreAndClosesTheShop) {
    ASSERT_TRUE(StartGame(10));
    const int lasers = Progress().GetLaserCount();
    UIManager::instance->ShowShopScreen(true, true, false);
    // Position 1 is the pack of 10, hence the 10 lasers added below.
    Item(*Shown(), "Laser", 1).OnClickEvent();
    // The blocker comes up with the tap, before the store has answered, and keeps further taps
    // away in the meantime.
    EXPECT_TRUE(BlockerUp());
    // These frames let the store's answer come in. The grant is visible right after them, before
    // the popup has finished closing.
    game->Step(4);
    EXPECT_EQ(Progress().GetLaserCount(), lasers + 10);
    game->StepSeconds(1);
    EXPECT_FALSE(Popup().IsPopupOpen());
    EXPECT_FALSE(BlockerUp());
    const auto purchases = EventsNamed("InAppPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(Parameter(purchases[0], "purchaseLocation"), platform::AnalyticsParameter::Value(std::string("ShopScreen")));
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 1u);
}

TEST_F(ShopScreenTest, ACancelledPurchaseLeavesTheShopOpenAndUsable) {
    ASSERT_TRUE(StartGame(10));
    // Lets the first frames pass before the progress file is captured, so that the later
    // comparison covers the purchase alone.
    game->Step(10);
    // The failure is tied to one product, the pack of 100, which is position 3 in its group.
    store.failures[Id("superspin100pack")] = platform::PurchaseFailureReason::UserCancelled;
    UIManager::instance->ShowShopScreen(true, true, false);
    const auto shop = Shown();
    const std::string before = ProgressFile();
    Item(*shop, "Super Spin", 3).OnClickEvent();
    game->Step(4);
    // The same details object is still shown: the shop was neither closed nor rebuilt.
    EXPECT_EQ(Shown(), shop);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(ProgressFile(), before);
    EXPECT_TRUE(EventsNamed("InAppPurchase").empty());
}

// The answer to a purchase can come after its shop has left the screen. Its success handler must
// then leave the popup that took over alone.
TEST_F(ShopScreenTest, TheSuccessOfAShopThatWasReplacedClosesNothing) {
    ASSERT_TRUE(StartGame(10));
    UIManager::instance->ShowShopScreen(true, true, false);
    Item(*Shown(), "Laser", 0).OnClickEvent();
    // Another dialog took the popup before the store answered.
    UIManager::instance->ShowBubblePassPopup();
    const auto pass = Shown();
    game->Step(4);
    EXPECT_EQ(Shown(), pass);
}

// Covers both faces of the pass popup: the offer with the price on its button, and the remaining
// time with a plain "OK" once the pass is valid.
TEST_F(ShopScreenTest, ThePassPopupSellsThePassAndShowsItsTimeOnceBought) {
    ASSERT_TRUE(StartGame(10));
    UIManager::instance->ShowBubblePassPopup();
    auto shown = Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title, "Zezuzo Ziri");
    EXPECT_TRUE(shown->showBubblePassPromo);
    EXPECT_FALSE(shown->symbolAnimate);
    EXPECT_EQ(shown->message, "Get Zezuzo Ziri now!");
    EXPECT_EQ(shown->actionButtonText, "Lbubblepass");
    shown->actionButtonOnClick();
    game->Step(4);
    EXPECT_TRUE(Progress().GetBubblePassIsValid());
    // 2,595,600 seconds are 30 days of 86,400 seconds, 2,592,000 in all, plus one extra hour.
    EXPECT_EQ(Progress().progress.bubblePassValidUntilTimestamp - Progress().progress.bubblePassPurchaseTimestamp,
              2'595'600);
    const std::pair<std::string, std::string> passProperty{"hasValidBubblePass", "true"};
    EXPECT_NE(std::find(analytics.userProperties.begin(), analytics.userProperties.end(), passProperty),
              analytics.userProperties.end());
    game->StepSeconds(1);
    EXPECT_FALSE(Popup().IsPopupOpen());
    EXPECT_EQ(Parameter(EventsNamed("InAppPurchase").at(0), "bubblePassDelta"),
              platform::AnalyticsParameter::Value(std::int64_t{1}));

    // The popup chooses its face when it is shown, so it is opened again now that the pass is
    // valid.
    UIManager::instance->ShowBubblePassPopup();
    shown = Shown();
    EXPECT_EQ(shown->actionButtonText, "OK");
    // Bought a second ago: 30 days, 59 min and 59 s left, shown as whole days.
    EXPECT_EQ(Progress().GetBubblePassSecondsRemaining(), 2'595'599);
    EXPECT_EQ(shown->message, "Your Zezuzo Ziri ends in\n<color=green>30 <size=54>d</size></color>");
    // The earlier purchase is already in this list, so the size is compared instead of expecting
    // it to be empty.
    const std::size_t started = store.purchasesStarted.size();
    shown->actionButtonOnClick();
    game->StepSeconds(1);
    EXPECT_FALSE(Popup().IsPopupOpen());
    EXPECT_EQ(store.purchasesStarted.size(), started);
}

TEST_F(ShopScreenTest, APassRunningOutWhileItsPopupIsOpenTurnsThePopupIntoTheOffer) {
    ASSERT_TRUE(StartGame(10));
    Progress().GrantBubblePass();
    UIManager::instance->ShowBubblePassPopup();
    const auto running = Shown();
    // Copies the callback, because the popup is about to be replaced and the test still wants to
    // press its old button.
    const auto okButton = running->actionButtonOnClick;
    // One second more than the 2,595,600 a pass lasts, so it has just run out. The popup finds out
    // during the frames stepped next.
    game->clock().Advance(std::chrono::seconds(2'595'601));
    game->Step(3);
    const auto offer = Shown();
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(offer, running);
    EXPECT_EQ(offer->message, "Get Zezuzo Ziri now!");
    // The old "OK" still only closes: it never starts a purchase.
    okButton();
    EXPECT_TRUE(store.purchasesStarted.empty());
}

}  // namespace
