#include "platform/purchasing/local_purchasing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/testing/file_size_limit.h"
#include "engine/testing/headless_game.h"

namespace {

using platform::LocalPurchasing;
using platform::ProductType;
using platform::PurchaseEvent;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;

const std::string kLasers = "com.quillmoor.pomberly.laser10";
const std::string kRemoveAds = "com.quillmoor.pomberly.removeads";

// Hears the store and answers deliveries as told.
class Listener final : public platform::StoreListener {
  public:
    void OnInitialized(const std::vector<platform::StoreProduct>& listed) override { products = listed; }
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::optional<std::string>&) override {
        initFailure = reason;
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
        delivered.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
        failures.push_back({productId, reason});
    }

    std::vector<platform::StoreProduct> products;
    std::optional<platform::InitializationFailureReason> initFailure;
    std::vector<PurchaseEvent> delivered;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

class LocalPurchasingTest : public ::testing::Test {
  protected:
    LocalPurchasingTest() { engine::Log::SetStderrEnabled(false); }

    // A store as a fresh start makes it, initialised on the next frame.
    std::unique_ptr<LocalPurchasing> Start() {
        auto store = std::make_unique<LocalPurchasing>();
        store->Initialize(listener, {{kLasers, ProductType::Consumable}, {kRemoveAds, ProductType::NonConsumable}});
        game.Step();
        return store;
    }
    engine::Json Transactions() {
        return engine::Json::parse(game.dataFolder().ReadRaw(LocalPurchasing::kTransactionsFile));
    }

    engine::testing::HeadlessGame game;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(LocalPurchasingTest, InitialisesWithItsOwnPricesOrAsTheServicesFileSays) {
    {
        auto store = Start();
        ASSERT_EQ(listener->products.size(), 2u);
        EXPECT_EQ(listener->products[0].localizedPriceString, "$4.99");
        EXPECT_EQ(listener->products[1].localizedPriceString, "$1.99");
    }
    game.dataFolder().WriteRaw("services.json", R"({"purchasing": {"products": {"laser10": {"price": "4,99 €"}}}})");
    {
        auto store = Start();
        EXPECT_EQ(listener->products[0].localizedPriceString, "4,99 €");
    }
    listener->products.clear();
    game.dataFolder().WriteRaw("services.json",
                               R"({"purchasing": {"initializes": false, "initializeFailure": "AppNotKnown"}})");
    auto store = Start();
    EXPECT_TRUE(listener->products.empty());
    EXPECT_EQ(listener->initFailure, platform::InitializationFailureReason::AppNotKnown);
    store->InitiatePurchase(kLasers);
    game.Step();
    ASSERT_EQ(listener->failures.size(), 1u);
    EXPECT_EQ(listener->failures[0].second, PurchaseFailureReason::PurchasingUnavailable);
}

TEST_F(LocalPurchasingTest, EachPurchaseEndsAsTheServicesFileSays) {
    struct Case {
        const char* behaviour;
        int frames;
        std::optional<PurchaseFailureReason> failure;
    };
    const std::vector<Case> cases = {
        {R"({})", 1, std::nullopt},
        {R"({"deliveryFrames": 5})", 5, std::nullopt},
        {R"({"outcome": "Cancelled"})", 1, PurchaseFailureReason::UserCancelled},
        {R"({"outcome": "Failed", "failureReason": "PaymentDeclined", "deliveryFrames": 3})", 3,
         PurchaseFailureReason::PaymentDeclined},
        {R"({"outcome": "Failed", "failureReason": "Nonsense"})", 1, PurchaseFailureReason::Unknown},
    };
    auto store = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        listener->delivered.clear();
        listener->failures.clear();
        game.dataFolder().WriteRaw("services.json",
                                   std::string(R"({"purchasing": {"products": {"laser10": )") + c.behaviour + "}}}");
        store->InitiatePurchase(kLasers);
        game.Step(c.frames - 1);
        EXPECT_TRUE(listener->delivered.empty() && listener->failures.empty()) << "answered early";
        // A second purchase while the first is open is refused.
        store->InitiatePurchase(kLasers);
        game.Step(c.frames);
        const auto pending = std::find_if(listener->failures.begin(), listener->failures.end(), [](const auto& f) {
            return f.second == PurchaseFailureReason::ExistingPurchasePending;
        });
        ASSERT_NE(pending, listener->failures.end());
        listener->failures.erase(pending);
        if (c.failure) {
            EXPECT_TRUE(listener->delivered.empty());
            ASSERT_EQ(listener->failures.size(), 1u);
            EXPECT_EQ(listener->failures[0], std::make_pair(kLasers, *c.failure));
        } else {
            EXPECT_TRUE(listener->failures.empty());
            ASSERT_EQ(listener->delivered.size(), 1u);
            EXPECT_EQ(listener->delivered[0].productId, kLasers);
            EXPECT_FALSE(listener->delivered[0].transactionId.empty());
        }
    }
    store->InitiatePurchase("com.quillmoor.pomberly.unknown");
    game.Step();
    EXPECT_EQ(listener->failures.back().second, PurchaseFailureReason::ProductUnavailable);
}

TEST_F(LocalPurchasingTest, AnUnfinishedTransactionComesBackAtTheNextStartUntilFinished) {
    std::string transactionId;
    {
        auto store = Start();
        listener->answer = PurchaseProcessingResult::Pending;
        store->InitiatePurchase(kLasers);
        game.Step();
        ASSERT_EQ(listener->delivered.size(), 1u);
        transactionId = listener->delivered[0].transactionId;
        EXPECT_EQ(Transactions()["transactions"][0]["finished"], false);
    }
    for (int start = 0; start < 2; ++start) {
        listener->delivered.clear();
        listener->answer = PurchaseProcessingResult::Complete;
        auto store = Start();
        game.Step();
        // Delivered again once, then finished for good.
        ASSERT_EQ(listener->delivered.size(), start == 0 ? 1u : 0u);
        if (start == 0) {
            EXPECT_EQ(listener->delivered[0].transactionId, transactionId);
        }
        EXPECT_EQ(Transactions()["transactions"][0]["finished"], true);
    }
}

TEST_F(LocalPurchasingTest, LastTransactionNumberAtTheTopOfItsTypeStaysInTheCountedRange) {
    for (const char* number : {"9223372036854775807", "-9223372036854775808", "18446744073709551615"}) {
        SCOPED_TRACE(number);
        listener->delivered.clear();
        game.dataFolder().WriteRaw(LocalPurchasing::kTransactionsFile,
                                   std::string(R"({"lastTransactionNumber":)") + number + R"(,"transactions":[]})");
        auto store = Start();
        store->InitiatePurchase(kLasers);
        game.Step();
        ASSERT_EQ(listener->delivered.size(), 1u);
        const std::int64_t kept = Transactions()["lastTransactionNumber"].get<std::int64_t>();
        EXPECT_GE(kept, 1);
        EXPECT_LE(kept, std::int64_t{1} << 53);
        EXPECT_TRUE(listener->delivered[0].transactionId.ends_with("-" + std::to_string(kept)));
    }
}

TEST_F(LocalPurchasingTest, ADamagedTransactionsFileIsKeptAsADamagedCopy) {
    const std::string cut = R"({"lastTransactionNumber":4,"transactions":[{"transactionId":"local-1-4","productId")";
    game.dataFolder().WriteRaw(LocalPurchasing::kTransactionsFile, cut);
    auto store = Start();
    store->InitiatePurchase(kLasers);
    game.Step();
    EXPECT_EQ(game.dataFolder().ReadRaw(std::string(LocalPurchasing::kTransactionsFile) + ".corrupt"), cut);
    EXPECT_EQ(listener->delivered.size(), 1u) << "a fresh file takes the next purchase";
}

// A store that cannot record a transaction (the disk is full) takes no
// payment: nothing is granted that the next start would not know of.
TEST_F(LocalPurchasingTest, APurchaseTheStoreCannotRecordFails) {
    auto store = Start();
    {
        engine::testing::FileSizeLimit full(8);
        store->InitiatePurchase(kLasers);
    }
    game.Step(2);
    EXPECT_TRUE(listener->delivered.empty());
    ASSERT_EQ(listener->failures.size(), 1u);
    EXPECT_EQ(listener->failures[0].second, PurchaseFailureReason::Unknown);
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf(LocalPurchasing::kTransactionsFile)));
}

