/*
 * Runs the store from initialisation through purchase, delivery and finish, and checks what a
 * listener hears and what the transactions file keeps. Start() builds a store on the fixture's
 * listener and steps a frame; a purchase then reaches ProcessPurchase on a later frame, and the
 * answer given there decides whether the transaction is marked finished. services.json sets
 * prices, outcomes, delays and whether a sheet asks first, and it may be rewritten between
 * purchases. The transactions file is what one store leaves to the next, so an unfinished delivery
 * comes again.
 */
#include "platform/purchasing/local_purchasing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/json.h"
#include "engine/testing/file_size_limit.h"
#include "engine/testing/headless_game.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/purchasing/local_store_sheet.h"

namespace {

using platform::LocalPurchaseNotice;
using platform::LocalPurchasing;
using platform::LocalStoreSheet;
using platform::ProductType;
using platform::PurchaseEvent;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;

// The store reports these full ids. services.json may name the same product by its last part, such
// as laser10, or by the full id.
const std::string kLasers = "com.quillmoor.pomberly.laser10";
const std::string kRemoveAds = "com.quillmoor.pomberly.removeads";

// Hears the store and answers deliveries as told.
class Listener final : public platform::StoreListener {
  public:
    // Replaces the list instead of adding to it, so a test sees the products of the latest
    // successful start.
    void OnInitialized(const std::vector<platform::StoreProduct>& listed) override { products = listed; }
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::optional<std::string>&) override {
        initFailure = reason;
    }
    // Records the delivery first and then returns whatever the test has set: Complete lets the
    // store finish the transaction, Pending leaves it open.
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
    // The fixture uses one listener for several stores, so a changed answer also holds for the
    // next start until the test sets it back.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

class LocalPurchasingTest : public ::testing::Test {
  protected:
    LocalPurchasingTest() {
        engine::Log::SetStderrEnabled(false);
        Script("");
    }

    // services.json's purchasing settings; these tests run as scripted runs
    // do, with purchases confirmed without the sheet, unless they say not.
    void Script(const std::string& settings, bool autoConfirm = true) {
        // Joins up to two fields. With autoConfirm on and "restoreSupported": true given, the
        // object holds both with a comma between them; with autoConfirm off the comma is left out,
        // as JSON allows none in front. Each call replaces the whole file, so settings from an
        // earlier call are gone.
        std::string fields = autoConfirm ? R"("autoConfirm": true)" : "";
        if (!settings.empty()) fields += (fields.empty() ? "" : ", ") + settings;
        game.dataFolder().WriteRaw("services.json", R"({"purchasing": {)" + fields + "}}");
    }

    // A store as a fresh start makes it, initialised on the next frame.
    std::unique_ptr<LocalPurchasing> Start() {
        auto store = std::make_unique<LocalPurchasing>();
        // Passing the shared pointer does not keep the listener in use for good: once the fixture
        // lets go of it, the store has no one to deliver to. A test that wants to hear results
        // must hold on to it.
        store->Initialize(listener, {{kLasers, ProductType::Consumable}, {kRemoveAds, ProductType::NonConsumable}});
        game.Step();
        return store;
    }
    engine::Json Transactions() {
        return engine::Json::parse(game.dataFolder().ReadRaw(LocalPurchasing::kTransactionsFile));
    }

