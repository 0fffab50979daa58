/*
 * Drives IAPManager through purchases against a fake store. Starting a purchase raises the
 * blocker; the store's delivery grants and saves the contents, and a frame later the caller's
 * action runs, the revenue is booked and the blocker comes down. The store hears that a
 * transaction is complete only once its grant is saved, and a grant recorded in the saved progress
 * is not made again. The restart tests depend on both: they start the game anew from a chosen
 * progress file while the fake store keeps its unfinished transactions.
 */
#include "services/iap_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/file_size_limit.h"
#include "frame/pregame_booster_string_enum.h"
#include "purchase_fixture.h"

namespace {

using platform::PurchaseFailureReason;

class IAPManagerTest : public PurchaseFixture {
  protected:
    // Buys through the facade and steps until the store's answer and both
    // follow-up frames have passed; counts how often the success action ran.
    bool Buy(const std::string& suffix, int* successes = nullptr, const char* location = "ShopScreen") {
        // The action copies the pointer and may run long after Buy has returned, when a failed
        // purchase is delivered later, so the counter must outlive that delivery.
        const bool started = Iap()->PurchaseProduct(Id(suffix), [successes] {
            if (successes != nullptr) ++*successes;
        }, location);
        game->Step(4);
        // True only means that the purchase started; one that the store then refuses returns true
        // as well.
        return started;
    }
};

// One expected product: suffix is the last part of its id, and cents and price give the same list
// price twice, as 299 and "$2.99", since the catalogue keeps both.
struct CatalogueRow {
    const char* suffix;
    int quantity;
    int cents;
    const char* price;
    bool consumable;
};

TEST_F(IAPManagerTest, CatalogueHoldsTheEighteenProductsInOrderAndRegistersThem) {
    // The order counts, since the rows are compared by index with the catalogue and with the
    // store's registrations. The starter pack has quantity 1 although it grants twelve items.
    const std::vector<CatalogueRow> rows = {
        {"superspingameover", 1, 99, "$0.99", true},       {"laser5", 5, 299, "$2.99", true},
        {"laser10", 10, 499, "$4.99", true},               {"laser25", 25, 999, "$9.99", true},
        {"laser100", 100, 3499, "$34.99", true},           {"laser300", 300, 9999, "$99.99", true},
        {"superspin5pack", 5, 299, "$2.99", true},         {"superspin10pack", 10, 499, "$4.99", true},
        {"superspin25pack", 25, 999, "$9.99", true},       {"superspin100pack", 100, 3499, "$34.99", true},
        {"superspin300pack", 300, 9999, "$99.99", true},   {"bubblepass", 1, 999, "$9.99", true},
        {"removeads", 1, 199, "$1.99", false},             {"pregameboosterbomb", 3, 199, "$1.99", true},
        {"pregameboosterflashbomb", 3, 199, "$1.99", true}, {"pregameboostercolorbomb", 3, 199, "$1.99", true},
        {"ingameboostermeteor", 3, 399, "$3.99", true},    {"starterpack", 1, 299, "$2.99", true},
    };
    ASSERT_TRUE(StartGame(10));
    const auto& items = Iap()->manager->iapCatalogItems();
    // Both sizes must match before the loop, which uses one index for all three lists.
    ASSERT_EQ(items.size(), rows.size());
    ASSERT_EQ(store.registered.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].suffix);
        EXPECT_EQ(items[i].productId, "com.quillmoor.pomberly." + std::string(rows[i].suffix));
        EXPECT_EQ(items[i].quantity, rows[i].quantity);
        EXPECT_EQ(items[i].defaultPriceInUSDCents, rows[i].cents);
        EXPECT_EQ(items[i].defaultPriceInUSDString, rows[i].price);
        EXPECT_EQ(items[i].productType == platform::ProductType::Consumable, rows[i].consumable);
        EXPECT_EQ(store.registered[i].id, items[i].productId);
        EXPECT_EQ(store.registered[i].type, items[i].productType);
        EXPECT_EQ(Iap()->GetItemQuantity(items[i].productId), rows[i].quantity);
    }
}

