/*
 * Draws the report as one SVG text with two stacked panels over a shared world axis: win rates in
 * percent above, shots below. Values are mapped to pixel positions and then appended as frames,
 * lines and dots. Later SVG elements paint over earlier ones, so each frame comes before its data.
 * World rows must arrive in ascending order, because the axis takes its ends from the first and
 * last row and the lines join points as given.
 */
#include "levelbot/curve_chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "levelbot/level_selection.h"

namespace {

constexpr double kWidth = 960;
constexpr double kLeft = 70;
constexpr double kRight = 930;
// Top and bottom of the two panels.
constexpr double kRateTop = 40;
constexpr double kRateBottom = 300;
// The 60 pixels between the panels hold the upper panel's world labels at y 315 and the lower
// panel's title at 344.
constexpr double kShotsTop = 360;
constexpr double kShotsBottom = 540;
constexpr double kHeight = 590;
constexpr int kWorldTick = 20;

struct Axis {
    double firstWorld;
    double lastWorld;
    double X(double world) const {
        // A span of at least 1 avoids dividing by zero for a single world, which then sits at the
        // left edge. With worlds 1 to 101, world 51 lands at 70 + 860 * 50 / 100 = 500.
        const double span = std::max(1.0, lastWorld - firstWorld);
        return kLeft + (kRight - kLeft) * (world - firstWorld) / span;
    }
};

// SVG y grows downwards, so larger values give smaller results: 25 of 100 in the upper panel is
// 300 - 260 * 0.25 = 235. Values outside 0..high are held at the panel's edge.
double Y(double value, double top, double bottom, double high) {
    return bottom - (bottom - top) * std::clamp(value / high, 0.0, 1.0);
}

std::string Frame(const Axis& axis, double top, double bottom, double high, double step, const char* unit) {
    std::string svg = fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#888"/>)"
                                  "\n",
                                  kLeft, top, kRight - kLeft, bottom - top);
    // The small tolerance keeps the top grid line if repeated adding overshoots slightly.
    for (double value = 0; value <= high + 1e-9; value += step) {
        const double y = Y(value, top, bottom, high);
        svg += fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#ddd"/>)"
                           R"(<text x="{}" y="{:.1f}" text-anchor="end" font-size="11">{}{}</text>)"
                           "\n",
                           kLeft, y, kRight, y, kLeft - 6, y + 4, value, unit);
    }
    for (int world = 1; world <= static_cast<int>(axis.lastWorld); world += kWorldTick) {
        svg += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle" font-size="11">{}</text>)"
                           "\n",
                           axis.X(world), bottom + 15, world);
    }
    return svg;
}

std::string Line(const std::vector<std::pair<double, double>>& points, const char* colour) {
    if (points.empty()) return {};
    std::string path = fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.5" points=")", colour);
    for (const auto& [x, y] : points) path += fmt::format("{:.1f},{:.1f} ", x, y);
    path += "\"/>\n";
    return path;
}

}  // namespace

std::string CurveChart(const std::vector<WorldRow>& worlds, const std::vector<LevelRow>& levels) {
    const Axis axis{worlds.empty() ? 1.0 : worlds.front().world, worlds.empty() ? 1.0 : worlds.back().world};
    // Starting at 10 keeps the scale above zero. A largest mean of 47 rounds up to 50, with grid
    // lines every 12.5.
    double mostShots = 10;
    for (const WorldRow& row : worlds) mostShots = std::max(mostShots, row.shots);
    const double shotsHigh = std::ceil(mostShots / 10) * 10;

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="sans-serif">)"
                                  "\n"
                                  R"(<rect width="100%" height="100%" fill="white"/>)"
                                  "\n",
                                  kWidth, kHeight);
    svg += fmt::format(R"(<text x="{}" y="24" font-size="14">Casual player's win rate per world )"
                       R"((line: ordinary levels; red dots: hard levels)</text>)"
                       "\n",
                       kLeft);
    svg += Frame(axis, kRateTop, kRateBottom, 100, 25, "%");
    std::vector<std::pair<double, double>> rate;
    for (const WorldRow& row : worlds) {
        // Worlds without a rate are left out, so the line runs straight across the gap.
        if (row.noisyWinRate) rate.emplace_back(axis.X(row.world), Y(*row.noisyWinRate * 100, kRateTop, kRateBottom, 100));
    }
    svg += Line(rate, "#1f5fbf");
    for (const LevelRow& row : levels) {
        if (!row.hard || !row.noisyWinRate) continue;
        // A fractional world spreads hard levels along the axis: level 1 is at 1.0 and each
        // further level adds 1 / kLevelsPerWorld.
        const double world = 1 + (row.level - 1) / static_cast<double>(level_selection::kLevelsPerWorld);
        svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="2.5" fill="#d62728"/>)"
                           "\n",
                           axis.X(world), Y(*row.noisyWinRate * 100, kRateTop, kRateBottom, 100));
    }

    svg += fmt::format(R"(<text x="{}" y="{}" font-size="14">Best player's shots per level, mean per world</text>)"
                       "\n",
                       kLeft, kShotsTop - 16);
    svg += Frame(axis, kShotsTop, kShotsBottom, shotsHigh, shotsHigh / 4, "");
    std::vector<std::pair<double, double>> shots;
    for (const WorldRow& row : worlds) shots.emplace_back(axis.X(row.world), Y(row.shots, kShotsTop, kShotsBottom, shotsHigh));
    svg += Line(shots, "#2ca02c");
    svg += fmt::format(R"(<text x="{}" y="{}" text-anchor="middle" font-size="12">world</text>)"
                       "\n</svg>\n",
                       (kLeft + kRight) / 2, kHeight - 12);
    return svg;
}
