#include "events/timed_challenge_manager.h"

#include "engine/core/game_object.h"
#include "progress/progress_manager.h"
#include "frame/persistent_singleton.h"

TimedChallengeManager* TimedChallengeManager::instance = nullptr;

void TimedChallengeManager::ResetRunState() {
    instance = nullptr;
}

void TimedChallengeManager::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
}

void TimedChallengeManager::OnDestroy() { ReleaseInstance(instance, this); }

bool TimedChallengeManager::IsEnabled() const {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr && progress->GetHighestCompletedLevel() >= unlockAfterLevel;
}

const TimedChallengeDefinition* TimedChallengeManager::GetTimedChallengeDefinition(
    const TimedChallengeTypeStringEnum& type) const {
    for (const TimedChallengeDefinition& definition : timedChallengeDefinitions) {
        if (definition.type == &type) return &definition;
    }
    return nullptr;
}

progress_records::TimedChallengeProgress* TimedChallengeManager::GetCurrentTreasureQuestProgress() const {
    if (!IsEnabled()) return nullptr;
    return ProgressManager::Instance()->GetCurrentTimedChallengeProgress(
        TimedChallengeTypeStringEnum::TreasureQuest);
}

void TimedChallengeManager::SetItemsToAnimate(const TimedChallengeTypeStringEnum& type, int count) {
    itemsToAnimate_[&type] = count;
}

int TimedChallengeManager::GetItemsToAnimate(const TimedChallengeTypeStringEnum& type) const {
    const auto found = itemsToAnimate_.find(&type);
    return found != itemsToAnimate_.end() ? found->second : 0;
}
