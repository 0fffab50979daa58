#pragma once

#include <functional>
#include <optional>
#include <string>

// Up to three buttons side by side. A button shows when its action is set and
// it has a symbol or a text; the symbol wins over the text.
struct UIActionChoiceButtons {
    std::optional<std::string> positiveActionText;
    std::optional<std::string> positiveActionSymbol;
    std::function<void()> PositiveActionOnClick;
    std::optional<std::string> neutralActionText;
    std::optional<std::string> neutralActionSymbol;
    std::function<void()> NeutralActionOnClick;
    std::optional<std::string> negativeActionText;
    std::optional<std::string> negativeActionSymbol;
    std::function<void()> NegativeActionOnClick;
};
