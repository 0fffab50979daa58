// What a failed or quit level takes from the player, for the warnings shown
// before it is given up.

#include <optional>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/text_form.h"

namespace {

// The catalogue's symbol of the running event of that record; none while no
// such event runs or the catalogue lacks it.
std::optional<std::string> EventSymbol(const progress_records::TimedChallengeProgress* record) {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const TimedChallengeTypeStringEnum* type = record != nullptr ? record->GetStringEnumType() : nullptr;
    if (events == nullptr || type == nullptr) return std::nullopt;
    const TimedChallengeDefinition* definition = events->GetTimedChallengeDefinition(*type);
    if (definition == nullptr) return std::nullopt;
    return definition->symbolString;
}

}  // namespace

std::optional<std::string> PlayManager::GetCurrentAchievementsAtRiskString() const {
    if (GS == nullptr) return std::nullopt;
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    std::vector<std::string> parts;
    if (isDailyPuzzle()) parts.push_back("<sprite name=star-purple> " + TextForm(GS->victoryStars));
    if (events != nullptr && SeasonalStickersEnabled() && GS->seasonalStampsCollected > 0) {
        if (const auto symbol = EventSymbol(events->GetCurrentSeasonalEventProgress()))
            parts.push_back(*symbol + " " + TextForm(GS->seasonalStampsCollected));
    }
    if (events != nullptr && ButterfliesEnabled() && GS->butterfliesCollected > 0) {
        if (const auto symbol = EventSymbol(events->GetCurrentButterflyEventProgress()))
            parts.push_back(*symbol + " " + TextForm(GS->butterfliesCollected));
    }
    if (parts.empty()) return std::nullopt;
    std::string joined = parts.front();
    for (std::size_t k = 1; k < parts.size(); ++k) joined += "  " + parts[k];
    return joined;
}
