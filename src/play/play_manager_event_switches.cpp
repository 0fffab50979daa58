#include "board/play_manager.h"
#include "events/timed_challenge_manager.h"
#include "progress/progress_manager.h"

namespace {

// Stickers and butterflies come in the daily puzzle and on new map levels
// while their event runs unclaimed; never in the champions league.
bool DecorationsEnabled(const progress_records::TimedChallengeProgress* record) {
    if (record == nullptr || record->isClaimed || PlayManager::isChampionsLeague()) return false;
    if (PlayManager::isDailyPuzzle()) return true;
    const ProgressManager* progress = ProgressManager::Instance();
    return progress->GetHighestCompletedLevel() < progress->GetActiveLevel();
}

}  // namespace

bool PlayManager::SeasonalStickersEnabled() const {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    return events != nullptr && events->IsEnabled() &&
           DecorationsEnabled(events->GetCurrentSeasonalEventProgress());
}

bool PlayManager::ButterfliesEnabled() const {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    return events != nullptr && events->IsEnabled() &&
           DecorationsEnabled(events->GetCurrentButterflyEventProgress());
}
