/*
 * Checks a progress record and corrects it in place before the game computes with it.
 * BringIntoRange first measures the four lists and gives up at the first that is too long. Then
 * the level fields and the counters go through one shared ClampLog, so the limit on log lines
 * holds for the whole record and not for each group. The closing summary comes from the log's
 * destructor, when BringIntoRange returns.
 */
#include "progress/progress_data_ranges.h"

#include <algorithm>

#include "frame/debug_console.h"
#include "play/star_power_helper.h"

namespace progress_records {
namespace {

constexpr int kMaxStars = 3;
// A file with thousands of bad numbers is named by its first few.
constexpr int kLoggedClamps = 5;

// Counts the clamps of one record and logs the first of them.
class ClampLog {
  public:
    // The field and both bounds must have exactly the same type, or T cannot be deduced; that is
    // why the 64-bit score passes std::int64_t{0} as its low end.
    template <typename T>
    void Clamp(T& field, T low, T high, const std::string& name) {
        const T clamped = std::clamp(field, low, high);
        if (clamped == field) return;
        // The count goes up for each changed field, also when no line is logged, because the
        // destructor needs the full number.
        if (++count_ <= kLoggedClamps) {
            DebugConsole::LogWarning("Progress file: " + name + " " + std::to_string(field) + " is outside " +
                                     std::to_string(low) + ".." + std::to_string(high) + "; using " +
                                     std::to_string(clamped));
        }
        // Assigned last, since the message above quotes the old value.
        field = clamped;
    }
    void ClampCount(int& field, const std::string& name) {
        Clamp(field, 0, ProgressDataRanges::kMaxCount, name);
    }

    // With 8 bad fields, five have been named by now and this adds "3 more".
    ~ClampLog() {
        if (count_ > kLoggedClamps) {
            DebugConsole::LogWarning("Progress file: " + std::to_string(count_ - kLoggedClamps) +
                                     " more numbers brought into range");
        }
    }

  private:
    int count_ = 0;
};

template <typename List>
std::optional<std::string> TooLong(const List& list, std::size_t limit, const char* name) {
    // A list of exactly limit entries still passes.
    if (list.size() <= limit) return std::nullopt;
    return std::string(name) + " holds " + std::to_string(list.size()) + " entries, more than " +
           std::to_string(limit);
}

void ClampLevels(ProgressData& data, ClampLog& log) {
    // The limit is a std::size_t and the fields are int, so it is converted once for Clamp.
    const int maxLevel = static_cast<int>(ProgressDataRanges::kMaxLevels);
    // An activeLevel of 0 is within range on purpose: LoadProgress takes it as not set and derives
    // a level.
    log.Clamp(data.activeLevel, 0, maxLevel, "activeLevel");
    log.Clamp(data.highestLevelStarted, 0, maxLevel, "highestLevelStarted");
    log.Clamp(data.maxPublishedWorlds, 0, maxLevel, "maxPublishedWorlds");
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        // The index leads from a log line to the entry, as in "levels[4].stars" for level 5.
        const std::string name = "levels[" + std::to_string(i) + "]";
        log.Clamp(data.levels[i].stars, 0, kMaxStars, name + ".stars");
        log.ClampCount(data.levels[i].highScore, name + ".highScore");
    }
    log.ClampCount(data.Infinity, "Infinity");
    log.ClampCount(data.Infinity2, "Infinity2");
    log.ClampCount(data.Infinity_hiscore, "Infinity_hiscore");
    log.ClampCount(data.Infinity2_hiscore, "Infinity2_hiscore");
    log.Clamp(data.championsLeagueHighScore, std::int64_t{0}, ProgressDataRanges::kMaxChampionsLeagueScore,
              "championsLeagueHighScore");
}

void ClampCounters(ProgressData& data, ClampLog& log) {
    log.ClampCount(data.laserCount, "laserCount");
    log.ClampCount(data.spinCount, "spinCount");
    log.ClampCount(data.meteorCount, "meteorCount");
    log.ClampCount(data.boostersused, "boostersused");
    log.ClampCount(data.cumulativeRevenueUSDCents, "cumulativeRevenueUSDCents");
    log.Clamp(data.starPowerLevel, 0, StarPowerHelper::starPowerLevelMax, "starPowerLevel");
    // Only the three counts of the daily record are clamped. Its date fields follow other rules: a
    // lastPlayedDay of -1, for one, is a valid value that a low end of 0 would destroy.
    DailyPuzzleProgress& daily = data.dailyPuzzleProgress;
    log.ClampCount(daily.giftsOpenedThisMonth, "dailyPuzzleProgress.giftsOpenedThisMonth");
    log.ClampCount(daily.surplusStarsThisMonth, "dailyPuzzleProgress.surplusStarsThisMonth");
    log.ClampCount(daily.totalStarsThisMonth, "dailyPuzzleProgress.totalStarsThisMonth");
    for (std::size_t i = 0; i < data.pregameBoosterData.size(); ++i) {
        log.ClampCount(data.pregameBoosterData[i].count,
                       "pregameBoosterData[" + std::to_string(i) + "].count");
    }
    for (std::size_t i = 0; i < data.timedChallengeProgresses.size(); ++i) {
        TimedChallengeProgress& challenge = data.timedChallengeProgresses[i];
        const std::string name = "timedChallengeProgresses[" + std::to_string(i) + "]";
        log.ClampCount(challenge.progressCount, name + ".progressCount");
        log.ClampCount(challenge.progressMax, name + ".progressMax");
        log.ClampCount(challenge.rewardMultiplier, name + ".rewardMultiplier");
        log.ClampCount(challenge.restartCount, name + ".restartCount");
        log.ClampCount(challenge.restartMax, name + ".restartMax");
    }
}

}  // namespace

std::optional<std::string> ProgressDataRanges::BringIntoRange(ProgressData& data) {
    // All length checks stand before the first clamp, so a refused record is left exactly as it
    // came and no overlong list is walked. A new list in ProgressData needs its own check here.
    if (auto problem = TooLong(data.levels, kMaxLevels, "levels")) return problem;
    if (auto problem =
            TooLong(data.timedChallengeProgresses, kMaxTimedChallenges, "timedChallengeProgresses"))
        return problem;
    if (auto problem = TooLong(data.pregameBoosterData, kMaxPregameBoosters, "pregameBoosterData"))
        return problem;
    if (auto problem = TooLong(data.purchaseTransactionIds, kMaxPurchaseTransactions, "purchaseTransactionIds"))
        return problem;
    ClampLog log;
    ClampLevels(data, log);
    ClampCounters(data, log);
    return std::nullopt;
}

}  // namespace progress_records
