#include "events/timed_challenge_definition.h"

#include "frame/reward_string_enum.h"
#include "progress/progress_manager.h"

RewardItem TimedChallengeDefinition::GetRewardItem(const std::string& startDate, const std::string& endDate,
                                                   int restartCount) const {
    ProgressManager* progress = ProgressManager::Instance();
    const std::string seed = (type != nullptr ? type->StringValue : std::string()) + "_" + startDate + "_" +
                             endDate + "_" +
                             std::to_string(progress != nullptr ? progress->GetProgressId() : 0);
    // Until the reward generator exists each stage pays one wrapped reward
    // drawn from the stage's seed; the treasure quest always pays a chest.
    const RewardStringEnum& kind =
        category == TimedChallengeCategory::TreasureQuest ? RewardStringEnum::Chest : RewardStringEnum::Gift;
    return RewardItem(kind.StringValue, 1, seed + "_" + std::to_string(restartCount));
}
