#pragma once

#include <string>

// The in-level boosters' calls into screens that are not in place yet: the
// shop of the UI shell, and the store's price text. Each is the one call
// site of its operation; until the screen lands it logs what would open and
// opens nothing.
class IngameBoosterOutsideCalls {
  public:
    IngameBoosterOutsideCalls() = delete;

    // UIManager::ShowShopScreen.
    static void ShowShopScreen(bool includeSpins, bool includeLasers, bool showCounters);
    // IAPManager::GetLocalizedProductPriceString: "N/A", the store's text for
    // a product outside its catalogue, while the catalogue is not in place.
    static std::string GetLocalizedProductPriceString(const std::string& productId);
};