    engine::testing::HeadlessGame game;
    // Deliveries and failures gather here across starts and purchases, so tests clear them before
    // counting a new round.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(LocalPurchasingTest, InitialisesWithItsOwnPricesOrAsTheServicesFileSays) {
    {
        auto store = Start();
        ASSERT_EQ(listener->products.size(), 2u);
        EXPECT_EQ(listener->products[0].localizedPriceString, "$4.99");
        EXPECT_EQ(listener->products[1].localizedPriceString, "$1.99");
    }
    Script(R"("products": {"laser10": {"price": "4,99 €"}})");
    {
        auto store = Start();
        EXPECT_EQ(listener->products[0].localizedPriceString, "4,99 €");
    }
    // Cleared by hand, because a failed start does not call OnInitialized and the list of the
    // earlier start would still be there.
    listener->products.clear();
    Script(R"("initializes": false, "initializeFailure": "AppNotKnown")");
    auto store = Start();
    EXPECT_TRUE(listener->products.empty());
    EXPECT_EQ(listener->initFailure, platform::InitializationFailureReason::AppNotKnown);
    // Buying from a store that failed to initialise is still answered, with a failure the listener
    // can act on.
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
    // An empty behaviour means delivery after one frame. A failureReason that names no known
    // reason is reported as Unknown, so a typing slip in the file still ends the purchase as
    // failed.
    const std::vector<Case> cases = {
        {R"({})", 1, std::nullopt},
        {R"({"deliveryFrames": 5})", 5, std::nullopt},
        {R"({"outcome": "Cancelled"})", 1, PurchaseFailureReason::UserCancelled},
        {R"({"outcome": "Failed", "failureReason": "PaymentDeclined", "deliveryFrames": 3})", 3,
         PurchaseFailureReason::PaymentDeclined},
        {R"({"outcome": "Failed", "failureReason": "Nonsense"})", 1, PurchaseFailureReason::Unknown},
    };
    // One store serves all the cases, which shows that the behaviour of a product is taken from
    // services.json at the purchase and not fixed at the start.
    auto store = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        listener->delivered.clear();
        listener->failures.clear();
        Script(std::string(R"("products": {"laser10": )") + c.behaviour + "}");
        store->InitiatePurchase(kLasers);
        // Stops one frame before the answer is due: with deliveryFrames 5, four steps must bring
        // nothing, and the first of the steps after the second request completes the wait.
        game.Step(c.frames - 1);
        EXPECT_TRUE(listener->delivered.empty() && listener->failures.empty()) << "answered early";
        // A second purchase while the first is open is refused.
        store->InitiatePurchase(kLasers);
        game.Step(c.frames);
        // The refusal may stand before or after the first purchase's own failure, so it is
        // searched for by reason. Taking it out leaves in the list just what the first purchase
        // caused.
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
    // The last case leaves its own failure in the list, so the newest entry is the one to look at.
    EXPECT_EQ(listener->failures.back().second, PurchaseFailureReason::ProductUnavailable);
}

TEST_F(LocalPurchasingTest, AnUnfinishedTransactionComesBackAtTheNextStartUntilFinished) {
    std::string transactionId;
    {
        auto store = Start();
        // Set before the purchase, since the listener is asked for its answer in the frame that
        // delivers.
        listener->answer = PurchaseProcessingResult::Pending;
        store->InitiatePurchase(kLasers);
        game.Step();
        ASSERT_EQ(listener->delivered.size(), 1u);
        // Copied out of the listener because its list is cleared before the next start, where the
        // same id must turn up again.
        transactionId = listener->delivered[0].transactionId;
        EXPECT_EQ(Transactions()["transactions"][0]["finished"], false);
    }
    // The first pass gets the old transaction again and answers Complete. The second pass gets
    // nothing, since the file now has it as finished.
    for (int start = 0; start < 2; ++start) {
        listener->delivered.clear();
        listener->answer = PurchaseProcessingResult::Complete;
        auto store = Start();
        // Start() has already stepped once to initialise. This further frame leaves room for a
        // delivery that follows it, so a count of zero means something.
        game.Step();
        // Delivered again once, then finished for good.
        ASSERT_EQ(listener->delivered.size(), start == 0 ? 1u : 0u);
        if (start == 0) {
            EXPECT_EQ(listener->delivered[0].transactionId, transactionId);
        }
        // Finishing marks the entry and does not remove it, so the file still knows the
        // transaction on later starts.
        EXPECT_EQ(Transactions()["transactions"][0]["finished"], true);
    }
}

TEST_F(LocalPurchasingTest, LastTransactionNumberAtTheTopOfItsTypeStaysInTheCountedRange) {
    // The largest and smallest signed 64-bit values and the largest unsigned one. Adding 1 to the
    // first would overflow.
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
        // However far out the stored number was, the new one lies between 1 and 2^53, the range in
        // which a double holds each whole number exactly.
        EXPECT_GE(kept, 1);
        EXPECT_LE(kept, std::int64_t{1} << 53);
        // The id ends with the number that was saved, so a kept number of 7 belongs to an id
        // ending in -7. If the two came apart, a later start could not tell from the file which
        // numbers are used.
        EXPECT_TRUE(listener->delivered[0].transactionId.ends_with("-" + std::to_string(kept)));
    }
}