// What each product adds to the stored balances.
struct Balances {
    // Everything starts at zero or false, so a case names only what its product changes.
    int spins = 0, lasers = 0, meteors = 0, bombs = 0, flashBombs = 0, colorBombs = 0;
    bool pass = false, removeAds = false, starterPack = false;
    // Compares every field, so a grant that also touches another balance fails the test.
    bool operator==(const Balances&) const = default;
};

Balances Read(ProgressManager& progress) {
    // The values are matched by position with the fields of Balances; two swapped counts would
    // still compile.
    return {progress.GetSpinCount(),
            progress.GetLaserCount(),
            progress.GetMeteorCount(),
            progress.GetPregameBoosterCount(PregameBoosterStringEnum::Bomb),
            progress.GetPregameBoosterCount(PregameBoosterStringEnum::FlashBomb),
            progress.GetPregameBoosterCount(PregameBoosterStringEnum::ColorBomb),
            progress.GetBubblePassIsValid(),
            progress.GetRemoveAdsAlreadyPurchased(),
            progress.GetStarterPackPurchased()};
}

Balances Plus(Balances base, const Balances& delta) {
    base.spins += delta.spins;
    base.lasers += delta.lasers;
    base.meteors += delta.meteors;
    base.bombs += delta.bombs;
    base.flashBombs += delta.flashBombs;
    base.colorBombs += delta.colorBombs;
    // Flags are owned or not, so they are combined with "or" where counts are added: a pass held
    // before stays held.
    base.pass = base.pass || delta.pass;
    base.removeAds = base.removeAds || delta.removeAds;
    base.starterPack = base.starterPack || delta.starterPack;
    return base;
}

