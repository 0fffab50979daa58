#pragma once

// The star power gauge animating from one level (0 to 3) to another; equal
// levels show it unchanged, as a button.
struct UIStarPowerLevelChange {
    int fromValue = 0;
    int toValue = 0;
};
