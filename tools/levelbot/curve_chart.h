// The difficulty curve as an SVG chart: the noisy player's win rate per
// world with each hard level marked, and the best player's shots per world.
#pragma once

#include <string>
#include <vector>

#include "levelbot/bot_report.h"

std::string CurveChart(const std::vector<WorldRow>& worlds, const std::vector<LevelRow>& levels);
