#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map/world_template.h"

// The world template file: {"worlds": [...]}, one world per line, lengths
// to a hundredth of a unit. The game reads it with WorldTemplates::Read.
namespace WorldText {

inline constexpr std::string_view kFileName = "worlds.json";

std::string Write(const std::vector<WorldTemplate>& worlds);

}  // namespace WorldText