TEST_F(IAPManagerTest, EachProductGrantsItsOwnContentsOnceAndSavesThem) {
    struct Case {
        const char* suffix;
        Balances delta;
        // The four deltas "InAppPurchase" reports: spin, laser, remove-ads, pass.
        std::vector<std::int64_t> reported;
    };
    // Boosters, meteors and the starter pack report four zeros even though they change balances:
    // the pack's 3 spins and 3 lasers appear in delta but not in reported.
    const std::vector<Case> cases = {
        {"superspingameover", {.spins = 1}, {1, 0, 0, 0}},
        {"laser5", {.lasers = 5}, {0, 5, 0, 0}},
        {"laser300", {.lasers = 300}, {0, 300, 0, 0}},
        {"superspin25pack", {.spins = 25}, {25, 0, 0, 0}},
        {"bubblepass", {.pass = true}, {0, 0, 0, 1}},
        {"removeads", {.removeAds = true}, {0, 0, 1, 0}},
        {"pregameboosterbomb", {.bombs = 3}, {0, 0, 0, 0}},
        {"pregameboosterflashbomb", {.flashBombs = 3}, {0, 0, 0, 0}},
        {"pregameboostercolorbomb", {.colorBombs = 3}, {0, 0, 0, 0}},
        {"ingameboostermeteor", {.meteors = 3}, {0, 0, 0, 0}},
        {"starterpack",
         {.spins = 3, .lasers = 3, .bombs = 2, .flashBombs = 2, .colorBombs = 2, .starterPack = true},
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        // A new game per product keeps one grant from showing up in the next comparison.
        ASSERT_TRUE(StartGame(10));
        analytics.events.clear();
        // Read after the start and compared by difference, so balances the player begins with do
        // not matter.
        const Balances before = Read(Progress());
        int successes = 0;
        ASSERT_TRUE(Buy(c.suffix, &successes));
        EXPECT_EQ(Read(Progress()), Plus(before, c.delta));
        EXPECT_EQ(successes, 1);
        EXPECT_TRUE(Progress().GetIsBuyer());
        EXPECT_FALSE(Progress().HasUnsavedChanges());
        // Having no unsaved changes says nothing about the file itself, so its contents are
        // compared with memory too.
        EXPECT_EQ(StoredProgress(), Progress().progress);
        const auto events = EventsNamed("InAppPurchase");
        ASSERT_EQ(events.size(), 1u);
        const char* deltaNames[] = {"spinDelta", "laserDelta", "removeAdsDelta", "bubblePassDelta"};
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(Parameter(events[0], deltaNames[k]), platform::AnalyticsParameter::Value(c.reported[k]))
                << deltaNames[k];
    }
}

TEST_F(IAPManagerTest, TenLasersAreGrantedBeforeTheScreenHearsAndBookedOnce) {
    ASSERT_TRUE(StartGame(10));
    analytics.events.clear();
    int successes = 0;
    // No balance is -1, so the value shows whether the action ran at all.
    int lasersWhenHeard = -1;
    ASSERT_TRUE(Iap()->PurchaseProduct(Id("laser10"), [&] {
        ++successes;
        lasersWhenHeard = Progress().GetLaserCount();
    }, "ShopScreen"));
    EXPECT_TRUE(BlockerUp());
    EXPECT_EQ(Iap()->purchaseLocation, "ShopScreen");
    // Read after the purchase has started and before any frame, so this is still the old balance.
    const int lasers = Progress().GetLaserCount();
    game->Step();  // the store delivers: granted and saved, nothing shown yet
    EXPECT_EQ(Progress().GetLaserCount(), lasers + 10);
    EXPECT_EQ(StoredProgress().laserCount, lasers + 10);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(BlockerUp());
    game->Step();  // next frame: the screen's action, the bookkeeping, the blocker down
    EXPECT_EQ(successes, 1);
    // The action must see the new balance, since the grant was made a frame before it.
    EXPECT_EQ(lasersWhenHeard, lasers + 10);
    EXPECT_FALSE(BlockerUp());
    EXPECT_EQ(store.finishedTransactionIds.size(), 1u);
    EXPECT_TRUE(store.unfinished.empty());

    const auto purchases = EventsNamed("InAppPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    using Value = platform::AnalyticsParameter::Value;
    EXPECT_EQ(Parameter(purchases[0], "skuName"), Value(Id("laser10")));
    EXPECT_EQ(Parameter(purchases[0], "priceInUSDCents"), Value(std::int64_t{499}));
    // Multiplied in float and then widened, as a float result near 4.99 does not equal the double
    // literal 4.99.
    EXPECT_EQ(Parameter(purchases[0], "priceInUSD"), Value(static_cast<double>(499.0f * 0.01f)));
    EXPECT_EQ(Parameter(purchases[0], "purchaseScene"), Value(std::string("Menu")));
    EXPECT_EQ(Parameter(purchases[0], "purchaseLocation"), Value(std::string("ShopScreen")));
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 1u);
    EXPECT_EQ(attribution.events.back().values,
              (platform::AttributionValues{{"highest_level_completed", "10"}}));
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 499);

    // The second purchase adds an event and another 499 cents, 998 in all, but no second
    // first-purchase event.
    ASSERT_TRUE(Buy("laser10"));
    EXPECT_EQ(Progress().GetLaserCount(), lasers + 20);
    EXPECT_EQ(EventsNamed("InAppPurchase").size(), 2u);
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 1u);
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 998);
}

