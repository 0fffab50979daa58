#pragma once

#include <vector>

#include "events/timed_challenge_definition.h"

class TimedChallengeManager;

// The 26 timed events in catalogue order (the order of
// TimedChallengeTypeStringEnum), their functions bound to the manager that
// keeps them.
std::vector<TimedChallengeDefinition> BuildTimedChallengeCatalogue(const TimedChallengeManager& manager);
