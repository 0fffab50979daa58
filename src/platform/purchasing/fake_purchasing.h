#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/purchasing.h"

namespace platform {

// A store for tests. It initialises (or fails, as set) on the next frame,
// lists every registered product at the price in `prices` (else "L" + the
// last part of the id), and answers each purchase on the next frame: approved
// with a fresh transaction id, or failed with the reason set in `failures`.
// Transactions the game has not answered Complete stay in `unfinished` and are
// delivered again after every later Initialize, so a test can tear the game
// down and start it again with the same fake. Install it with
// Purchasing::Install(&fake).
class FakePurchasing final : public Purchasing {
  public:
    void Initialize(std::weak_ptr<StoreListener> listener, const std::vector<ProductDefinition>& products) override;
    void InitiatePurchase(std::string_view productId) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;
    bool SupportsRestore() const override { return restoreSupported; }

    // Script.
    bool initializes = true;
    InitializationFailureReason initializeFailure = InitializationFailureReason::PurchasingUnavailable;
    std::map<std::string, std::string> prices;
    std::map<std::string, PurchaseFailureReason> failures;
    bool restoreSupported = false;
    // While set, the game's answer to a delivery is not heard, as when the
    // game is killed between granting and finishing.
    bool loseAnswers = false;

    // Record.
    std::vector<ProductDefinition> registered;
    std::vector<std::string> purchasesStarted;
    std::vector<PurchaseEvent> unfinished;
    std::vector<std::string> finishedTransactionIds;
    // Finished non-consumables, handed over again by a restore.
    std::vector<PurchaseEvent> owned;

  private:
    void Deliver(const PurchaseEvent& purchase);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::weak_ptr<StoreListener> listener_;
    int transactionNumber_ = 0;
};

}  // namespace platform
