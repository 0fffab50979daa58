#include "play/hud_setup_outside_calls.h"

void HudSetupOutsideCalls::InitializeSettingsButton() {}
