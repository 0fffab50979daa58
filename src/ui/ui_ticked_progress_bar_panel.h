#pragma once

#include <optional>
#include <string>
#include <vector>

// A progress bar with labelled ticks at given counts.
struct UITickedProgressBarPanel {
    int progressItemCount = 0;
    int progressItemMax = 0;
    std::optional<std::string> progressItemSprite;
    std::vector<int> tickPositions;
    std::vector<std::optional<std::string>> tickLabelSprites;
    std::vector<std::optional<std::string>> tickLabelTexts;
};
