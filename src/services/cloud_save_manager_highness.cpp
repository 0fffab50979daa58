/*
 * Ranks saved progress records so that copies can be compared by number. The three methods hand
 * their text to ScoreOf, which parses and range-checks it, and each turns the figures into one
 * number, or -1 when there are none. Nothing is cached, so asking for all three parses the same
 * text three times.
 */
#include <optional>

#include "engine/io/json.h"
#include "progress/progress_data.h"
#include "progress/progress_data_ranges.h"
#include "services/cloud_save_manager.h"

namespace {

constexpr std::int64_t kStarWeight = 100'000'000;

struct ProgressScore {
    std::int64_t stars = 0;
    std::int64_t levelsWithStars = 0;
    std::int64_t boostersUsed = 0;
};

// The figures of a progress record with a level list, read as the progress
// store would take it; none for anything else.
std::optional<ProgressScore> ScoreOf(std::string_view progressString) {
    if (progressString.empty()) return std::nullopt;
    const auto json = engine::ParseJson(progressString);
    if (!json.ok() || !json.value().is_object()) return std::nullopt;
    const auto levels = json.value().find("levels");
    if (levels == json.value().end() || !levels->is_array()) return std::nullopt;
    auto record = engine::FromJson<progress_records::ProgressData>(json.value());
    if (!record.ok() || progress_records::ProgressDataRanges::BringIntoRange(record.value())) return std::nullopt;
    ProgressScore score;
    for (const auto& level : record.value().levels) {
        score.stars += level.stars;
        if (level.stars > 0) ++score.levelsWithStars;
    }
    score.boostersUsed = record.value().boostersused;
    return score;
}

}  // namespace

std::int64_t CloudSaveManager::GetProgressHighness(std::string_view progressString) {
    const auto score = ScoreOf(progressString);
    if (!score) return -1;
    // Stars decide first and boosters break ties: 12 stars and 34 boosters give 1,200,000,034. The
    // remainder keeps the booster part below the weight of one star, so it cannot carry over into
    // the stars.
    return score->stars * kStarWeight + score->boostersUsed % kStarWeight;
}

std::int64_t CloudSaveManager::GetProgressStars(std::string_view progressString) {
    const auto score = ScoreOf(progressString);
    return score ? score->stars : -1;
}

std::int64_t CloudSaveManager::GetProgressLevel(std::string_view progressString) {
    const auto score = ScoreOf(progressString);
    return score ? score->levelsWithStars : -1;
}
