#pragma once

#include <string>

#include "engine/render/color.h"
#include "ui/ui_color_spec_name.h"

// One entry of the popup's colour list: the label colour and the sprite of a
// rectangular button in that colour.
struct UIColorSpec {
    UIColorSpecName name = UIColorSpecName::Default;
    engine::Color color = engine::Color::White();
    std::string rectangularButtonSprite;
};
