#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/purchasing/store_failure_reasons.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable };

// A product the game sells, as it is registered with the store.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store knows it once it has initialised.
struct StoreProduct {
    std::string id;
    // The price in the player's currency, ready to show.
    std::string localizedPriceString;
};

// One paid transaction that the store hands to the game for granting.
struct PurchaseEvent {
    std::string productId;
    // The store's id of the transaction; the same id comes back when the
    // store delivers the transaction again.
    std::string transactionId;
};

// What the game answers for a delivered purchase: Complete finishes the
// transaction at the store; Pending keeps it, and the store delivers it again
// at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// Who hears from the store. Every call comes on the main thread at the start
// of a frame, never inside a call into the store.
class StoreListener {
  public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

// The app-store purchase client.
class Purchasing {
  public:
    virtual ~Purchasing() = default;

    // Registers the products and starts initialising; the outcome arrives on
    // a later frame. After success, transactions the store still holds
    // (unfinished, deferred or restored ones) are delivered too. The store
    // keeps only a weak reference: a listener that is gone hears nothing.
    virtual void Initialize(std::weak_ptr<StoreListener> listener, const std::vector<ProductDefinition>& products) = 0;
    // Starts a purchase; it ends in ProcessPurchase or OnPurchaseFailed on a
    // later frame.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Asks the store to deliver again the non-consumables bought before.
    // done(true, "") or done(false, reason) arrives on a later frame.
    virtual void RestoreTransactions(std::function<void(bool, const std::string&)> done) = 0;
    // Whether this store can restore transactions at all.
    virtual bool SupportsRestore() const = 0;

    // The installed client, else the local one.
    static Purchasing& Current();
    // Not owned; nullptr goes back to the local client.
    static void Install(Purchasing* purchasing);
    static void ResetRunState();
};

}  // namespace platform
