#pragma once

#include <string>
#include <string_view>
#include <vector>

// Everything the catalogue and the tutorial table must satisfy, from their
// file texts: both parse, every level keeps the format rules, and together
// they follow the catalogue's design. Empty when all is well.
std::vector<std::string> ValidateCatalogue(std::string_view catalogueText, std::string_view tutorialsText);
