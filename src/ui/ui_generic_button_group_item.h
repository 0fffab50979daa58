#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ui_color_spec_name.h"

// One row button of a popup's button group.
struct UIGenericButtonGroupItem {
    std::optional<std::string> symbol;
    std::optional<std::string> text;
    std::function<void()> OnClick;
    bool isExternalLink = false;
    // Other than Default: the background sprite of that button colour.
    UIColorSpecName colorSpecName = UIColorSpecName::Default;
    // The label and link mark take that button colour's text colour.
    bool isTextColored = false;
    // Any of these four shows the notification badge.
    std::optional<std::string> notificationText;
    std::optional<std::string> notificationSymbol1;
    std::optional<std::string> notificationSymbol2;
    std::optional<std::string> notificationSymbol3;
};
