#pragma once

#include <optional>
#include <string>

// One warning shown by a tap of the close or action button before its
// handler runs.
struct UIConfirmationDialog {
    std::optional<std::string> introText;
    // Shown under the intro when present (the stars or score at risk).
    std::optional<std::string> achievementsString;
    // Above 0: the star power gauge at that level.
    int starPowerLevel = 0;
    bool showLaserSymbol = false;
    // The treasure quest symbol and count, when a treasure quest is running.
    bool showTreasureQuestSymbol = false;
};
