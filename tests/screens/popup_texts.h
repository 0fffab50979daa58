#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/popup_details.h"

namespace popup_testing {

// The texts of a popup record's list, absent ones as empty texts.
inline std::vector<std::string> Texts(const std::optional<std::vector<std::optional<std::string>>>& list) {
    std::vector<std::string> texts;
    if (list) {
        for (const auto& text : *list) texts.push_back(text.value_or(""));
    }
    return texts;
}

// The labels of a popup record's row buttons, in order.
inline std::vector<std::string> ButtonTexts(const PopupDetails& details) {
    std::vector<std::string> texts;
    if (details.genericButtonGroupItems) {
        for (const auto& item : *details.genericButtonGroupItems) texts.push_back(item.text.value_or(""));
    }
    return texts;
}

}  // namespace popup_testing
