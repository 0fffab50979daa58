/*
 * Checks a typed reset code against the player's progress id and builds whole progress records for
 * a given level. A code stands for a level: the check computes the code of each level for this id
 * and looks for the input among them. The two Construct methods replace the shared progress record
 * and then write it to file, so nothing of the earlier record survives in memory or on disk unless
 * it is set again. Star counts for the dummy record are drawn at random but steered by the star
 * borders.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "build_settings.h"
#include "engine/core/random.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"

namespace {

// Ids run from 1000000 to 9999998, so a drawn id is never 0, the value GetProgressId takes to mean
// that no id has been given yet.
constexpr int kProgressIdMin = 1'000'000;
constexpr int kProgressIdEnd = 10'000'000 - 1;  // exclusive
constexpr int kResetBoosterCount = 20;
constexpr int kTestBoosterCount = 2;
constexpr int kTestHighScore = 9999;
// Worlds past the table count 31 stars more than the last border.
constexpr int kStarsPerWorldPastTable = 31;

// The build may set these; codes are only consistent if they keep their shape.
static_assert(BuildSettings::kResetCodeMultiplier > 0, "the reset code multiplier must be positive");
static_assert(BuildSettings::kResetCodeModulus > 0 && BuildSettings::kResetCodeModulus < (1LL << 31),
              "the reset code modulus must fit in 31 bits");
static_assert(BuildSettings::kResetCodeBound > 0 &&
                  BuildSettings::kResetCodeBound < BuildSettings::kResetCodeModulus,
              "the reset code bound must lie below the modulus");
// level x multiplier must not overflow for any level a map can hold.
static_assert(BuildSettings::kResetCodeMultiplier < INT64_MAX / (kProgressIdEnd * 100'000LL),
              "the reset code multiplier is too large");

// (level x multiplier x progress id) modulo the modulus, with both factors
// reduced first: each stays below the 31-bit modulus, so the product fits in
// 64 bits whatever id a progress file holds, and for every product that fits
// the remainder is the same as the direct one.
std::int64_t ResetCodeOf(int level, std::int64_t progressId) {
    constexpr std::int64_t modulus = BuildSettings::kResetCodeModulus;
    const std::int64_t levelFactor = std::int64_t{level} * BuildSettings::kResetCodeMultiplier % modulus;
    // A negative id makes the result zero or negative, which no accepted input equals, because
    // inputs have to be above 0.
    return levelFactor * (progressId % modulus) % modulus;
}

// The index counts from 0, so world N reads index N - 1. It must not be negative, which is why the
// caller asks for the previous world's border only from world 2 on.
int StarBorderOrPastTable(int index) {
    const auto& borders = ProgressManager::starBorders;
    if (index < static_cast<int>(borders.size())) return borders[static_cast<std::size_t>(index)];
    return borders.back() + kStarsPerWorldPastTable;
}

// Adds single stars at random places among the first length entries until their sum reaches
// target. An entry at 3 is left alone and another is drawn, so the loop can end only if target is
// at most 3 x length. With length 0 the target must be 0, and then nothing is drawn.
void RaiseRandomCountsUntil(std::vector<int>& counts, int length, int target) {
    while (ProgressManager::SumUpToLength(counts, length) < target) {
        int& count = counts[static_cast<std::size_t>(engine::Random::Range(0, length))];
        if (count <= 2) ++count;
    }
}

}  // namespace

// The id is made on first use and stored at once, so later calls and later sessions compute codes
// from the same id.
std::int64_t ProgressManager::GetProgressId() {
    if (progress.progressId == 0) ResetProgressId();
    return progress.progressId;
}

void ProgressManager::ResetProgressId() {
    progress.progressId = engine::Random::Range(kProgressIdMin, kProgressIdEnd);
    WriteProgressToFile();
}

// Returns the matching level, or -1 for no match. Only the universal code gives 0: level 0 has
// code 0, and inputs of 0 or less are turned away before the search.
int ProgressManager::CheckAndValidateResetProgressCode(std::int64_t userInputCode) {
    if (userInputCode == BuildSettings::kResetUniversalCode) return 0;
    if (userInputCode <= 0 || userInputCode > BuildSettings::kResetCodeBound) return -1;
    const int levels =
        MapManager::instance != nullptr ? MapManager::instance->GetTotalNumLevelsInBinary() : 0;
    // Leaving here when no levels are known also keeps GetProgressId from creating and writing an
    // id for a check that cannot succeed.
    if (levels <= 0) return -1;
    const std::int64_t progressId = GetProgressId();
    int result = -1;
    // The search does not stop at a match, so if levels 3 and 40 shared a code, 40 would be
    // returned.
    for (int level = 0; level < levels; ++level) {
        if (ResetCodeOf(level, progressId) == userInputCode) result = level;
    }
    return result;
}

// For level 5 this gives Level1 to Level5 with three stars each, an empty Level6 as the next one
// to play, and 5 as the active level.
void ProgressManager::ConstructResetProgress(int highestCompletedLevel) {
    if (highestCompletedLevel <= 0) {
        GenerateStartingProgress();
        WriteProgressToFile();
        return;
    }
    progress = ProgressData{};
    for (int level = 1; level <= highestCompletedLevel; ++level) {
        progress.levels.emplace_back("Level" + std::to_string(level), 3, kTestHighScore);
    }
    progress.levels.emplace_back("Level" + std::to_string(highestCompletedLevel + 1), 0, 0);
    progress.isMuted = false;
    progress.laserCount = kResetBoosterCount;
    progress.spinCount = kResetBoosterCount;
    progress.giftWheelLastUsed = kFreshGiftWheelLastUsed;
    progress.activeLevel = std::max(1, highestCompletedLevel);
    progress.isBuyer = true;
    WriteProgressToFile();
}

void ProgressManager::ConstructDummyProgress(int highestCompletedLevel, bool forceAllThreeStars) {
    // Negative input counts as 0, which leaves a single empty Level1 with active level 1.
    const int completed = std::max(0, highestCompletedLevel);
    progress = ProgressData{};
    if (completed > 0) {
        const std::vector<int> counts = GetRandomStarCountsUpToLevel(completed);
        for (int level = 1; level <= completed; ++level) {
            const int stars = forceAllThreeStars ? 3 : counts[static_cast<std::size_t>(level - 1)];
            progress.levels.emplace_back("Level" + std::to_string(level), stars, kTestHighScore);
        }
    }
    progress.levels.emplace_back("Level" + std::to_string(completed + 1), 0, 0);
    progress.laserCount = kTestBoosterCount;
    progress.spinCount = kTestBoosterCount;
    progress.giftWheelLastUsed = kFreshGiftWheelLastUsed;
    progress.activeLevel = completed == 0 ? 1 : completed;
    progress.isMuted = false;
    WriteProgressToFile();
}

// With 11 levels per world and borders 23 and 50, level 20 lies in world 2: levels 1 to 11 are
// raised from 11 to 23 stars, then all 20 levels from 32 to min(48, 60) = 48. The second round
// draws from all levels, so world 1 may end above 23. The cap of 3 x levels keeps that round's
// target reachable.
std::vector<int> ProgressManager::GetRandomStarCountsUpToLevel(int levelOneIndex) const {
    const int levels = std::max(1, levelOneIndex);
    const int world = (levels + kLevelsPerWorld - 1) / kLevelsPerWorld;
    const int previousBorder = world < 2 ? 0 : StarBorderOrPastTable(world - 2);
    const int currentBorder = StarBorderOrPastTable(world - 1);
    std::vector<int> counts(static_cast<std::size_t>(levels), 1);
    // Earlier worlds get exactly the stars that complete them...
    RaiseRandomCountsUntil(counts, (world - 1) * kLevelsPerWorld, previousBorder);
    // ...and this world stops two stars short of its barrier.
    RaiseRandomCountsUntil(counts, levels, std::min(currentBorder - 2, 3 * levels));
    return counts;
}

// The length is clamped to the array: a negative one sums nothing, and one past the end sums
// everything.
int ProgressManager::SumUpToLength(const std::vector<int>& arr, int length) {
    const auto end =
        arr.begin() + std::clamp<std::ptrdiff_t>(length, 0, static_cast<std::ptrdiff_t>(arr.size()));
    return std::accumulate(arr.begin(), end, 0);
}
