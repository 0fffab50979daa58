#include "screens/level_flow_store_calls.h"

#include "frame/debug_console.h"

std::string LevelFlowStoreCalls::GetLocalizedProductPriceString(const std::string& /*productId*/) {
    return "N/A";
}

int LevelFlowStoreCalls::GetItemQuantity(const std::string& /*productId*/) {
    return 0;
}

void LevelFlowStoreCalls::PurchaseProduct(const std::string& productId, std::function<void()> /*OnSuccess*/,
                                          const std::string& purchaseLocation) {
    DebugConsole::Log("Purchase of " + productId + " from " + purchaseLocation + " is not available yet");
}
