// How many stars the level has earned so far (fewer bubbles left, more
// stars) and the score of a win. The star count never goes down while the
// level runs, so the HUD keeps the best value reached.

#include <algorithm>
#include <cmath>

#include "board/game_state.h"
#include "board/play_manager.h"

int PlayManager::getNumStars(std::optional<int> numBubbles) {
    // The league has no jewel to reach and no star bands.
    if (isChampionsLeague()) return 1;
    if (!numBubbles) {
        // Once the level is over its stars are settled.
        if (GS->gameOver) return GS->victoryStars;
        numBubbles = countTotalBubbles();
    }
    const int n = *numBubbles;
    const int stars = 1 + (n <= GS->starLimits / 2 ? 1 : 0) + (n == 0 ? 1 : 0);
    GS->victoryStars = std::max(GS->victoryStars, stars);
    return GS->victoryStars;
}

int PlayManager::calculateScore() const {
    // A level of no counted bubbles would divide by zero.
    const float a = std::exp(-static_cast<float>(GS->shots - 2) / static_cast<float>(std::max(1, GS->starLimits)));
    switch (GS->victoryStars) {
        case 1:
            return static_cast<int>(std::floor(1000.0f * a + 0.5f));
        case 2:
            return static_cast<int>(std::floor(9000.0f * a + 0.5f)) + 1000;
        default:
            return static_cast<int>(std::floor(90000.0f * a + 0.5f)) + 10000;
    }
}
