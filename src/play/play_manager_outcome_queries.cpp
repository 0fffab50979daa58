// What the game-over, victory and confirmation popups ask about the level in
// progress.

#include "board/game_state.h"
#include "board/play_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/helper.h"

// Like the other queries here, reads GS directly and so needs a level in progress.
int PlayManager::GetNumberOfCurrentVictoryStars() const {
    return GS->victoryStars;
}

std::int64_t PlayManager::GetChampionsLeagueHighScoreAtBeginningOfLevel() const {
    return GS->championsLeagueHighScoreAtLevelStart;
}

int PlayManager::GetTreasureQuestAtBeginningOfLevel() const {
    if (!TreasureQuestEnabled()) return 0;
    const std::optional<std::string>& endDate = GS->treasureQuestAtBeginningOfLevelLastValidDateString;
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const auto* quest = events != nullptr ? events->GetCurrentTreasureQuestProgress() : nullptr;
    // The stored count belongs to the quest running at level start. If it was valid to day 10 and
    // the current quest began on day 12, it is out of date and 0 is returned. Without a usable
    // date or a current quest, the stored count stands.
    if (endDate && Helper::IsDateStringValidFormat(*endDate) && quest != nullptr &&
        Helper::IsDateGreaterThan(quest->startDate, *endDate).value_or(false))
        return 0;
    return GS->treasureQuestAtBeginningOfLevel;
}
