// Which levels a run plays.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace level_selection {

constexpr int kLevelsPerWorld = 11;

int WorldOf(int level);
bool IsHard(int level);
// CI's fixed sample: the lessons and the levels that bring a bubble
// tutorial, every 25th level and every hard level, in level order.
std::vector<int> Sample();
// Comma-separated parts, each "all", "sample", "hard", a level "N" or a range
// "A-B" (inclusive), a range or "all" optionally followed by "/S" for every
// S-th level of it; in level order. None when a part is none of these or
// leaves the catalogue.
std::optional<std::vector<int>> Parse(std::string_view text);

}  // namespace level_selection
