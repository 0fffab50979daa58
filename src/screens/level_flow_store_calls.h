#pragma once

#include <functional>
#include <string>

// The level flow's way to the store's purchase facade, which may be missing
// (a test, or a scene before the loader made it): then prices read "N/A",
// quantities 0, and a purchase never starts.
class LevelFlowStoreCalls {
  public:
    LevelFlowStoreCalls() = delete;

    static std::string GetLocalizedProductPriceString(const std::string& productId);
    static int GetItemQuantity(const std::string& productId);
    // onSuccess runs one frame after the store has granted the product.
    static void PurchaseProduct(const std::string& productId, std::function<void()> OnSuccess,
                                const std::string& purchaseLocation);
};
