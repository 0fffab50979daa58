#pragma once

#include <string>
#include <vector>

#include "audit/ui_census.h"

namespace screen_audit {

// What a player would meet on one screen: each finding names the element
// and what is wrong with it.
struct Finding {
    std::string element;
    std::string problem;
};

// The checks over one screen's census. minimumTextPixels is the smallest
// glyph size a player can still read at this screen size.
std::vector<Finding> CheckScreen(const std::vector<Element>& elements, float minimumTextPixels);

}  // namespace screen_audit
