#include "levelbot/level_selection.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "frame/level_constants.h"
#include "levelgen/bubble_tutorials.h"
#include "levelgen/special_schedule.h"

namespace level_selection {

namespace {

constexpr int kLastLesson = 4;
constexpr int kSampleStride = 25;

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > SpecialSchedule::kLevelCount) return std::nullopt;
    return value;
}

}  // namespace

int WorldOf(int level) {
    return (level - 1) / kLevelsPerWorld + 1;
}

bool IsHard(int level) {
    const auto& hard = LevelConstants::hardLevelsOneIndexed;
    return std::binary_search(hard.begin(), hard.end(), level);
}

std::vector<int> Sample() {
    std::set<int> levels;
    for (int level = 1; level <= kLastLesson; ++level) levels.insert(level);
    for (const auto& definition : BubbleTutorials::Definitions()) {
        if (definition.levelNum > 0) levels.insert(definition.levelNum);
    }
    for (int level = kSampleStride; level <= SpecialSchedule::kLevelCount; level += kSampleStride) levels.insert(level);
    for (const int level : LevelConstants::hardLevelsOneIndexed) levels.insert(level);
    return {levels.begin(), levels.end()};
}

std::optional<std::vector<int>> Parse(std::string_view text) {
    if (text == "sample") return Sample();
    int first = 1;
    int last = SpecialSchedule::kLevelCount;
    if (text != "all") {
        const std::size_t dash = text.find('-');
        const auto low = Number(text.substr(0, dash));
        const auto high = dash == std::string_view::npos ? low : Number(text.substr(dash + 1));
        if (!low || !high || *high < *low) return std::nullopt;
        first = *low;
        last = *high;
    }
    std::vector<int> levels;
    for (int level = first; level <= last; ++level) levels.push_back(level);
    return levels;
}

}  // namespace level_selection
