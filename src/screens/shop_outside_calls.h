#pragma once

// The screens' call into the shop, which is not in place yet: the one call
// site of its operation. Until the shop lands the pass popup is not there,
// and the call only notes that.
class ShopOutsideCalls {
  public:
    ShopOutsideCalls() = delete;

    // UIManager::ShowBubblePassPopup.
    static void ShowBubblePassPopup();
};