TEST_F(LocalPurchasingTest, ADamagedTransactionsFileIsKeptAsADamagedCopy) {
    // The text breaks off inside its first transaction. Nothing is rescued from that entry: the
    // single delivery expected below is the new purchase.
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
        // The limit of 8 bytes holds just for this block, so the store has to try its record
        // inside InitiatePurchase(). Were the writing left to a later frame, it would succeed
        // there and the purchase would go through.
        engine::testing::FileSizeLimit full(8);
        store->InitiatePurchase(kLasers);
    }
    // Two frames, one more than a delivery needs by default, so a purchase granted in spite of the
    // failed write would show.
    game.Step(2);
    EXPECT_TRUE(listener->delivered.empty());
    ASSERT_EQ(listener->failures.size(), 1u);
    EXPECT_EQ(listener->failures[0].second, PurchaseFailureReason::Unknown);
    // Not even a partly written file may remain, since the next start would have to read it.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder().PathOf(LocalPurchasing::kTransactionsFile)));
}

TEST_F(LocalPurchasingTest, TransactionsOfTheServicesFileAreDeliveredAtStartUntilFinished) {
    // One entry uses the short product name, one the full id, and one names a product the store
    // does not have. The last is passed over, and the other two arrive in the order of the file.
    Script(R"("transactionsAtStart": [
        {"transactionId": "restored-1", "productId": "removeads"},
        {"transactionId": "deferred-7", "productId": "com.quillmoor.pomberly.laser10"},
        {"transactionId": "stray", "productId": "nothing"}])");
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
    // services.json still lists the same transactions. They stay away because the listener
    // answered Complete and the store remembers them as finished.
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
    // The callback writes to outcome by reference, so outcome has to live until the frames below
    // have run. It starts empty, which keeps "no answer yet" apart from false.
    store->RestoreTransactions([&](bool ok, const std::string&) { outcome = ok; });
    game.Step();
    // Where restoring is switched off, the request is answered with false instead of being
    // ignored, so a waiting caller is not left hanging.
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(store->SupportsRestore());
    // The same store goes on running: the switch takes effect at the next request, without a new
    // start.
    Script(R"("restoreSupported": true)");
    store->RestoreTransactions([&](bool ok, const std::string&) { outcome = ok; });
    game.Step();
    EXPECT_EQ(outcome, true);
    // The product was already delivered and finished once. Restoring hands it over again all the
    // same, because a non-consumable stays owned.
    ASSERT_EQ(listener->delivered.size(), 1u);
    EXPECT_EQ(listener->delivered[0].productId, kRemoveAds);
}

TEST_F(LocalPurchasingTest, AGoneListenerHearsNothingAndItsTransactionStays) {
    auto store = Start();
    store->InitiatePurchase(kLasers);
    // Dropped after the purchase is opened but before the frame that would deliver it. With no one
    // to answer, the transaction must stay unfinished, or the player would lose what was paid for.
    listener.reset();
    game.Step(2);
    EXPECT_EQ(Transactions()["transactions"][0]["finished"], false);
}

