#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/purchasing.h"

namespace platform {

// The store of this machine. It knows the game's products and their prices
// (local_store_prices.cpp) and keeps its transactions in "purchases.json" in
// the data folder: each one with its id, its product and whether the game has
// finished it. A transaction the game has not finished (it was killed while
// granting, or the grant could not be saved) is delivered again at the next
// start. A purchase the store cannot record (the file cannot be read or
// written) fails before any payment; a damaged file is kept aside as
// "purchases.json.corrupt". Whether it initialises and how each purchase ends are set under
// "purchasing" in "services.json", read at each call; a product is named by its
// full id or by the part after the last point:
//   {"purchasing": {"initializes": true, "initializeFailure": "PurchasingUnavailable",
//     "restoreSupported": false, "autoConfirm": false,
//     "products": {"laser10": {"outcome": "Approved", "deliveryFrames": 1, "price": "4,99 €"},
//                  "laser5": {"outcome": "Failed", "failureReason": "PaymentDeclined"},
//                  "laser25": {"outcome": "Cancelled"}},
//     "transactionsAtStart": [{"transactionId": "restored-1", "productId": "removeads"}]}}
// Each purchase first shows the store's confirmation sheet (the product, its
// price, Buy and Cancel); Cancel ends it as cancelled by the player, Buy goes
// on as the product's settings say and a paid purchase ends with the store's
// "Purchase complete" notice. "autoConfirm": true skips both, for scripted
// runs: the purchase goes on at once as though Buy was tapped.
// "outcome" is "Approved" (the default), "Cancelled" or "Failed"; the answer
// comes "deliveryFrames" frames after the purchase goes on (1, the next frame,
// by default).
// "transactionsAtStart" are restored or deferred transactions the store hands
// over once it has initialised, until the game has finished each.
class LocalPurchasing final : public Purchasing {
  public:
    static constexpr const char* kTransactionsFile = "purchases.json";

    void Initialize(std::weak_ptr<StoreListener> listener, const std::vector<ProductDefinition>& products) override;
    void InitiatePurchase(std::string_view productId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    bool SupportsRestore() const override;

  private:
    void DeliverUnfinished();
    // Ends a purchase the player has gone on with as services.json says.
    void Settle(const std::string& productId, bool confirmedOnSheet);
    // notify: the "Purchase complete" notice once the game has finished it.
    void Deliver(PurchaseEvent purchase, int framesLater, bool notify);
    bool IsRegistered(std::string_view productId) const;
    std::optional<ProductType> TypeOf(std::string_view productId) const;

    // Answers posted to later frames check it, so a store dropped meanwhile
    // is never touched.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::weak_ptr<StoreListener> listener_;
    std::vector<ProductDefinition> products_;
    bool initialized_ = false;
    // The product of the purchase started and not yet answered.
    std::optional<std::string> purchaseInFlight_;
};

}  // namespace platform
