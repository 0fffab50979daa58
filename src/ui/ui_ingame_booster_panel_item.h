#pragma once

#include <functional>

// The binding of one in-level booster button (laser, Super Spin, meteor).
struct UIIngameBoosterPanelItem {
    std::function<void()> OnClick;
    std::function<int()> GetCount;
    std::function<bool()> IsLocked;
    std::function<bool()> IsActivated;
    std::function<bool()> IsInfinityMode;
    std::function<int()> GetInfinityModeSecondsRemaining;
};
