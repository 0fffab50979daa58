#pragma once

// The play and map HUDs' call into the map HUD, which is
// not in place yet: UIManager::InitializeSettingsButton. Until it lands the
// settings button is made here, from its template, under the safe area of
// "UICanvas".
class HudSetupOutsideCalls {
  public:
    HudSetupOutsideCalls() = delete;

    // UIManager::InitializeSettingsButton.
    static void InitializeSettingsButton();
};
