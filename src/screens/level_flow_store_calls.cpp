/*
 * Forwards store requests to the IAPManager instance, which is looked up on each call, so answers
 * change as soon as one exists.
 */
#include "screens/level_flow_store_calls.h"

#include "services/iap_manager.h"

std::string LevelFlowStoreCalls::GetLocalizedProductPriceString(const std::string& productId) {
    return IAPManager::instance != nullptr ? IAPManager::instance->GetLocalizedProductPriceString(productId)
                                           : "N/A";
}

int LevelFlowStoreCalls::GetItemQuantity(const std::string& productId) {
    return IAPManager::instance != nullptr ? IAPManager::instance->GetItemQuantity(productId) : 0;
}

// Without a manager OnSuccess is dropped uncalled, so a caller can't count on it to continue.
void LevelFlowStoreCalls::PurchaseProduct(const std::string& productId, std::function<void()> OnSuccess,
                                          const std::string& purchaseLocation) {
    if (IAPManager::instance != nullptr)
        IAPManager::instance->PurchaseProduct(productId, std::move(OnSuccess), purchaseLocation);
}