TEST_F(LocalPurchasingTest, TransactionsOfTheServicesFileAreDeliveredAtStartUntilFinished) {
    game.dataFolder().WriteRaw("services.json", R"({"purchasing": {"transactionsAtStart": [
        {"transactionId": "restored-1", "productId": "removeads"},
        {"transactionId": "deferred-7", "productId": "com.quillmoor.pomberly.laser10"},
        {"transactionId": "stray", "productId": "nothing"}]}})");
    {
        auto store = Start();
        game.Step();
        ASSERT_EQ(listener->delivered.size(), 2u);
        EXPECT_EQ(listener->delivered[0].productId, kRemoveAds);
        EXPECT_EQ(listener->delivered[0].transactionId, "restored-1");
        EXPECT_EQ(listener->delivered[1].productId, kLasers);
        EXPECT_EQ(listener->delivered[1].transactionId, "deferred-7");
    }
    listener->delivered.clear();
    auto store = Start();
    game.Step();
    EXPECT_TRUE(listener->delivered.empty());
}

TEST_F(LocalPurchasingTest, RestoreHandsOverTheOwnedNonConsumablesWhereSwitchedOn) {
    auto store = Start();
    store->InitiatePurchase(kRemoveAds);
    game.Step();
    listener->delivered.clear();
    std::optional<bool> outcome;
    store->RestoreTransactions([&](bool ok, const std::string&) { outcome = ok; });
    game.Step();
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(store->SupportsRestore());
    game.dataFolder().WriteRaw("services.json", R"({"purchasing": {"restoreSupported": true}})");
    store->RestoreTransactions([&](bool ok, const std::string&) { outcome = ok; });
    game.Step();
    EXPECT_EQ(outcome, true);
    ASSERT_EQ(listener->delivered.size(), 1u);
    EXPECT_EQ(listener->delivered[0].productId, kRemoveAds);
}

TEST_F(LocalPurchasingTest, AGoneListenerHearsNothingAndItsTransactionStays) {
    auto store = Start();
    store->InitiatePurchase(kLasers);
    listener.reset();
    game.Step(2);
    EXPECT_EQ(Transactions()["transactions"][0]["finished"], false);
}

}  // namespace
