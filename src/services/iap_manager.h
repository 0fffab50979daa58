#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"

class internalIAPManager;

// The purchase facade every screen calls to buy a product or to show its
// price and quantity. Screens never grant: the store delivers a completed
// purchase to internalIAPManager, which grants it into the progress store,
// and the screen's success action runs on the next frame.
class IAPManager : public engine::Component {
  public:
    static inline IAPManager* instance = nullptr;

    // Created with the component; it registers the catalogue with the store.
    std::shared_ptr<internalIAPManager> manager;
    // The screen that started the last purchase; "N/A" before the first.
    std::string purchaseLocation = "N/A";

    // False (logged) while the store is not initialised or for an id outside
    // the catalogue. Otherwise raises the input blocker, keeps onSuccess for
    // this product (replacing an earlier one of it) and starts the purchase.
    // onSuccess runs only when the product is delivered, one frame after the
    // grant; it must check that its screen still exists.
    bool PurchaseProduct(const std::string& productId, std::function<void()> onSuccess,
                         const std::string& purchaseLocationName);
    // The store's price text once it is initialised, else the catalogue's;
    // "N/A" for an id outside the catalogue.
    std::string GetLocalizedProductPriceString(const std::string& productId) const;
    // The catalogue's quantity; 0 (logged) before initialisation or for an
    // id outside the catalogue.
    int GetItemQuantity(const std::string& productId) const;
    void RestorePurchases();

    // The product id of a catalogue suffix: "com.quillmoor.pomberly.laser10".
    static std::string ProductId(const std::string& suffix);

    // Start-of-run state: no purchase facade.
    static void ResetRunState();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
