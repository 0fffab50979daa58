#pragma once

#include <functional>
#include <string>

// The level flow's calls into the store's purchase facade, which is not in
// place yet. Each is the one call site of its operation; until the store
// lands a purchase is logged and never succeeds, so the offer stays on
// screen as after a cancelled purchase.
class LevelFlowStoreCalls {
  public:
    LevelFlowStoreCalls() = delete;

    // IAPManager::GetLocalizedProductPriceString: "N/A", the store's text
    // while it is not ready.
    static std::string GetLocalizedProductPriceString(const std::string& productId);
    // IAPManager::GetItemQuantity: 0 while the store is not initialised.
    static int GetItemQuantity(const std::string& productId);
    // IAPManager::PurchaseProduct.
    static void PurchaseProduct(const std::string& productId, std::function<void()> OnSuccess,
                                const std::string& purchaseLocation);
};
