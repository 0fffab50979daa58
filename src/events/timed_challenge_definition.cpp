/*
 * Works out the reward of one stage by generating the event's reward ladder up to that stage and
 * taking its last item, with a seed made from the type, the dates and the progress id.
 */
#include "events/timed_challenge_definition.h"

#include <memory>
#include <vector>

#include "events/reward_manager.h"
#include "frame/debug_console.h"
#include "frame/reward_string_enum.h"
#include "progress/progress_manager.h"

RewardItem TimedChallengeDefinition::GetRewardItem(const std::string& startDate, const std::string& endDate,
                                                   int restartCount) const {
    ProgressManager* progress = ProgressManager::Instance();
    const std::string seed = (type != nullptr ? type->StringValue : std::string()) + "_" + startDate + "_" +
                             endDate + "_" +
                             std::to_string(progress != nullptr ? progress->GetProgressId() : 0);
    const RewardManager* rewards = RewardManager::instance;
    // A negative stage would ask for an empty ladder, so it gets a default reward and a log entry.
    if (rewards == nullptr || restartCount < 0) {
        DebugConsole::LogError("No stage reward for " + seed + " stage " + std::to_string(restartCount));
        return RewardItem();
    }
    // The ladder is rebuilt at each call, yet earlier stages keep their rewards, because a longer
    // ladder only adds items. Its look-ahead asks for the value of up to six stages beyond this
    // one. The -1 leaves Spin at its normal weight.
    const std::vector<std::shared_ptr<RewardItem>> ladder = rewards->GenerateRewardItemSequence(
        seed, restartCount + 1, [this](int stage) { return GetRewardUsdCentValue(stage); }, true, -1, true,
        false);
    if (ladder.size() <= static_cast<std::size_t>(restartCount) ||
        ladder[static_cast<std::size_t>(restartCount)] == nullptr)
        return RewardItem();
    RewardItem item = *ladder[static_cast<std::size_t>(restartCount)];
    // These events always pay a box of their own; only the drawn quantity stays.
    if (category == TimedChallengeCategory::TreasureQuest) {
        item.itemTypeString = RewardStringEnum::Chest.StringValue;
    } else if (category == TimedChallengeCategory::StarRace ||
               type == &TimedChallengeTypeStringEnum::SeasonalEvent_Anniversary) {
        item.itemTypeString = RewardStringEnum::Gift.StringValue;
    }
    return item;
}
