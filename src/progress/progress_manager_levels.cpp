/*
 * Stores stars and scores per level, derives overall progress from them and asks for a cloud sync
 * after certain gains. Levels count from 1 while the list counts from 0, and PaddedLevel bridges
 * the two for the per-level methods, adding empty records as needed. Changes are written to the
 * file before a sync is requested.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "progress/progress_manager.h"
#include "services/cloud_save_manager.h"

namespace {

void RequestCloudSync(bool skipIfPerformedRecently) {
    if (CloudSaveManager::instance != nullptr)
        CloudSaveManager::instance->SyncCloudProgress(skipIfPerformedRecently);
}

}  // namespace

void ProgressManager::PadLevelData(int numberoflevels) {
    while (static_cast<int>(progress.levels.size()) < numberoflevels) {
        const int number = static_cast<int>(progress.levels.size()) + 1;
        progress.levels.emplace_back("Level" + std::to_string(number), 0, 0);
    }
}

// Returns nullptr only for a level below 1. A level past the end is created along with those
// before it, so level 5 of an empty list makes five records. Do not keep the pointer across a call
// that may grow the list.
ProgressManager::LevelData* ProgressManager::PaddedLevel(int level, const char* operation) {
    if (level < 1) {
        DebugConsole::LogError(std::string(operation) + ": level " + std::to_string(level) +
                               " is out of range");
        return nullptr;
    }
    PadLevelData(level);
    return &progress.levels[static_cast<std::size_t>(level - 1)];
}

// Not const, as reading may add empty records in memory; these are not written here.
int ProgressManager::GetStarCount(int level) {
    const LevelData* record = PaddedLevel(level, "GetStarCount");
    return record != nullptr ? record->stars : 0;
}

int ProgressManager::GetHighScore(int level) {
    const LevelData* record = PaddedLevel(level, "GetHighScore");
    return record != nullptr ? record->highScore : 0;
}

// Keeps the best result, so a replay with fewer stars lowers nothing. The file is written either
// way, but only a real gain requests a sync.
void ProgressManager::UpdateStarProgress(int level, int newstars) {
    LevelData* record = PaddedLevel(level, "UpdateStarProgress");
    if (record == nullptr) return;
    const int oldStars = record->stars;
    record->stars = std::max(oldStars, newstars);
    WriteProgressToFile();
    if (record->stars - oldStars >= 1) RequestCloudSync(false);
}

void ProgressManager::UpdateHighScore(int level, int newscore) {
    LevelData* record = PaddedLevel(level, "UpdateHighScore");
    if (record == nullptr) return;
    record->highScore = std::max(record->highScore, newscore);
    WriteProgressToFile();
}

// Can lower the count, unlike UpdateStarProgress, and requests no sync.
void ProgressManager::ForceStarProgress(int level, int newstars) {
    LevelData* record = PaddedLevel(level, "ForceStarProgress");
    if (record == nullptr) return;
    record->stars = newstars;
    WriteProgressToFile();
}

void ProgressManager::ForceHighScore(int level, int newscore) {
    LevelData* record = PaddedLevel(level, "ForceHighScore");
    if (record == nullptr) return;
    record->highScore = newscore;
    WriteProgressToFile();
}

// Counts the levels before the first one with 0 stars: stars of 3, 1, 0, 2 give 2, although level
// 4 has stars. Padding adds levels with 0 stars and so leaves the result unchanged.
int ProgressManager::GetHighestCompletedLevel() const {
    const auto firstUncompleted = std::find_if(progress.levels.begin(), progress.levels.end(),
                                               [](const LevelData& level) { return level.stars == 0; });
    return static_cast<int>(firstUncompleted - progress.levels.begin());
}

int ProgressManager::GetTotalStarCount() const {
    // Summed in 64 bits; the levels a record may hold keep the total far below
    // the 32-bit limit.
    const std::int64_t total =
        std::accumulate(progress.levels.begin(), progress.levels.end(), std::int64_t{0},
                        [](std::int64_t sum, const LevelData& level) { return sum + level.stars; });
    return static_cast<int>(total);
}

std::optional<int> ProgressManager::GetStarsNeededToCompleteWorld(int world) const {
    if (world > static_cast<int>(starBorders.size())) {
        DebugConsole::LogError("No star border defined for world " + std::to_string(world));
        return std::nullopt;
    }
    if (world < 1) return std::nullopt;
    return starBorders[static_cast<std::size_t>(world - 1)];
}

// Needs starBorders in ascending order. With borders 20 and 45, 20 stars give 45, as the border
// must exceed the current count, and 45 stars give -1.
int ProgressManager::GetNextStarBorder(int currentStars) const {
    const auto next = std::upper_bound(starBorders.begin(), starBorders.end(), currentStars);
    return next != starBorders.end() ? *next : -1;
}

int ProgressManager::GetActiveLevel() const {
    return progress.activeLevel;
}

void ProgressManager::SetActiveLevel(int level) {
    progress.activeLevel = level;
    WriteProgressToFile();
    if (GameManager::instance != nullptr) GameManager::instance->openSpecialLevel.clear();
}

int ProgressManager::GetHighestLevelStarted() const {
    return progress.highestLevelStarted;
}

void ProgressManager::UpdateHighestLevelStarted(int level) {
    if (level <= progress.highestLevelStarted) return;
    progress.highestLevelStarted = level;
    WriteProgressToFile();
}

std::int64_t ProgressManager::GetChampionsLeagueHighScore() const {
    return progress.championsLeagueHighScore;
}

// An equal or lower score returns without a write or sync unless force is set, which lets it
// replace the stored one.
void ProgressManager::UpdateChampionsLeagueHighScore(std::int64_t score, bool force) {
    if (score <= progress.championsLeagueHighScore && !force) return;
    progress.championsLeagueHighScore = score;
    WriteProgressToFile();
    RequestCloudSync(true);
}
