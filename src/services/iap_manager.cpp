/*
 * Gives screens one claimed component for buying products and reading prices and quantities, and
 * hands the work to internalIAPManager. Awake creates that manager and starts the store; until it
 * reports itself initialised, purchases and restores are refused and prices come from the
 * catalogue.
 */
#include "services/iap_manager.h"

#include <utility>

#include "frame/debug_console.h"
#include "frame/persistent_singleton.h"
#include "services/internal_iap_manager.h"

void IAPManager::ResetRunState() {
    instance = nullptr;
}

std::string IAPManager::ProductId(const std::string& suffix) {
    // Builds the same form as AddItem in the catalogue, so the result can be looked up there.
    return std::string(internalIAPManager::kApplicationId) + "." + suffix;
}

void IAPManager::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
    // Comes after the claim, so a component that lost it has no manager; hence the null checks
    // below.
    manager = std::make_shared<internalIAPManager>();
    internalIAPManager::InitializeStore(manager);
}

void IAPManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

bool IAPManager::PurchaseProduct(const std::string& productId, std::function<void()> onSuccess,
                                 const std::string& purchaseLocationName) {
    if (!manager || !manager->hasInitialized() || manager->GetCatalogItem(productId) == nullptr) {
        DebugConsole::LogWarning("Cannot purchase, store not initialized or productId not found");
        return false;
    }
    purchaseLocation = purchaseLocationName;
    // The success action is stored before the purchase starts, so it is in place however soon the
    // store answers.
    manager->setOnComplete(productId, std::move(onSuccess));
    manager->OnPurchaseClicked(productId);
    return true;
}

std::string IAPManager::GetLocalizedProductPriceString(const std::string& productId) const {
    const internalIAPManager::IAPCatalogItem* item = manager ? manager->GetCatalogItem(productId) : nullptr;
    // Before initialisation "laser5" already shows its catalogue price, "$2.99".
    if (!manager || !manager->hasInitialized()) return item != nullptr ? item->defaultPriceInUSDString : "N/A";
    if (item == nullptr) {
        DebugConsole::LogError("ERROR: Could not find IAP catalog item " + productId);
        return "N/A";
    }
    // A product the store did not list shows its list price.
    return manager->GetItemLocalizedPriceString(productId).value_or(item->defaultPriceInUSDString);
}

int IAPManager::GetItemQuantity(const std::string& productId) const {
    if (!manager) return 0;
    return manager->GetItemQuantity(productId);
}

void IAPManager::RestorePurchases() {
    if (!manager || !manager->hasInitialized()) {
        DebugConsole::LogWarning("Cannot purchase, store not initialized");
        return;
    }
    manager->RestorePurchases();
}
