// The event items a win brings: counted here, shown by the victory screen,
// flown into the events by the map.

#include <algorithm>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"

namespace {

using Type = TimedChallengeTypeStringEnum;

// Only a running, unclaimed record of the event takes items.
void Give(TimedChallengeManager& events, const Type* type, int count) {
    // TypeOf yields null when no type text was stored at startup, and the item is then dropped.
    if (type == nullptr) return;
    const auto* record = ProgressManager::Instance()->GetCurrentTimedChallengeProgress(*type);
    if (record == nullptr || record->isClaimed) return;
    events.SetItemsToAnimate(*type, count);
}

const Type* TypeOf(const std::optional<std::string>& text) {
    return text ? Type::FromStringValue(*text) : nullptr;
}

}  // namespace

// Compares the stars of this win with the stars held before it. Going from 2 to 3 gives one
// three-star item, no level item, and one item each for the star challenge and the star race.
void PlayManager::calculateTimedChallengeRewards(int numStars, int oldStars) const {
    TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr || !events->IsEnabled()) return;
    // declareVictory passes 0 old stars for these two modes, so without this test every such win
    // would count as a first win. The collected items and the treasure quest below still count for
    // them.
    if (!isDailyPuzzle() && !isChampionsLeague()) {
        if (numStars == 3 && oldStars <= 2) Give(*events, &Type::WeeklyChallenge_ThreeStarChallenge, 1);
        if (numStars > 0 && oldStars == 0) Give(*events, &Type::WeeklyChallenge_LevelChallenge, 1);
        if (numStars - oldStars > 0) {
            const int gained = std::min(numStars - oldStars, 3);
            Give(*events, &Type::WeeklyChallenge_StarChallenge, gained);
            Give(*events, &Type::StarRace, gained);
        }
    }
    if (GS->seasonalStickersEnabledOnStartup)
        Give(*events, TypeOf(GS->seasonalStickerTypeOnStartup), GS->seasonalStampsCollected);
    if (GS->butterfliesEnabledOnStartup)
        Give(*events, TypeOf(GS->butterflyTypeOnStartup), GS->butterfliesCollected);
    if (GS->treasureQuestEnabledOnStartup) Give(*events, &Type::TreasureQuest, 1);
}
