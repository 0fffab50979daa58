#include "events/timed_challenge_manager.h"

#include "engine/core/game_object.h"
#include "progress/progress_manager.h"

TimedChallengeManager* TimedChallengeManager::instance = nullptr;

void TimedChallengeManager::ResetRunState() {
    instance = nullptr;
}

void TimedChallengeManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void TimedChallengeManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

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
