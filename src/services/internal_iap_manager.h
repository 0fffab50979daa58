#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/purchasing/purchasing.h"

// The product catalogue and the store's listener: it registers the products
// with the store, grants what a delivered purchase buys into the progress
// store and keeps the revenue bookkeeping.
class internalIAPManager final : public platform::StoreListener,
                                 public std::enable_shared_from_this<internalIAPManager> {
  public:
    static constexpr const char* kApplicationId = "com.quillmoor.pomberly";

    struct IAPCatalogItem {
        std::string productId;
        std::int32_t quantity = 0;
        std::int32_t defaultPriceInUSDCents = 0;
        std::string defaultPriceInUSDString;
        // Never set: screens take their own pictures.
        std::optional<std::string> symbol;
        std::function<void()> OnPurchaseComplete;
        platform::ProductType productType = platform::ProductType::Consumable;
    };

    // Builds the catalogue; the store is asked to initialise by InitializeStore.
    internalIAPManager();
    // Registers the catalogue, in its order, with the store; self is this
    // manager's own shared pointer, which the store holds weakly.
    static void InitializeStore(const std::shared_ptr<internalIAPManager>& self);

    const std::vector<IAPCatalogItem>& iapCatalogItems() const { return iapCatalogItems_; }
    const IAPCatalogItem* GetCatalogItem(std::string_view productId) const;
    std::int32_t GetItemDefaultPriceInUSDCents(std::string_view identifier) const;
    // The store's price text; none for a product it did not list.
    std::optional<std::string> GetItemLocalizedPriceString(std::string_view productId) const;
    // The catalogue's quantity; 0 (logged) before initialisation or for an
    // id outside the catalogue.
    std::int32_t GetItemQuantity(std::string_view productId) const;

    bool hasInitialized() const { return initialized_; }
    bool IsInitialized() const { return initialized_; }

    // Keeps the screen's success action for this product until the product
    // is delivered, replacing an earlier one of the same product.
    void setOnComplete(const std::string& productId, std::function<void()> action);
    // Raises the input blocker, then asks the store to start the purchase.
    void OnPurchaseClicked(const std::string& productId);
    void RestorePurchases();

    // The bookkeeping of one completed purchase: the "InAppPurchase" event
    // and, for the player's first paid purchase, "af_first_purchase". The
    // revenue itself is added with the grant.
    void SendRevenueEvents(const std::string& productId, bool firstPaidPurchase) const;

    // ---- platform::StoreListener ------------------------------------------------
    void OnInitialized(const std::vector<platform::StoreProduct>& products) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::optional<std::string>& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override;

  private:
    void BuildCatalogue();
    void AddItem(std::string_view suffix, std::int32_t quantity, std::int32_t cents, std::string priceText,
                 std::function<void()> grant,
                 platform::ProductType type = platform::ProductType::Consumable);
    // Grants the purchase and books its revenue in one write; answers
    // whether that write succeeded and whether it was the first paid purchase.
    struct GrantOutcome {
        bool saved = false;
        bool firstPaidPurchase = false;
    };
    GrantOutcome Grant(const platform::PurchaseEvent& purchase, bool bookRevenue);
    // The follow-up steps, on the next frame: the product's success action,
    // then the bookkeeping events and the blocker's removal.
    void ScheduleFollowUps(const std::string& productId, bool granted, bool sendEvents, bool firstPaidPurchase);

    std::vector<IAPCatalogItem> iapCatalogItems_;
    bool initialized_ = false;
    std::map<std::string, std::string> localizedPrices_;
    std::map<std::string, std::function<void()>> onComplete_;
};
