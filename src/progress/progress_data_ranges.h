#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "progress/progress_data.h"

namespace progress_records {

// What a progress record read from a file may hold. The lists are far longer
// than any player's; the counters stop well short of where the game's own
// additions would overflow a 32-bit integer.
struct ProgressDataRanges {
    static constexpr std::size_t kMaxLevels = 10000;
    static constexpr std::size_t kMaxTimedChallenges = 2000;
    static constexpr std::size_t kMaxPregameBoosters = 100;
    static constexpr std::size_t kMaxPurchaseTransactions = 100000;
    static constexpr int kMaxCount = 1'000'000'000;
    static constexpr std::int64_t kMaxChampionsLeagueScore = std::int64_t{1} << 53;

    ProgressDataRanges() = delete;

    // Refuses (answers why) a record whose lists are longer than any real
    // file's; otherwise clamps each number outside its range into it, logging
    // every field it changes, and answers none.
    static std::optional<std::string> BringIntoRange(ProgressData& data);
};

}  // namespace progress_records