TEST_F(IAPManagerTest, EveryFailureChangesNothingAndLeavesNoBlocker) {
    const std::vector<PurchaseFailureReason> reasons = {
        PurchaseFailureReason::PurchasingUnavailable, PurchaseFailureReason::ExistingPurchasePending,
        PurchaseFailureReason::ProductUnavailable,    PurchaseFailureReason::SignatureInvalid,
        PurchaseFailureReason::UserCancelled,         PurchaseFailureReason::PaymentDeclined,
        PurchaseFailureReason::DuplicateTransaction,  PurchaseFailureReason::Unknown,
    };
    ASSERT_TRUE(StartGame(10));
    game->Step(10);  // start-up's own writes (the server time) are done
    for (const PurchaseFailureReason reason : reasons) {
        const std::string name = platform::PurchaseFailureReasonName(reason);
        SCOPED_TRACE(name);
        store.failures[Id("laser10")] = reason;
        analytics.events.clear();
        // A copy, not a reference, or the comparison below would check the progress against
        // itself.
        const auto before = Progress().progress;
        const std::string fileBefore = ProgressFile();
        int successes = 0;
        // The start succeeds for each reason; the refusal arrives while Buy steps the frames.
        ASSERT_TRUE(Buy("laser10", &successes));
        EXPECT_EQ(Progress().progress, before);
        EXPECT_EQ(ProgressFile(), fileBefore);
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(BlockerUp());
        EXPECT_TRUE(log->Contains("Received a purchase failed event for " + Id("laser10") + "with reason " + name));
        const auto failed = EventsNamed("PurchaseFailed");
        ASSERT_EQ(failed.size(), 1u);
        using Value = platform::AnalyticsParameter::Value;
        EXPECT_EQ(Parameter(failed[0], "reason"), Value(name));
        EXPECT_EQ(Parameter(failed[0], "skuName"), Value(Id("laser10")));
        EXPECT_EQ(Parameter(failed[0], "value"), Value(static_cast<double>(499.0f * 0.01f)));
        EXPECT_TRUE(EventsNamed("InAppPurchase").empty());
        // Not cleared in the loop, so this also covers the earlier reasons.
        EXPECT_TRUE(attribution.events.empty());
    }
}

TEST_F(IAPManagerTest, AFailedPurchaseKeepsItsActionForALaterDeliveryOfThatProductOnly) {
    ASSERT_TRUE(StartGame(10));
    store.failures[Id("laser10")] = PurchaseFailureReason::UserCancelled;
    int laserScreen = 0;
    ASSERT_TRUE(Buy("laser10", &laserScreen));
    EXPECT_EQ(laserScreen, 0);
    // Another product delivered meanwhile does not run the laser screen's action.
    store.failures.clear();
    int spinScreen = 0;
    ASSERT_TRUE(Buy("superspin5pack", &spinScreen));
    EXPECT_EQ(spinScreen, 1);
    EXPECT_EQ(laserScreen, 0);
    // The laser purchase goes through after all, delivered by the store on its own.
    store.unfinished.push_back({Id("laser10"), "deferred-1"});
    // Initialising again makes the fake store hand over what it still holds as unfinished, with no
    // purchase started by a screen.
    store.Initialize(Iap()->manager, store.registered);
    game->Step(4);
    // The action given to the failed Buy was kept for its product and runs now, once.
    EXPECT_EQ(laserScreen, 1);
    EXPECT_FALSE(BlockerUp());
}

TEST_F(IAPManagerTest, BeforeTheStoreIsReadyNothingStartsAndListPricesShow) {
    store.initializes = false;
    ASSERT_FALSE(StartGame(10));
    game->Step(3);
    EXPECT_TRUE(log->Contains("Initializing iap FAILED with message: N/A"));
    // FAIL() in the action reports an error should the refused purchase ever run it.
    EXPECT_FALSE(Iap()->PurchaseProduct(Id("laser10"), [] { FAIL(); }, "ShopScreen"));
    EXPECT_TRUE(log->Contains("Cannot purchase, store not initialized or productId not found"));
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(store.purchasesStarted.empty());
    // A refused purchase does not leave its location behind.
    EXPECT_EQ(Iap()->purchaseLocation, "N/A");
    EXPECT_EQ(Iap()->GetLocalizedProductPriceString(Id("laser100")), "$34.99");
    EXPECT_EQ(Iap()->GetLocalizedProductPriceString(Id("nothing")), "N/A");
    // Unlike the price, the quantity has no fallback to the catalogue: it is 0 here and 100 once
    // the store is ready.
    EXPECT_EQ(Iap()->GetItemQuantity(Id("laser100")), 0);
    EXPECT_TRUE(log->Contains("Cannot get quantity, store not initialized"));
    Iap()->RestorePurchases();
    EXPECT_TRUE(log->Contains("Cannot purchase, store not initialized"));
}

