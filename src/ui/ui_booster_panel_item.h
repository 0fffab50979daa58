#pragma once

#include <functional>
#include <optional>
#include <string>

// One pregame booster slot of the level start popup.
struct UIBoosterPanelItem {
    std::function<int()> GetQuantity;
    std::optional<std::string> symbol;
    // The cover over the action button while the slot is highlighted.
    std::optional<std::string> tutorialText;
    // Opens the booster's purchase popup when the balance is 0.
    std::function<void()> BoosterPurchasePopup;
    std::function<void()> OnSelectionEvent;
    std::function<void()> OnSelectionCancelEvent;
    std::function<bool()> IsSelected;
    bool isLocked = false;
    std::optional<std::string> lockedMessage;
    std::function<bool()> HighlightItem;
    std::function<bool()> IsInfinityMode;
    std::function<int()> GetInfinityModeSecondsRemaining;
};
