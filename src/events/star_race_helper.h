#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ui_rewards_sequence_panel.h"

// The star race's simulated rivals. Nothing is stored: each rival's progress
// is replayed from the race's seed and the local clock at every call, so the
// standings are the same on every screen and after a restart, and grow while
// the game is closed.
class StarRaceHelper {
  public:
    StarRaceHelper() = delete;

    // The player's rank as the progress animation rule last computed it; 0
    // until then in each run.
    static inline int playerStarRaceRank = 0;

    // 4, 3 and 2 rivals in races 0, 1 and 2; 1 in every later race.
    static int GetNumOfBots(int raceIndexZeroIndexed);
    // One rival's stars; a rival at the goal also counts the whole seconds
    // since its finishing burst, which orders the finished rivals.
    static int GetBotProgress(const std::string& seed, std::int32_t secondsElapsedSinceStart, int maxProgress,
                              int botIndex, int raceIndexZeroIndexed, int playerProgress);
    // The player's value first, then each rival's.
    static std::vector<int> GetRocketProgresses(int playerProgress,
                                                const UIRewardsSequencePanel& rewardsSequence);
    // 1 is the leader; an equal value ranks the earlier racer first.
    static std::vector<int> GetRocketRanks(const std::vector<int>& rocketProgresses);
    static int GetPlayerRank(int playerProgress, const UIRewardsSequencePanel& rewardsSequence);
    // Stores the player's rank after the pending stars and says whether the
    // race popup should play its progress animation.
    static bool ShouldShowStarRaceProgressAnimation(const UIRewardsSequencePanel& rewardsSequence);

    // Start-of-run state.
    static void ResetRunState() { playerStarRaceRank = 0; }
};