TEST_F(IAPManagerTest, OnceReadyPricesAreTheStoresAndUnknownIdsAreRefused) {
    store.prices[Id("laser100")] = "34,99 €";
    ASSERT_TRUE(StartGame(10));
    // The store's own text is shown unchanged, comma and currency included, in place of the list
    // price "$34.99".
    EXPECT_EQ(Iap()->GetLocalizedProductPriceString(Id("laser100")), "34,99 €");
    EXPECT_EQ(Iap()->GetLocalizedProductPriceString(Id("nothing")), "N/A");
    EXPECT_TRUE(log->Contains("ERROR: Could not find IAP catalog item " + Id("nothing")));
    EXPECT_FALSE(Iap()->PurchaseProduct(Id("nothing"), [] {}, "ShopScreen"));
    EXPECT_FALSE(BlockerUp());
}

TEST_F(IAPManagerTest, KilledBetweenGrantAndCompletionTheNextStartGrantsNothingMore) {
    ASSERT_TRUE(StartGame(10));
    const int lasers = Progress().GetLaserCount();
    // The game dies after it saved the grant, before the store heard "complete".
    store.loseAnswers = true;
    ASSERT_TRUE(Buy("laser10"));
    EXPECT_EQ(StoredProgress().laserCount, lasers + 10);
    ASSERT_EQ(store.unfinished.size(), 1u);
    // Holds the grant and its bookkeeping, since Buy stepped the frames for both.
    const std::string leftBehind = ProgressFile();

    store.loseAnswers = false;
    analytics.events.clear();
    attribution.events.clear();
    ASSERT_TRUE(StartGame(leftBehind));
    game->Step(4);
    // The store delivers the transaction again, but the saved progress already records it, so the
    // count is not lasers + 20.
    EXPECT_EQ(Progress().GetLaserCount(), lasers + 10);
    EXPECT_EQ(StoredProgress().laserCount, lasers + 10);
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 499);
    EXPECT_TRUE(store.unfinished.empty());
    // This start completes what the first could not, or the transaction would stay unfinished in
    // the store.
    EXPECT_EQ(store.finishedTransactionIds.size(), 1u);
    EXPECT_TRUE(EventsNamed("InAppPurchase").empty());
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 0u);
    EXPECT_FALSE(BlockerUp());
}

TEST_F(IAPManagerTest, KilledBeforeTheGrantWasSavedTheNextStartGrantsItOnce) {
    ASSERT_TRUE(StartGame(10));
    const std::string beforePurchase = ProgressFile();
    const int lasers = Progress().GetLaserCount();
    store.loseAnswers = true;
    ASSERT_TRUE(Buy("laser10"));
    ASSERT_EQ(store.unfinished.size(), 1u);

    // The grant's write never reached the disk.
    store.loseAnswers = false;
    analytics.events.clear();
    // The store still holds the transaction while this older file knows nothing of it, so the
    // delivery counts as new and is granted and booked.
    ASSERT_TRUE(StartGame(beforePurchase));
    game->Step(4);
    EXPECT_EQ(Progress().GetLaserCount(), lasers + 10);
    EXPECT_EQ(StoredProgress().laserCount, lasers + 10);
    EXPECT_TRUE(store.unfinished.empty());
    EXPECT_EQ(EventsNamed("InAppPurchase").size(), 1u);
}

TEST_F(IAPManagerTest, WithTheDiskFullAPurchaseStaysUnfinishedUntilItsGrantIsSaved) {
    ASSERT_TRUE(StartGame(10));
    const std::string beforePurchase = ProgressFile();
    const int lasers = Progress().GetLaserCount();
    {
        // The limit lasts to the end of this block, so the start below can save again.
        engine::testing::FileSizeLimit full(8);
        ASSERT_TRUE(Buy("laser10"));
    }
    // The failed write must leave the old file whole, since the next start loads it.
    EXPECT_EQ(ProgressFile(), beforePurchase) << "the grant could not be saved";
    ASSERT_EQ(store.unfinished.size(), 1u);
    EXPECT_TRUE(store.finishedTransactionIds.empty());

    ASSERT_TRUE(StartGame(ProgressFile()));
    game->Step(4);
    EXPECT_EQ(StoredProgress().laserCount, lasers + 10);
    EXPECT_TRUE(store.unfinished.empty());
}

