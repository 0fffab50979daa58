#pragma once

#include "events/timed_challenge_definition.h"

class TimedChallengeManager;

// The six functions of each event family: when an occurrence runs, its
// dates, its stage goals and the value of its stage rewards.
namespace TimedChallengeSchedules {

// rotationIndex: the week index modulo 3 on which this weekly challenge runs.
void SetWeekly(TimedChallengeDefinition& definition, int rotationIndex);
void SetSeasonal(TimedChallengeDefinition& definition);
void SetButterfly(TimedChallengeDefinition& definition);
// Both read the manager's unlock level at each call.
void SetTreasureQuest(TimedChallengeDefinition& definition, const TimedChallengeManager& manager);
void SetStarRace(TimedChallengeDefinition& definition, const TimedChallengeManager& manager);

}  // namespace TimedChallengeSchedules
