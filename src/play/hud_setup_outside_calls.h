#pragma once

// The play HUD set-up's call into a screen that is not in place yet: the
// settings button that opens the pause menu. It is the one call site of its
// operation; until its screen lands it creates nothing.
class HudSetupOutsideCalls {
  public:
    HudSetupOutsideCalls() = delete;

    // UIManager::InitializeSettingsButton.
    static void InitializeSettingsButton();
};
