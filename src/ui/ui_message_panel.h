#pragma once

#include <functional>
#include <optional>
#include <string>

// A titled message with an optional countdown.
struct UIMessagePanel {
    std::optional<std::string> title;
    std::function<int()> GetSecondsRemaining;
    std::optional<std::string> message;
};
