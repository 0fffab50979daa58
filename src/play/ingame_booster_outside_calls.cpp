/*
 * Writes one debug log line with the booster's name, multiplier, product id and price, where a
 * free offer shows FREE instead of the price. Neither callback is kept or called.
 */
#include "play/ingame_booster_outside_calls.h"

#include "frame/debug_console.h"

void IngameBoosterOutsideCalls::ShowBoosterPurchasePopup(
    const std::string& name, const std::string& /*referenceName*/, const std::string& iapProductId,
    const std::string& /*description*/, const std::string& /*symbol*/, int multiplier,
    const std::string& price, std::function<void(int)> /*AddToItemCountFunction*/,
    std::function<void()> /*OnClose*/, bool isFree, bool /*showTestFeatureText*/) {
    DebugConsole::Log("Booster purchase popup would open: " + name + " x" + std::to_string(multiplier) +
                      " (" + iapProductId + ", " + (isFree ? std::string("FREE") : price) + ")");
}