// The sheet as the player sees it: its product, its price, and a tap on one
// of its buttons.
std::string TextOf(const char* screen, const char* path) {
    engine::GameObject* root = engine::GameObject::Find(screen);
    if (root == nullptr) return "<no " + std::string(screen) + ">";
    engine::Transform* at = root->transform()->FindChild("Panel");
    // Walks down one child per path part. For "Ribbon/Title" the slash is at 6, so the child is
    // "Ribbon" and "Title" remains; that has no slash, so the whole of it is looked up and the
    // rest becomes empty. A missing child ends the walk with a null pointer.
    for (std::string_view rest = path; at != nullptr && !rest.empty();) {
        const auto slash = rest.find('/');
        at = at->FindChild(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    }
    // A missing object or text component comes back as a text in angle brackets, so a failed
    // comparison names the path that was not found.
    const auto* text = at != nullptr ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "<no " + std::string(path) + ">";
}

// Returns void because googletest's ASSERT macros need it. A failed one leaves this function but
// not the calling test, which goes on and fails at its later checks.
void Tap(const char* button) {
    engine::GameObject* sheet = engine::GameObject::Find(LocalStoreSheet::kObjectName);
    ASSERT_NE(sheet, nullptr);
    engine::Transform* found = sheet->transform()->FindChild("Panel")->FindChild(button);
    ASSERT_NE(found, nullptr);
    found->gameObject()->GetComponent<engine::Button>()->Click();
}

TEST_F(LocalPurchasingTest, TheSheetAsksBeforeEachPurchaseAndThePaidOneEndsWithANotice) {
    struct Case {
        const char* name;
        const char* product;  // services.json's behaviour of the product
        const char* tap;      // nullptr: the sheet goes without a tap
        std::optional<PurchaseFailureReason> failure;
    };
    // Buying on the sheet is no promise of success: the outcome in services.json is applied after
    // the tap. Cancelling ends the purchase whatever that outcome is, and a sheet destroyed
    // without a tap counts as a cancel, so no purchase stays open behind it.
    const std::vector<Case> cases{
        {"Buy pays", "{}", "BuyButton", std::nullopt},
        {"Cancel is the player's cancel", "{}", "CancelButton", PurchaseFailureReason::UserCancelled},
        {"Buy, then the payment fails", R"({"outcome": "Failed", "failureReason": "PaymentDeclined"})", "BuyButton",
         PurchaseFailureReason::PaymentDeclined},
        {"a sheet gone untapped is a cancel", "{}", nullptr, PurchaseFailureReason::UserCancelled},
    };
    auto store = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener->delivered.clear();
        listener->failures.clear();
        Script(std::string(R"("products": {"laser10": )") + c.product + "}", false);
        store->InitiatePurchase(kLasers);
        // Three frames, although delivery takes one by default. While the sheet is up the purchase
        // waits for the player and not for a number of frames.
        game.Step(3);
        EXPECT_TRUE(listener->delivered.empty() && listener->failures.empty()) << "answered before the sheet";
        EXPECT_EQ(TextOf(LocalStoreSheet::kObjectName, "Product"), "10 Lasers");
        EXPECT_EQ(TextOf(LocalStoreSheet::kObjectName, "Price"), "$4.99");
        EXPECT_EQ(TextOf(LocalStoreSheet::kObjectName, "Ribbon/Title"), "Confirm Purchase");
        if (c.tap != nullptr) {
            Tap(c.tap);
        } else {
            engine::Object::Destroy(engine::GameObject::Find(LocalStoreSheet::kObjectName));
        }
        game.Step(2);
        EXPECT_EQ(engine::GameObject::Find(LocalStoreSheet::kObjectName), nullptr);
        const bool paid = !c.failure.has_value();
        if (paid) {
            ASSERT_EQ(listener->delivered.size(), 1u);
            EXPECT_TRUE(listener->failures.empty());
            EXPECT_EQ(TextOf(LocalPurchaseNotice::kObjectName, "Ribbon/Title"), "Purchase complete");
            EXPECT_EQ(TextOf(LocalPurchaseNotice::kObjectName, "Product"), "10 Lasers");
            // The notice leaves by itself after this time. Waiting it out lets the check below
            // hold for paid and unpaid cases alike, and no notice is left over for the next round.
            game.StepSeconds(LocalPurchaseNotice::kSeconds);
        } else {
            EXPECT_TRUE(listener->delivered.empty());
            ASSERT_EQ(listener->failures.size(), 1u);
            EXPECT_EQ(listener->failures[0].second, *c.failure);
        }
        EXPECT_EQ(engine::GameObject::Find(LocalPurchaseNotice::kObjectName), nullptr);
    }
}

TEST_F(LocalPurchasingTest, SetToConfirmByItselfNoSheetOrNoticeShows) {
    auto store = Start();
    store->InitiatePurchase(kLasers);
    // Looked for before a frame is stepped, so a sheet put up inside the call would be seen here.
    EXPECT_EQ(engine::GameObject::Find(LocalStoreSheet::kObjectName), nullptr);
    game.Step();
    ASSERT_EQ(listener->delivered.size(), 1u);
    // The purchase has gone through by now, so this is the moment at which the paid case with a
    // sheet shows its notice.
    EXPECT_EQ(engine::GameObject::Find(LocalPurchaseNotice::kObjectName), nullptr);
}

}  // namespace
