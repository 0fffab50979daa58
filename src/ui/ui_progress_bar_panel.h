/*
 * Plain data for one progress bar: a count, its bounds and two optional sprites.
 */
#pragma once

#include <optional>
#include <string>

// The popup's single progress bar.
struct UIProgressBarPanel {
    int progressItemCount = 0;
    int progressItemMin = 0;
    int progressItemMax = 0;
    std::optional<std::string> progressItemSprite;
    std::optional<std::string> rewardItemSprite;
};