TEST_F(IAPManagerTest, RevenueBookkeepingSkipsRepeatsAndUnknownProducts) {
    ASSERT_TRUE(StartGame(10));
    // A product the catalogue does not hold: the buyer is marked, 0 cents,
    // and no first-purchase event for nothing paid.
    store.unfinished.push_back({Id("retired"), "old-1"});
    store.Initialize(Iap()->manager, store.registered);
    game->Step(4);
    EXPECT_TRUE(Progress().GetIsBuyer());
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 0);
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 0u);
    // An event is sent even at 0 cents, so it does not by itself mean revenue.
    ASSERT_EQ(EventsNamed("InAppPurchase").size(), 1u);
    EXPECT_EQ(Parameter(EventsNamed("InAppPurchase")[0], "priceInUSDCents"),
              platform::AnalyticsParameter::Value(std::int64_t{0}));

    // The first paid purchase after it still counts as the first.
    ASSERT_TRUE(Buy("removeads"));
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 199);
    // The buyer flag was already set by the unknown product, so it cannot be what decides whether
    // a purchase is the first.
    EXPECT_EQ(AttributionEventsNamed("af_first_purchase"), 1u);

    // Remove-ads delivered again under a new transaction: granted, no revenue.
    analytics.events.clear();
    int successes = 0;
    Iap()->PurchaseProduct(Id("removeads"), [&] { ++successes; }, "Restore");
    game->Step(4);
    // The caller still hears of success; only the revenue and the event are left out.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 199);
    EXPECT_TRUE(EventsNamed("InAppPurchase").empty());
    EXPECT_FALSE(BlockerUp());
}

TEST_F(IAPManagerTest, ATransactionDeliveredTwiceIsGrantedOnce) {
    ASSERT_TRUE(StartGame(10));
    const int spins = Progress().GetSpinCount();
    // Passed straight to ProcessPurchase, so the same transaction id arrives twice without the
    // store's own handling.
    const platform::PurchaseEvent purchase{Id("superspin10pack"), "twice-1"};
    EXPECT_EQ(Iap()->manager->ProcessPurchase(purchase), platform::PurchaseProcessingResult::Complete);
    game->Step(2);
    // Cleared so that the check below shows the second delivery setting the flag again even though
    // it grants nothing.
    Progress().SetIsBuyer(false);
    // A repeat must be answered with Complete too, or the store would go on treating it as
    // unfinished.
    EXPECT_EQ(Iap()->manager->ProcessPurchase(purchase), platform::PurchaseProcessingResult::Complete);
    game->Step(2);
    EXPECT_EQ(Progress().GetSpinCount(), spins + 10);
    EXPECT_TRUE(Progress().GetIsBuyer());
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 499);
    EXPECT_EQ(EventsNamed("InAppPurchase").size(), 1u);
    EXPECT_TRUE(log->Contains("Transaction twice-1 was granted before, not again"));
}

TEST_F(IAPManagerTest, RestoreRunsOnlyWhereTheStoreSupportsIt) {
    ASSERT_TRUE(StartGame(10));
    Iap()->RestorePurchases();
    // What follows "Current = " depends on the platform, so the match stops before it.
    EXPECT_TRUE(log->Contains("RestorePurchases FAIL. Not supported on this platform. Current = "));

    ASSERT_TRUE(Buy("removeads"));
    store.restoreSupported = true;
    analytics.events.clear();
    Iap()->RestorePurchases();
    EXPECT_TRUE(log->Contains("RestorePurchases started ..."));
    game->Step(4);
    EXPECT_TRUE(log->Contains("Restoration process succeeded."));
    EXPECT_TRUE(Progress().GetRemoveAdsAlreadyPurchased());
    // Restoring delivers remove-ads a second time, and the 199 cents of the purchase are not added
    // again.
    EXPECT_EQ(Progress().GetCumulativeRevenueUSDCents(), 199);
    EXPECT_TRUE(EventsNamed("InAppPurchase").empty());
    EXPECT_FALSE(BlockerUp());
}

}  // namespace
