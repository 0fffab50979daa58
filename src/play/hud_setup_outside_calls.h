#pragma once

// The play HUD set-up's calls into screens that are not in place yet: the
// settings button that opens the pause menu, and the victory widget (with
// the level-background dimmer the meteor uses). Each is the one call site of
// its operation; until its screen lands it creates nothing.
class HudSetupOutsideCalls {
  public:
    HudSetupOutsideCalls() = delete;

    // UIManager::InitializeSettingsButton.
    static void InitializeSettingsButton();
    // UIManager::InitializeVictory.
    static void InitializeVictory();
};
