#pragma once

#include <functional>
#include <string>

// The in-level meteor button's call into a screen that is not in place yet:
// the booster purchase popup of the UI shell. Until the popup lands it logs
// what would open and opens nothing.
class IngameBoosterOutsideCalls {
  public:
    IngameBoosterOutsideCalls() = delete;

    // UIManager::ShowBoosterPurchasePopup.
    static void ShowBoosterPurchasePopup(const std::string& name, const std::string& referenceName,
                                         const std::string& iapProductId, const std::string& description,
                                         const std::string& symbol, int multiplier, const std::string& price,
                                         std::function<void(int)> AddToItemCountFunction,
                                         std::function<void()> OnClose, bool isFree,
                                         bool showTestFeatureText);
};
