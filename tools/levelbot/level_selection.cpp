/*
 * Turns the text of a level choice into a sorted list of level numbers without duplicates. Parse
 * splits the text at commas and adds each part to one set, calling Sample for the fixed selection
 * and Number for each figure it reads. A single bad part refuses the whole text, so a caller never
 * gets half a selection.
 */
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

// Accepts a number only if it fills the whole text and lies in the catalogue, so "", "12x", "0"
// and a figure too big for an int are all refused.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > SpecialSchedule::kLevelCount) return std::nullopt;
    return value;
}

}  // namespace

int WorldOf(int level) {
    // Levels count from 1, hence the shift: 11 gives world 1 and 12 gives world 2.
    return (level - 1) / kLevelsPerWorld + 1;
}

bool IsHard(int level) {
    const auto& hard = LevelConstants::hardLevelsOneIndexed;
    // The binary search relies on the list being in ascending order.
    return std::binary_search(hard.begin(), hard.end(), level);
}

std::vector<int> Sample() {
    std::set<int> levels;
    for (int level = 1; level <= kLastLesson; ++level) levels.insert(level);
    for (const auto& definition : BubbleTutorials::Definitions()) {
        // Definitions without a positive level number belong to no level and are left out.
        if (definition.levelNum > 0) levels.insert(definition.levelNum);
    }
    for (int level = kSampleStride; level <= SpecialSchedule::kLevelCount; level += kSampleStride) levels.insert(level);
    for (const int level : LevelConstants::hardLevelsOneIndexed) levels.insert(level);
    return {levels.begin(), levels.end()};
}

std::optional<std::vector<int>> Parse(std::string_view text) {
    std::set<int> levels;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        if (part == "sample") {
            for (const int level : Sample()) levels.insert(level);
        } else if (part == "hard") {
            levels.insert(LevelConstants::hardLevelsOneIndexed.begin(), LevelConstants::hardLevelsOneIndexed.end());
        } else {
            int first = 1;
            int last = SpecialSchedule::kLevelCount;
            int stride = 1;
            // Splits "10-30/10" into the range "10-30" and the stride 10, which selects 10, 20 and
            // 30.
            std::string_view range = part.substr(0, part.find('/'));
            if (range.size() < part.size()) {
                const auto every = Number(part.substr(range.size() + 1));
                if (!every) return std::nullopt;
                stride = *every;
            }
            if (range != "all") {
                const std::size_t dash = range.find('-');
                const auto low = Number(range.substr(0, dash));
                // Without a dash the single number serves as both ends.
                const auto high = dash == std::string_view::npos ? low : Number(range.substr(dash + 1));
                if (!low || !high || *high < *low) return std::nullopt;
                first = *low;
                last = *high;
            }
            // Strides count from the start of the range, so "all/25" gives 1, 26, 51, not the
            // multiples of 25 that Sample takes.
            for (int level = first; level <= last; level += stride) levels.insert(level);
        }
        if (comma == std::string_view::npos) break;
        // After a trailing comma the rest is empty, which the next pass refuses as a bad number.
        text = text.substr(comma + 1);
    }
    return std::vector<int>(levels.begin(), levels.end());
}

}  // namespace level_selection
