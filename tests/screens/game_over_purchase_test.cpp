/*
 * Buys spin packs from the game-over popup against a fake store. Prices and failures are keyed by
 * product id and set before the game starts; a test then opens the offer, clicks a pack and steps
 * the game until the store has answered. Success has to grant the spins and play on, while a
 * cancelled purchase has to leave everything as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../services/purchase_fixture.h"
#include "ui/popup_details.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace {

class GameOverPurchaseTest : public PurchaseFixture {
  protected:
    // A player past the free Super Spin with none left, so the offer is the pack shop.
    bool StartWithoutSpins() {
        // Returns false instead of asserting, so that the calling test can stop.
        if (!StartGame(10)) return false;
        Progress().SetFreeSuperSpinUsed(true);
        Progress().AddToSpinCount(-Progress().GetSpinCount());
        return true;
    }
    std::shared_ptr<PopupDetails> Shown() const { return UIPopupScript::Instance()->currentPopupDetails; }

    int playOns = 0;
};

TEST_F(GameOverPurchaseTest, ABoughtPackIsGrantedByTheStoreAndPlaysOn) {
    store.prices[Id("superspin5pack")] = "2,29 €";
    ASSERT_TRUE(StartWithoutSpins());
    UIManager::instance->SetGameOver([this] { ++playOns; }, true, false, false);
    const UIShopItemGroup& group = Shown()->shopItemGroups->front();
    EXPECT_EQ(group.items.at(1).price, "2,29 €");

    group.items.at(1).OnClickEvent();
    game->Step(4);
    // From zero to exactly 5; a second grant by the popup would make it 10.
    EXPECT_EQ(Progress().GetSpinCount(), 5) << "the store grants; the popup adds nothing";
    EXPECT_EQ(playOns, 1);
    const auto purchases = EventsNamed("InAppPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(Parameter(purchases[0], "purchaseLocation"),
              platform::AnalyticsParameter::Value(std::string("GameOverPopup")));
}

TEST_F(GameOverPurchaseTest, ACancelledPurchaseLeavesTheOfferOpen) {
    store.failures[Id("superspin10pack")] = platform::PurchaseFailureReason::UserCancelled;
    ASSERT_TRUE(StartWithoutSpins());
    UIManager::instance->SetGameOver([this] { ++playOns; }, true, false, false);
    // Index 2 is the pack of ten, the one set to fail.
    Shown()->shopItemGroups->front().items.at(2).OnClickEvent();
    game->Step(4);
    EXPECT_EQ(playOns, 0);
    EXPECT_EQ(Progress().GetSpinCount(), 0);
    EXPECT_EQ(Shown()->title, "Oops!");
    EXPECT_TRUE(UIPopupScript::Instance()->IsPopupOpen());
}

}  // namespace
